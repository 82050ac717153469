// The address book as the year's ledger, through the real widgets: the window on small screens,
// joint names, the year's marks, forty received cards recorded by typing, the reply list and its
// print run, and the print runs around a household in mourning.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "BookOnDisk.h"
#include "RunBook.h"
#include "address/AddressFromContact.h"
#include "address/AddressStore.h"
#include "address/CardYear.h"
#include "address/CardYearRules.h"
#include "addressui/AddressBookWindow.h"
#include "addressui/AddressPrintRunDialog.h"
#include "addressui/AddressTableModel.h"
#include "addressui/ContactForm.h"
#include "addressui/DuplicatesDialog.h"
#include "addressui/ReceivedCardsDialog.h"
#include "output/AddressPages.h"
#include "platform/MessageService.h"
#include "platform/ProfileFile.h"

namespace {

// These tests drive the address book window and its dialogs with real events, then judge them by
// what was saved as well as by what the widgets show. The window tests start from a fixture that
// writes contacts to a fresh database, closes it and opens the window on the same path. The
// mourning test instead gives the print dialogs a store of its own. The contacts come from one
// generated book, which each test cuts down or alters before storing it. The steps inside a test
// build on each other, so an early change shifts the counts expected later.
constexpr int kYear = 2027;

// Sends the text as one committed input method event, the way Japanese input reaches a field,
// since key clicks stand for single keys and not for composed text. sendEvent delivers at once, so
// the field has handled the text when this returns.
void TypeJapanese(QWidget* widget, const QString& text)
{
    widget->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

// Parallel to kReadings: the same index gives one family's kanji and its katakana reading.
// LedgerBook and the typing loop read indexes 0 to 39 of both, so an entry added or moved in one
// needs the same change in the other.
const char* const kFamilies[] = {"青木", "石田", "上野", "遠藤", "大谷", "加納", "菊池", "久保", "小池", "斎藤",
                                 "柴田", "須藤", "関口", "園田", "高野", "千葉", "土屋", "寺田", "徳永", "永井",
                                 "西川", "野口", "萩原", "樋口", "福井", "堀内", "前川", "三浦", "武藤", "村瀬",
                                 "森田", "矢野", "横山", "吉川", "若林", "和田", "安藤", "飯田", "内田", "江口"};
const char* const kReadings[] = {"アオキ", "イシダ",   "ウエノ",   "エンドウ", "オオタニ", "カノウ",   "キクチ",
                                 "クボ",   "コイケ",   "サイトウ", "シバタ",   "スドウ",   "セキグチ", "ソノダ",
                                 "タカノ", "チバ",     "ツチヤ",   "テラダ",   "トクナガ", "ナガイ",   "ニシカワ",
                                 "ノグチ", "ハギワラ", "ヒグチ",   "フクイ",   "ホリウチ", "マエカワ", "ミウラ",
                                 "ムトウ", "ムラセ",   "モリタ",   "ヤノ",     "ヨコヤマ", "ヨシカワ", "ワカバヤシ",
                                 "ワダ",   "アンドウ", "イイダ",   "ウチダ",   "エグチ"};

// Forty senders and five who did not write; of the forty, the first five already had our card.
std::vector<Contact> LedgerBook()
{
    std::vector<Contact> book;
    // The index decides everything about a contact. Index 7, for example, is 久保 一郎 with postal
    // code 1500007 at 神南1-8, while 40 to 44 share the family name 未着 and differ by given name. The
    // codes are all different, so typing a full one names a single contact.
    for (int i = 0; i < 45; ++i) {
        Contact c;
        c.familyName = i < 40 ? kFamilies[i] : "未着";
        c.givenName = i < 40 ? "一郎" : "太郎" + std::to_string(i);
        c.familyReading = i < 40 ? kReadings[i] : "ミチャク";
        c.givenReading = i < 40 ? "イチロウ" : "タロウ";
        c.postalCode = std::to_string(1500000 + i);
        c.address1 = "東京都渋谷区神南1-" + std::to_string(i + 1);
        if (i < 5)
            c.history[kYear].sent.nengajo = true;
        book.push_back(c);
    }
    return book;
}

class AddressLedgerTest : public ::testing::Test {
protected:
    // Each test gets its own fixture object and so its own temporary folder, which means no test
    // sees contacts another one stored.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_path = m_folder.filePath("addresses.sqlite3").toStdString();
    }

    // Must return void, because the ASSERT macros leave a function with a plain return.
    void OpenWindow(const std::vector<Contact>& people, QSize size)
    {
        {
            // The inner block ends the store's life before the window opens the same file, so the
            // window starts from a finished book and not beside a second open store.
            StoreStatus status;
            auto store = AddressStore::Open(m_path, BookAccess::CreateIfMissing, status);
            ASSERT_TRUE(store);
            // Taken by value so that Add has a contact it may change while the caller's list stays
            // const.
            for (Contact c : people)
                ASSERT_TRUE(store->Add(c).Ok());
        }
        m_window = std::make_unique<AddressBookWindow>(m_path);
        m_window->resize(size);
        m_window->show();
        QApplication::processEvents();
        ASSERT_TRUE(m_window->IsOpen());
    }

    // Reads the book again from disk on each call, so a check on it proves that a change was saved
    // and not merely shown.
    std::vector<Contact> Stored() const { return book_on_disk::Stored(m_path); }

    // Looks a widget up by its object name, so renaming one in the window breaks the tests that
    // ask for it here.
    template <typename T>
    T* Find(const char* name) const
    {
        return book_on_disk::Named<T>(*m_window, name);
    }

    // Members are destroyed in reverse order: the window goes first and the folder last. Declared
    // the other way round, the folder would be removed while the window still had its database
    // open.
    QTemporaryDir m_folder;
    std::filesystem::path m_path;
    ScriptedMessageService m_messages;
    std::unique_ptr<AddressBookWindow> m_window;
};

// Through the screens of a small laptop, a netbook, and (in the test run at 2x) the same at
// double scale: every field a text line tall, every label whole, the save button in sight.
TEST_F(AddressLedgerTest, TheFormFitsSmallScreens)
{
    Contact someone = LedgerBook().front();
    // One joint name gives that table a filled row, so the form is measured with content in it.
    someone.jointNames = {{"", "花子", "", "ハナコ", Honorific::Sama}};
    OpenWindow({someone}, QSize(1366, 768));
    for (const QSize size : {QSize(1366, 768), QSize(1024, 600)}) {
        m_window->resize(size);
        QApplication::processEvents();
        ASSERT_EQ(m_window->size(), size) << "the window itself fits";
        QScrollArea* scroll = Find<QScrollArea>("formScroll");
        ASSERT_TRUE(scroll);
        for (QLineEdit* edit : m_window->Form()->findChildren<QLineEdit*>()) {
            // findChildren searches the whole tree and also returns editors nested in other
            // widgets. Only the form's direct children are its own fields, so the height rule
            // applies to those alone.
            if (edit->parentWidget() != m_window->Form())
                continue;  // the tables' cell editors
            EXPECT_GE(edit->height(), edit->fontMetrics().height()) << edit->objectName().toStdString();
        }
        for (QLabel* label : m_window->Form()->findChildren<QLabel*>())
            EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
        QPushButton* save = Find<QPushButton>("save");
        // The button's corner is translated into window coordinates, because its own geometry is
        // relative to its parent and could not be compared with the window's rectangle.
        const QRect inWindow(save->mapTo(m_window.get(), QPoint(0, 0)), save->size());
        EXPECT_TRUE(m_window->rect().contains(inWindow)) << size.width() << "x" << size.height();
        EXPECT_TRUE(save->isVisible());
        // The last field of the form can be scrolled to.
        scroll->ensureWidgetVisible(m_window->Form()->findChild<QTableWidget*>("years"));
        QApplication::processEvents();
        // Mapped into the viewport, the table's rectangle must overlap the visible area. An
        // overlap is enough, as the table may be taller than the space a 600 pixel window leaves.
        auto* years = m_window->Form()->findChild<QTableWidget*>("years");
        EXPECT_TRUE(scroll->viewport()->rect().intersects(
            QRect(years->mapTo(scroll->viewport(), QPoint(0, 0)), years->size())));
    }
    auto* splitter = Find<QSplitter>("splitter");
    const QList<int> before = splitter->sizes();
    // What one side loses the other gains, so the total is unchanged. With a different total the
    // splitter would share out the difference and the exact check below would not hold.
    splitter->setSizes({before[0] - 100, before[1] + 100});
    EXPECT_EQ(splitter->sizes()[1], before[1] + 100) << "the user moves the splitter";
}

TEST_F(AddressLedgerTest, JointNamesAndMarksInTheListAndNoLoneHonorific)
{
    std::vector<Contact> people = LedgerBook();
    people.resize(3);
    people[0].jointNames = {{"", "花子", "", "ハナコ", Honorific::Sama}};
    // The notice arrives the year before the New Year it concerns: one received in 2026 puts 石田 in
    // mourning for 2027. All three contacts also carry the sent mark from LedgerBook, which is why
    // each expected string begins with 送.
    people[1].history[kYear - 1].received.mochuHagaki = true;
    people[2].history[kYear].received.nengajo = true;
    OpenWindow(people, QSize(1366, 768));
    Find<QSpinBox>("year")->setValue(kYear);
    AddressTableModel* model = m_window->Model();
    // Keyed by family name so that the checks on marks do not depend on the order in which the
    // model lists its rows.
    std::map<std::string, std::pair<QString, QString>> shown;
    for (int row = 0; row < model->rowCount(); ++row)
        shown[model->ContactAt(row).familyName] = {model->index(row, AddressTableModel::JointColumn).data().toString(),
                                                   model->index(row, AddressTableModel::MarksColumn).data().toString()};
    EXPECT_EQ(shown["青木"], std::make_pair(QStringLiteral("花子"), QStringLiteral("送")));
    EXPECT_EQ(shown["石田"].second, QStringLiteral("送喪")) << "in mourning for the New Year";
    EXPECT_EQ(shown["上野"].second, QStringLiteral("送受"));

    // 連名を追加 left empty: the row is gone on saving, and the card has no lone 様.
    QTableView* table = m_window->Table();
    // Clicks the middle of the row's first cell in viewport coordinates, as a user would. The
    // assertion after it makes sure that row 1 is 石田 before anything is edited.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(1, 0)).center());
    ASSERT_EQ(m_window->Form()->Edited().familyName, "石田");
    for (QPushButton* button : m_window->Form()->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("連名を追加"))
            QTest::mouseClick(button, Qt::LeftButton);
    // Fills only the honorific column of the new row, leaving the names blank. The table takes
    // ownership of the item, so nothing here deletes it.
    m_window->Form()->findChild<QTableWidget*>("jointNames")->setItem(0, 4, new QTableWidgetItem("様"));
    QTest::mouseClick(Find<QPushButton>("save"), Qt::LeftButton);
    // Checked twice: the stored contact has no joint entry, and the recipient built from it for
    // the card has none either.
    for (const Contact& contact : Stored())
        if (contact.familyName == "石田") {
            EXPECT_TRUE(contact.jointNames.empty());
            EXPECT_TRUE(RecipientOf(contact).joint.empty());
        }
}

TEST_F(AddressLedgerTest, FortyReceivedCardsByTypingThenTheReplyRun)
{
    OpenWindow(LedgerBook(), QSize(1366, 768));
    ReceivedCardsDialog* dialog = m_window->OpenReceivedCards();
    ASSERT_TRUE(dialog->isVisible());
    dialog->kindBox()->setCurrentIndex(0);
    dialog->yearBox()->setValue(kYear);
    QLineEdit* entry = dialog->entry();
    for (int i = 0; i < 40; ++i) {
        // A few characters: the name in kanji, the reading in hiragana, or the postal code.
        if (i % 3 == 0) {
            // The index modulo 3 picks the way of typing, which gives 14 names in kanji, 13
            // readings and 13 postal codes over the forty cards.
            TypeJapanese(entry, QString::fromUtf8(kFamilies[i]));
        } else if (i % 3 == 1) {
            QString reading = QString::fromUtf8(kReadings[i]);
            // Katakana letters sit 0x60 above their hiragana partners in Unicode, so ア (U+30A2)
            // becomes あ (U+3042). This holds for every letter in kReadings; a reading with the
            // long vowel mark ー would not convert this way.
            for (QChar& c : reading)
                c = QChar(c.unicode() - 0x60);  // as hiragana
            TypeJapanese(entry, reading);
        } else {
            entry->setFocus();
            // Digits need no input method, so plain key clicks will do.
            QTest::keyClicks(entry, QString::number(1500000 + i));
        }
        // Where a few characters name more than one (ながい is in とくなが いちろう too), the arrow
        // keys pick.
        QListWidget* matches = dialog->matchList();
        ASSERT_GE(matches->count(), 1) << i;
        int row = 0;
        // Finds the wanted family among the matches. Its row number is also the number of Down
        // presses needed, which relies on the first match being the current one once the text is
        // typed.
        while (row < matches->count() && !matches->item(row)->text().startsWith(QString::fromUtf8(kFamilies[i])))
            ++row;
        ASSERT_LT(row, matches->count()) << i;
        for (int down = 0; down < row; ++down)
            QTest::keyClick(entry, Qt::Key_Down);
        // The keys go to the entry field and not to the list, so the whole loop runs without the
        // focus leaving the field.
        QTest::keyClick(entry, Qt::Key_Return);
        EXPECT_TRUE(entry->text().isEmpty()) << "ready for the next card";
        EXPECT_TRUE(dialog->statusLabel()->text().endsWith(QStringLiteral("を記録しました。")))
            << i << dialog->statusLabel()->text().toStdString();
    }
    int received = 0;
    // All 45 contacts are read, but the five named 未着 were never typed, so the total also shows
    // that no card was put down to one of them.
    for (const Contact& contact : Stored())
        received += contact.Year(kYear).received.nengajo ? 1 : 0;
    EXPECT_EQ(received, 40);
    // The two must stay paired. The reply count further down expects all forty cards to be
    // recorded, so an undo left standing would change it.
    m_window->UndoStack()->undo();
    m_window->UndoStack()->redo();

    // A sender not in the book: a new contact, prefilled.
    TypeJapanese(entry, QStringLiteral("しんき"));
    EXPECT_EQ(dialog->matchList()->count(), 0);
    QTest::keyClick(entry, Qt::Key_Return);
    const Contact prefilled = m_window->Form()->Edited();
    // An id of 0 marks a contact that is not in the book yet. It stays in the form unsaved;
    // stored, it would be one more person owed a reply and the counts of 35 below would be wrong.
    EXPECT_EQ(prefilled.id, 0);
    EXPECT_EQ(prefilled.familyReading, "しんき");
    EXPECT_TRUE(prefilled.Year(kYear).received.nengajo);

    // The reply list: the thirty-five who wrote and had nothing from us.
    auto* filter = Find<QComboBox>("yearFilter");
    filter->setCurrentIndex(filter->findText(QStringLiteral("返信が必要な人")));
    Find<QSpinBox>("year")->setValue(kYear);
    // Forty wrote and the first five of them already had our card, which leaves 35. The 未着
    // contacts do not count, as nothing came from them.
    EXPECT_EQ(m_window->Model()->rowCount(), 35);
    // The starting values differ from the expected ones, so the checks fail if the signal is not
    // emitted at all.
    YearFilter asked = YearFilter::All;
    int askedYear = 0;
    QObject::connect(m_window.get(), &AddressBookWindow::PrintListRequested, [&](YearFilter list, int year) {
        asked = list;
        askedYear = year;
    });
    QTest::mouseClick(Find<QPushButton>("printList"), Qt::LeftButton);
    EXPECT_EQ(asked, YearFilter::NeedsReply);
    EXPECT_EQ(askedYear, kYear);

    // Its print run, as the address-side window starts it.
    StoreStatus status;
    auto store = AddressStore::Open(m_path, BookAccess::CreateIfMissing, status);
    // Read afresh because the received marks were made through the window after the first contacts
    // were stored. The run must start from those marks to find its 35 cards.
    std::vector<Contact> book = Stored();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_folder.filePath("replies.pdf"));
    SetPostcardPaper(printer);
    AddressPrintRunDialog run(*store, book, AddressSideSettings{}, std::nullopt, printer);
    run.ChooseList(YearFilter::NeedsReply, kYear);
    // The kind suggested for a reply depends on today's date. The test asks the same rule instead
    // of naming a kind, so it holds on any day of the year.
    const CardKind expectedKind = ReplyKindOn(DateToday().month, DateToday().day);
    EXPECT_EQ(kCardKinds[static_cast<size_t>(run.kindBox()->currentIndex())], expectedKind);
    EXPECT_TRUE(run.countLabel()->text().contains(QStringLiteral("35枚"))) << run.countLabel()->text().toStdString();
    int confirmed = 0;
    // Set up before PrintRun, which asks about the cards before it returns. The empty set refuses
    // none of them, so all 35 are confirmed.
    run_book::ConfirmWhenAsked({}, confirmed);
    run.PrintRun();
    EXPECT_EQ(confirmed, 35);
    int stillOwed = 0;
    for (const Contact& contact : Stored())
        stillOwed += NeedsReply(contact, kYear) ? 1 : 0;
    EXPECT_EQ(stillOwed, 0) << "marked sent";
    EXPECT_TRUE(run.countLabel()->text().contains(QStringLiteral("0枚")));
}

// A household whose 喪中はがき came in 2026: no 年賀状 for 2027, a 寒中見舞い in January.
TEST_F(AddressLedgerTest, PrintRunsAroundMourning)
{
    std::vector<Contact> people = LedgerBook();
    people.resize(4);
    // Of the four contacts, the last two keep their sent mark for 2027. The first has no history
    // at all, and the second gets only the mourning notice.
    people[0].history.clear();
    people[1].history.clear();
    people[1].history[kYear - 1].received.mochuHagaki = true;
    StoreStatus status;
    auto store = AddressStore::Open(m_path, BookAccess::CreateIfMissing, status);
    ASSERT_TRUE(store);
    for (Contact& c : people)
        ASSERT_TRUE(store->Add(c).Ok());
    std::vector<Contact> book;
    ASSERT_TRUE(store->ReadAll(book).Ok());

    QPrinter printer(QPrinter::HighResolution);
    // Declared before the dialogs that are given its address, so it is destroyed after them.
    ProfileFile profile(m_folder.filePath("HAGIRO.INI"));
    AddressPrintRunDialog nengajo(*store, book, AddressSideSettings{}, std::nullopt, printer);
    nengajo.SetProfile(&profile);
    nengajo.yearBox()->setValue(kYear);
    nengajo.kindBox()->setCurrentIndex(0);
    // With this off, the two already marked sent count again: 青木, 上野 and 遠藤 make three cards, and
    // only 石田 is left out.
    nengajo.skipSentBox()->setChecked(false);
    EXPECT_TRUE(nengajo.countLabel()->text().contains(QStringLiteral("3枚")));
    ASSERT_EQ(nengajo.skippedList()->count(), 1);
    EXPECT_EQ(nengajo.skippedList()->item(0)->text(), QStringLiteral("石田 一郎：喪中"));

    AddressPrintRunDialog kanchu(*store, book, AddressSideSettings{}, std::nullopt, printer);
    // Chooses the list and the card kind in one call. The contact the first dialog skipped is now
    // the only one selected.
    kanchu.ChooseList(YearFilter::SendKanchu, kYear);
    EXPECT_EQ(kanchu.kindBox()->currentText(), QStringLiteral("寒中見舞い"));
    EXPECT_TRUE(kanchu.countLabel()->text().contains(QStringLiteral("1枚")));
    ASSERT_EQ(kanchu.Selection().cards.size(), 1u);
    EXPECT_EQ(kanchu.Selection().cards[0].familyName, "石田");

    // Our own mourning: the same people get our 喪中はがき, and the profile keeps it for the year.
    nengajo.ownMourningBox()->click();
    EXPECT_EQ(nengajo.kindBox()->currentText(), QStringLiteral("喪中はがき"));
    EXPECT_TRUE(nengajo.countLabel()->text().contains(QStringLiteral("3枚")));
    // A second dialog on the same profile has no other way to know of the click, so a ticked box
    // here shows that the choice was kept.
    AddressPrintRunDialog again(*store, book, AddressSideSettings{}, std::nullopt, printer);
    again.yearBox()->setValue(kYear);
    again.SetProfile(&profile);
    EXPECT_TRUE(again.ownMourningBox()->isChecked());
    EXPECT_EQ(again.kindBox()->currentText(), QStringLiteral("喪中はがき"));
    // The choice belongs to one year, so moving to 2028 clears the box.
    again.yearBox()->setValue(kYear + 1);
    EXPECT_FALSE(again.ownMourningBox()->isChecked());
}

// The same person twice: side by side, merged field by field as one step, both histories and
// every joint name kept, and undone.
TEST_F(AddressLedgerTest, DuplicatesMergedFieldByFieldAsOneUndoStep)
{
    std::vector<Contact> people = LedgerBook();
    people.resize(3);
    people[0].history.clear();
    people[0].history[2025].sent.nengajo = true;
    people[0].jointNames = {{"", "花子", "", "ハナコ", Honorific::Sama}};
    // The copy keeps the family name and postal code. Its readings are the same sounds in
    // hiragana, so the pair is found only if both kana scripts compare as equal, while the given
    // names differ in kanji.
    Contact twin = people[0];
    twin.givenName = "一朗";
    twin.familyReading = "あおき";
    twin.givenReading = "いちろう";
    twin.address1 = "東京都渋谷区神南2-2";
    twin.telephone = "03-1111-2222";
    twin.history.clear();
    twin.history[2026].received.nengajo = true;
    twin.jointNames = {{"", "健太", "", "ケンタ", Honorific::Kun}};
    people.push_back(twin);
    OpenWindow(people, QSize(1366, 768));
    // Taken from disk and not from the list above, so that it holds the contacts as stored, with
    // the ids the comparison at the end sorts by.
    const std::vector<Contact> before = Stored();

    DuplicatesDialog* dialog = m_window->OpenDuplicates();
    ASSERT_EQ(dialog->pairList()->count(), 1);
    EXPECT_TRUE(dialog->pairList()->item(0)->text().contains(QStringLiteral("読みと郵便番号が同じ")));
    // Only the address is taken from the right. The telephone is left alone on purpose, to show
    // that a value only one side has is kept without being picked.
    dialog->TakeOther("address1");
    QTest::mouseClick(dialog->mergeButton(), Qt::LeftButton);

    const std::vector<Contact> after = Stored();
    // Four contacts were stored and two became one.
    ASSERT_EQ(after.size(), 3u);
    const Contact& merged =
        *std::find_if(after.begin(), after.end(), [](const Contact& c) { return c.familyName == "青木"; });
    EXPECT_EQ(merged.givenName, "一郎") << "the left one's, not picked otherwise";
    EXPECT_EQ(merged.address1, "東京都渋谷区神南2-2") << "picked from the right";
    EXPECT_EQ(merged.telephone, "03-1111-2222") << "only the right one had it";
    EXPECT_TRUE(merged.Year(2025).sent.nengajo);
    EXPECT_TRUE(merged.Year(2026).received.nengajo);
    // 花子 from the left and 健太 from the right: joint names are added together, not chosen between.
    ASSERT_EQ(merged.jointNames.size(), 2u);
    EXPECT_EQ(dialog->pairList()->count(), 0) << "the pair is gone";

    m_window->UndoStack()->undo();
    std::vector<Contact> restored = Stored();
    // Undo may put a contact back at a different place in the book, so both lists are sorted by id
    // before they are compared.
    auto byId = [](const Contact& a, const Contact& b) { return a.id < b.id; };
    std::vector<Contact> expected = before;
    std::sort(restored.begin(), restored.end(), byId);
    std::sort(expected.begin(), expected.end(), byId);
    EXPECT_EQ(restored, expected) << "one undo step puts both back";
    // The open dialog follows the undo and lists the pair again.
    EXPECT_EQ(dialog->pairList()->count(), 1);
}

}  // namespace
