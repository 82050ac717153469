// The 住所録 window through its real widgets on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <fstream>
#include <sys/mount.h>

#include "BookOnDisk.h"
#include "address/AddressStore.h"
#include "address/BookBackups.h"
#include "addressui/AddressBookWindow.h"
#include "addressui/AddressTableModel.h"
#include "addressui/ContactForm.h"
#include "addressui/ImportPreviewDialog.h"
#include "platform/MessageService.h"
#include "support/BookFixtures.h"

namespace {

// Japanese text arrives as an input method's commit, the way a Japanese input method delivers it.
void TypeJapanese(QWidget* widget, const char* text)
{
    // The commit goes in at the cursor and replaces a selection, so tests that overwrite a field
    // call selectAll first. sendEvent returns only after the widget has handled the text.
    widget->setFocus();
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(text));
    QApplication::sendEvent(widget, &event);
}

// The id is left alone, since the store gives one when the contact is added.
Contact Person(const char* family, const char* given, const char* familyReading, const char* postal,
               std::vector<std::string> groups = {})
{
    Contact c;
    c.familyName = family;
    c.givenName = given;
    c.familyReading = familyReading;
    c.postalCode = postal;
    c.address1 = "東京都千代田区千代田1-1";
    c.groups = std::move(groups);
    return c;
}

// Gives each test a window on a book of five contacts in a folder of its own. Tests act through
// the widgets by object name and check the result three ways: the rows of the model (Shown), the
// book at m_path (Stored) and the messages caught by m_messages. m_people keeps the contacts as
// first stored, for comparison after an undo or a restore.
class AddressBookWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_path = m_folder.filePath("addresses.sqlite3").toStdString();
        StoreStatus status;
        auto store = AddressStore::Open(m_path, BookAccess::CreateIfMissing, status);
        ASSERT_TRUE(store);
        // The readings mix katakana, half-width katakana and hiragana, and カトウ and ガトウ differ only
        // in voicing, so sorting and searching have to see past the script. The order here is not
        // the sorted one.
        std::vector<Contact> people = {
            Person("渡辺", "健太", "ワタナベ", "1500001", {"仕事"}),
            Person("高橋", "美咲", "ﾀｶﾊｼ", "1000001", {"友人"}),
            Person("青木", "陽子", "あおき", "4980000", {"家族", "友人"}),
            Person("加藤", "翔", "カトウ", "0600000"),
            Person("我堂", "一郎", "ガトウ", "9071800", {"仕事"}),
        };
        people[0].memo = "山登りの仲間";
        people[1].jointNames = {{"", "花子", "", "ハナコ", Honorific::Chan}};
        people[1].history[2024].mourning = true;  // no 年賀状 for 2025
        people[2].history[2025].sent.nengajo = true;
        people[4].history[2025].sent.kanchuMimai = true;
        // Taken by reference because Add fills in the id. The copy in m_people is made afterwards,
        // so that it has the ids too.
        for (Contact& c : people)
            ASSERT_TRUE(store->Add(c).Ok());
        m_people = people;
        // The setup's own store is closed before the window opens the book.
        store.reset();
        // The window's first write of the day is then the one that makes the day's backup.
        std::filesystem::remove_all(BackupFolderFor(m_path));

        m_window = std::make_unique<AddressBookWindow>(m_path);
        // An excerpt kept with the test data, so the codes used below give known towns.
        m_window->SetPostalDictionary(HAGIRO_TESTDATA_DIR "/postal/SKK-JISYO.zipcode.excerpt");
        // Rows and headers are clicked by position, so they have to lie inside the visible area.
        m_window->resize(1200, 700);
        m_window->show();
        ASSERT_TRUE(m_window->IsOpen());
    }

    template <typename T>
    T* Find(const char* name) const
    {
        return book_on_disk::Named<T>(*m_window, name);
    }

    // Goes through the button as a user's click would, so a disabled button does nothing.
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

    // The family names of the rows shown, top to bottom.
    std::vector<std::string> Shown() const
    {
        // Read from the model after its sorting and filtering, so both the set of names and their
        // order can be compared.
        std::vector<std::string> names;
        for (int row = 0; row < m_window->Model()->rowCount(); ++row)
            names.push_back(m_window->Model()->ContactAt(row).familyName);
        return names;
    }

    // Clicks the first row with that family name, and fails the test if the filter or a deletion
    // has left none.
    void SelectRowOf(const char* family)
    {
        for (int row = 0; row < m_window->Model()->rowCount(); ++row)
            if (m_window->Model()->ContactAt(row).familyName == family) {
                QTableView* table = m_window->Table();
                // visualRect is in the viewport's coordinates, so the click has to go to the
                // viewport and not to the table around it.
                const QRect cell = table->visualRect(table->model()->index(row, 0));
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
        ADD_FAILURE() << "no row for " << family;
    }

    // Reads the book at m_path and not the window's copy, which shows whether a change was really
    // written.
    std::vector<Contact> Stored() const { return book_on_disk::Stored(m_path); }

    // The edit the safety tests make (加藤 becomes 課長) is in the book.
    bool KatoIsKacho() const
    {
        // Judges by the first 加藤 found; a book without one counts as not changed.
        for (const Contact& c : Stored())
            if (c.familyName == "加藤")
                return c.title == "課長";
        return false;
    }

    // The book by id, to compare with m_people.
    std::vector<Contact> StoredById() const
    {
        // m_people is in the order the contacts were added, which is the order of their ids.
        std::vector<Contact> contacts = Stored();
        std::sort(contacts.begin(), contacts.end(), [](const Contact& a, const Contact& b) { return a.id < b.id; });
        return contacts;
    }

    void ClickHeader(int column)
    {
        // The section's position is relative to the header's viewport, so the click is sent there,
        // five pixels in from the section's left edge.
        QHeaderView* header = m_window->Table()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

    QTemporaryDir m_folder;
    std::filesystem::path m_path;
    std::vector<Contact> m_people;
    ScriptedMessageService m_messages;
    // Declared last and so destroyed first, while the message service and the folder with the open
    // book still exist.
    std::unique_ptr<AddressBookWindow> m_window;
};

using Names = std::vector<std::string>;

TEST_F(AddressBookWindowTest, SortsByReadingInGojuonOrderAndByTheClickedColumn)
{
    // あおき, カトウ, ガトウ, ﾀｶﾊｼ, ワタナベ: the script makes no difference, and the unvoiced カ comes before
    // ガ.
    EXPECT_EQ(Shown(), (Names{"青木", "加藤", "我堂", "高橋", "渡辺"}));
    ClickHeader(AddressTableModel::FieldColumn("postalCode"));
    // The codes run 0600000, 1000001, 1500001, 4980000, 9071800.
    EXPECT_EQ(Shown(), (Names{"加藤", "高橋", "渡辺", "青木", "我堂"}));
    ClickHeader(AddressTableModel::ReadingColumn);
    EXPECT_EQ(Shown(), (Names{"青木", "加藤", "我堂", "高橋", "渡辺"}));
    // A second click on the same column turns the order round.
    ClickHeader(AddressTableModel::ReadingColumn);
    EXPECT_EQ(Shown(), (Names{"渡辺", "高橋", "我堂", "加藤", "青木"}));
}

TEST_F(AddressBookWindowTest, SearchAsOneTypesCoversReadingsAndEveryField)
{
    QLineEdit* search = Find<QLineEdit>("search");
    // Each query comes with the names it must leave, in the order of their readings. 千代田 stands in
    // all five addresses, so in 千代田 わたなべ it is the second word that narrows the list.
    const std::pair<const char*, Names> cases[] = {
        {"たか", {"高橋"}},  // a half-width katakana reading found by hiragana
        {"カト", {"加藤"}},  // katakana without the voicing of ガトウ
        {"花子", {"高橋"}},  // a joint name
        {"山登り", {"渡辺"}},  // the memo
        {"150-0001", {"渡辺"}},  // a postal code with its hyphen
        {"友人", {"青木", "高橋"}},  // a group
        {"千代田 わたなべ", {"渡辺"}},  // every word must match
        {"該当なし", {}},
    };
    for (const auto& [query, names] : cases) {
        SCOPED_TRACE(query);
        // Without this the next query would be added to the one before it.
        search->clear();
        TypeJapanese(search, query);
        EXPECT_EQ(Shown(), names);
    }
    search->clear();
    // An empty search shows the whole book again.
    EXPECT_EQ(Shown().size(), 5u);
}

TEST_F(AddressBookWindowTest, FiltersByGroupAndByYear)
{
    QComboBox* group = Find<QComboBox>("groupFilter");
    QComboBox* yearFilter = Find<QComboBox>("yearFilter");
    // The year filter is judged against this year, so it is fixed here and does not depend on the
    // day the test runs.
    Find<QSpinBox>("year")->setValue(2025);

    group->setCurrentIndex(group->findText("仕事"));
    EXPECT_EQ(Shown(), (Names{"我堂", "渡辺"}));
    yearFilter->setCurrentIndex(2);  // sent this year
    // Both filters apply together. 我堂 counts as sent through the 寒中見舞い of 2025, not only a 年賀状.
    EXPECT_EQ(Shown(), (Names{"我堂"}));
    // The first entry lifts the group filter and leaves the year filter in force.
    group->setCurrentIndex(0);
    EXPECT_EQ(Shown(), (Names{"青木", "我堂"}));
    yearFilter->setCurrentIndex(3);  // not sent
    // The other three of the five, whatever their group.
    EXPECT_EQ(Shown(), (Names{"加藤", "高橋", "渡辺"}));
    yearFilter->setCurrentIndex(1);  // mourning
    // 高橋's mourning is recorded under 2024 and shows when the year is 2025, so the filter looks at
    // the year before the one chosen.
    EXPECT_EQ(Shown(), (Names{"高橋"}));
    Find<QSpinBox>("year")->setValue(2026);
    // For 2026 the filter looks at 2025, where no one is in mourning.
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AddressBookWindowTest, EditIsSavedAndUndone)
{
    SelectRowOf("加藤");
    QLineEdit* given = Find<QLineEdit>("givenName");
    EXPECT_EQ(given->text(), "翔");
    // The old name has to be selected so that the commit replaces it; 翔 would otherwise stay
    // beside the new text.
    given->selectAll();
    TypeJapanese(given, "大翔");
    QLineEdit* title = Find<QLineEdit>("title");
    TypeJapanese(title, "課長");
    Click("save");

    // An empty contact is returned when the name is missing, so the comparison fails instead of
    // the test breaking off.
    auto stored = [this](const char* family) {
        for (const Contact& c : Stored())
            if (c.familyName == family)
                return c;
        return Contact{};
    };
    EXPECT_EQ(stored("加藤").givenName, "大翔");
    EXPECT_EQ(stored("加藤").title, "課長");
    // Both fields were saved together, so one undo takes back both.
    Click("undo");
    EXPECT_EQ(stored("加藤").givenName, "翔");
    EXPECT_EQ(stored("加藤").title, "");
    EXPECT_EQ(given->text(), "翔") << "the form follows";
    Click("redo");
    EXPECT_EQ(stored("加藤").givenName, "大翔");
}

TEST_F(AddressBookWindowTest, DeleteIsUndoneWithEveryFieldAndTheSameId)
{
    // A copy with the id the store gave, which the restored contact must have again.
    const Contact takahashi = m_people[1];
    SelectRowOf("高橋");
    Click("delete");
    EXPECT_EQ(Shown(), (Names{"青木", "加藤", "我堂", "渡辺"}));
    EXPECT_EQ(Stored().size(), 4u);

    Click("undo");
    EXPECT_EQ(Shown(), (Names{"青木", "加藤", "我堂", "高橋", "渡辺"}));
    // Makes sure the comparison took place; a contact restored under a new id would otherwise slip
    // through the loop.
    bool found = false;
    for (const Contact& c : Stored())
        if (c.id == takahashi.id) {
            EXPECT_EQ(c, takahashi);
            found = true;
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(Find<QLineEdit>("familyName")->text(), "高橋") << "the restored contact is selected";
}

TEST_F(AddressBookWindowTest, NewContactFromAPostalCodeWithSeveralTowns)
{
    std::vector<std::string> offered;
    // Takes the place of the choice the user would make. It notes the towns it was offered and
    // picks the second; at would throw if there were fewer.
    m_window->Form()->SetTownChooser([&offered](const std::vector<std::string>& towns) {
        offered = towns;
        return std::optional<std::string>(towns.at(1));
    });
    Click("new");
    TypeJapanese(Find<QLineEdit>("familyName"), "森");
    TypeJapanese(Find<QLineEdit>("familyReading"), "もり");
    // Typed key by key with its hyphen, so the towns are looked up while the user types and not on
    // saving.
    QTest::keyClicks(Find<QLineEdit>("postalCode"), QStringLiteral("498-0000"));
    EXPECT_EQ(offered, (std::vector<std::string>{"愛知県弥富市", "三重県桑名郡木曽岬町"}));
    QLineEdit* address = Find<QLineEdit>("address1");
    EXPECT_EQ(address->text(), "三重県桑名郡木曽岬町");
    // The cursor stands after the town that was filled in, so the block number is added to it.
    QTest::keyClicks(address, QStringLiteral("1-2"));
    Click("save");
    // もり falls between ﾀｶﾊｼ and ワタナベ, which makes it row 4 counting from 0.
    EXPECT_EQ(Shown(), (Names{"青木", "加藤", "我堂", "高橋", "森", "渡辺"}));
    const Contact& mori = m_window->Model()->ContactAt(4);
    // Stored without the hyphen that was typed.
    EXPECT_EQ(mori.postalCode, "4980000");
    EXPECT_EQ(mori.address1, "三重県桑名郡木曽岬町1-2");

    // A code with one town fills the line at once, but never over what the user wrote.
    Click("new");
    QTest::keyClicks(Find<QLineEdit>("postalCode"), QStringLiteral("1000001"));
    EXPECT_EQ(address->text(), "東京都千代田区千代田");
    // From here the line no longer holds what the lookup put there, so the next code must leave it
    // alone.
    address->setText("自分で書いた住所");
    Find<QLineEdit>("postalCode")->clear();
    QTest::keyClicks(Find<QLineEdit>("postalCode"), QStringLiteral("1000005"));
    EXPECT_EQ(address->text(), "自分で書いた住所");
}

TEST_F(AddressBookWindowTest, ImportShowsThePreviewAndTakesTheUsersColumns)
{
    const std::string file = m_folder.filePath("in.csv").toStdString();
    // Three lines follow the heading: 高橋, who is already in the book, 森, who is new, and an empty
    // one. The fourth column, あだ名, is a heading the import does not assign by itself.
    std::ofstream(file, std::ios::binary)
        << "姓,名,郵便番号,あだ名\r\n高橋,美咲,1000001,みさっち\r\n森,一,,もりりん\r\n,,,\r\n";
    m_window->SetPreviewRunner([](ImportPreviewDialog& dialog) {
        // The empty line is not counted as a contact.
        EXPECT_EQ(dialog.ContactCount(), 2);
        // Columns count from 0, so 3 is あだ名.
        QComboBox* nickname = dialog.RoleBox(3);
        EXPECT_EQ(nickname->currentText(), "(読み込まない)");
        nickname->setCurrentIndex(nickname->findText("メモ"));
        dialog.SetPolicy(DuplicatePolicy::Merge);
        // The column roles chosen above are applied before the dialog is accepted.
        dialog.ApplyRoles();
        return true;
    });
    ASSERT_TRUE(m_window->ImportFile(file));
    EXPECT_EQ(Shown(), (Names{"青木", "加藤", "我堂", "高橋", "渡辺", "森"})) << "no reading: after the kana";
    for (const Contact& c : Stored()) {
        if (c.familyName == "高橋") {
            EXPECT_EQ(c.memo, "みさっち") << "merged into the one already there";
        }
        if (c.familyName == "森") {
            EXPECT_EQ(c.memo, "もりりん");
        }
    }
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    // Counts one added (森), one duplicate (高橋) and one skipped (the empty line). Only the start of
    // the message is compared.
    EXPECT_TRUE(m_messages.Texts()[0].startsWith("1 件を読み込みました（重複 1 件、読み飛ばし 1 件）\n\n"))
        << m_messages.Texts()[0].toStdString();

    // A file that cannot be opened adds a message of its own, so there are two by now.
    EXPECT_FALSE(m_window->ImportFile(m_folder.filePath("missing.csv").toStdString()));
    ASSERT_EQ(m_messages.Texts().size(), 2u);
    EXPECT_EQ(m_messages.Texts()[1], "ファイル missing.csv を開けません。");
}

TEST_F(AddressBookWindowTest, LeavingAnEditedContactAsksFirst)
{
    auto stored = [this](const char* family) {
        for (const Contact& c : Stored())
            if (c.familyName == family)
                return c;
        return Contact{};
    };
    // Makes 加藤 the current contact and changes the given name without saving. Pending events are
    // run after the click so that the form shows 加藤 before it is typed into.
    auto edit = [this] {
        SelectRowOf("加藤");
        QApplication::processEvents();
        QLineEdit* given = Find<QLineEdit>("givenName");
        given->selectAll();
        TypeJapanese(given, "大翔");
    };
    QLineEdit* family = Find<QLineEdit>("familyName");

    // キャンセル: the row and the edit stay.
    edit();
    // The answer is set before the click because the question is asked, and has to be answered,
    // while the click is being handled.
    m_messages.Answer(MsgResult::Cancel);
    SelectRowOf("青木");
    QApplication::processEvents();
    ASSERT_EQ(m_messages.Texts(), std::vector<QString>{"変更を保存しますか？"});
    EXPECT_EQ(m_messages.Boxes()[0].request.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(family->text(), "加藤");
    EXPECT_EQ(Find<QLineEdit>("givenName")->text(), "大翔");
    // The table must go back to the row the form still shows; a selection left on 青木 would not
    // match the fields.
    EXPECT_EQ(m_window->Model()->ContactAt(m_window->Table()->currentIndex().row()).familyName, "加藤");

    // いいえ: the clicked row is shown, the edit is gone.
    m_messages.Answer(MsgResult::No);
    SelectRowOf("青木");
    QApplication::processEvents();
    EXPECT_EQ(m_messages.Texts().size(), 2u);
    EXPECT_EQ(family->text(), "青木");
    // The book still has the old name, so nothing was written on the way.
    EXPECT_EQ(stored("加藤").givenName, "翔");

    // はい: saved, then the clicked row.
    edit();
    m_messages.Answer(MsgResult::Yes);
    SelectRowOf("渡辺");
    QApplication::processEvents();
    EXPECT_EQ(m_messages.Texts().size(), 3u);
    // The edit went to 加藤, although 渡辺 was the row clicked.
    EXPECT_EQ(stored("加藤").givenName, "大翔");
    EXPECT_EQ(family->text(), "渡辺");

    // 新規 and closing the window ask the same.
    edit();
    m_messages.Answer(MsgResult::Cancel);
    Click("new");
    EXPECT_EQ(family->text(), "加藤");
    m_messages.Answer(MsgResult::Cancel);
    // close returns false when the window refuses to go.
    EXPECT_FALSE(m_window->close());
    EXPECT_EQ(m_messages.Texts().size(), 5u);
    EXPECT_EQ(Find<QLineEdit>("givenName")->text(), "大翔") << "still there after both";
    m_messages.Answer(MsgResult::No);
    EXPECT_TRUE(m_window->close());
    // Written by the はい above; the last answer was いいえ.
    EXPECT_EQ(stored("加藤").givenName, "大翔") << "the saved edit only";
}

TEST_F(AddressBookWindowTest, ImportIsOneStepThatUndoTakesBack)
{
    // An ordinary edit comes first, so the undo stack already has one step when the import adds
    // its own.
    SelectRowOf("加藤");
    QLineEdit* given = Find<QLineEdit>("givenName");
    given->selectAll();
    TypeJapanese(given, "大翔");
    Click("save");
    const std::vector<Contact> before = Stored();

    const std::string file = m_folder.filePath("in.csv").toStdString();
    // 高橋 matches a contact in the book and is merged, while 森 and 林 are added: two more contacts
    // than before.
    std::ofstream(file, std::ios::binary) << "姓,名,郵便番号,メモ\r\n高橋,美咲,1000001,みさっち\r\n森,一,,もりりん\r\n"
                                             "林,二,,\r\n";
    m_window->SetPreviewRunner([](ImportPreviewDialog& dialog) {
        // The columns are left as the import read them; only the policy is set.
        dialog.SetPolicy(DuplicatePolicy::Merge);
        return true;
    });
    ASSERT_TRUE(m_window->ImportFile(file));
    const std::vector<Contact> imported = Stored();
    ASSERT_EQ(imported.size(), before.size() + 2);
    // One step for the edit and one for the whole import, however many contacts it touched.
    EXPECT_EQ(m_window->UndoStack()->count(), 2) << "the edit before it is kept";

    Click("undo");
    EXPECT_EQ(Stored(), before) << "added ones gone, the merged one as it was";
    Click("redo");
    EXPECT_EQ(Stored(), imported);
    // The first undo takes back the import, the second the edit of 加藤.
    Click("undo");
    Click("undo");
    EXPECT_EQ(StoredById(), m_people) << "and the edit before it";
}

TEST_F(AddressBookWindowTest, BackupOfTheDayIsRestoredThroughTheWindow)
{
    SelectRowOf("加藤");
    // The day's first write. The backup is made before it, so it still holds all five contacts.
    Click("delete");
    const std::vector<BookBackup> backups = BackupsOf(m_path);
    ASSERT_EQ(backups.size(), 1u) << "before the first write of the day";
    // A second write on the same day makes no further backup, so the chooser below is offered just
    // one.
    SelectRowOf("高橋");
    Click("delete");
    ASSERT_EQ(Stored().size(), 3u);

    // Stands in for the user's choice and returns the path of the backup to restore.
    m_window->SetBackupChooser([](const std::vector<BookBackup>& offered) {
        EXPECT_EQ(offered.size(), 1u);
        return std::optional<std::filesystem::path>(offered.front().path);
    });
    Click("restoreBackup");
    // Both deletions are gone, including the one made before the backups were listed.
    EXPECT_EQ(StoredById(), m_people);
    EXPECT_EQ(Shown(), (Names{"青木", "加藤", "我堂", "高橋", "渡辺"}));
    EXPECT_FALSE(Find<QPushButton>("undo")->isEnabled()) << "the steps belonged to the book before";
}

TEST_F(AddressBookWindowTest, BookHeldByAnotherProgramIsTriedTwiceThenThatProgramIsNamed)
{
    // Holds the book's lock from another process, whose number the message is expected to give.
    BookLockHolder holder(m_path);
    ASSERT_TRUE(holder.Holding());
    SelectRowOf("加藤");
    TypeJapanese(Find<QLineEdit>("title"), "課長");
    QElapsedTimer waited;
    waited.start();
    Click("save");
    const qint64 elapsed = waited.elapsed();
    // The process number is read before the lock is released, for use in the expected text.
    const pid_t holderPid = holder.Pid();
    holder.Release();

    // The save blocks while it waits, so the time around the click shows that it tried a second
    // time.
    EXPECT_GE(elapsed, 9000) << "two waits of the busy timeout";
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    const QString text = m_messages.Texts()[0];
    EXPECT_TRUE(text.contains(QStringLiteral("（test_addressui、プロセス番号 %1）").arg(holderPid)))
        << text.toStdString();
    EXPECT_FALSE(Find<QPushButton>("undo")->isEnabled()) << "no step for a change that did not happen";
    // The title was typed only once. This save can succeed only if the form kept it through the
    // failure.
    Click("save");
    EXPECT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_TRUE(KatoIsKacho()) << "the edit kept in the form is saved once the book is free";
}

// The folder seen again, read-only, at another place; a real read-only file system, which even
// root may not write. Skipped where the tests may not mount.
class ReadOnlyView {
public:
    // If either mount fails, Mounted is false and nothing stays mounted. Both paths must exist on
    // the same machine; the mount point is created here.
    ReadOnlyView(const std::filesystem::path& folder, const std::filesystem::path& at) : m_at(at)
    {
        std::filesystem::create_directories(at);
        m_mounted = mount(folder.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
        // Linux ignores the read-only flag on the call that makes a bind mount, so it takes a
        // second call to remount it read-only. If that fails the view would still be writable, so
        // it is taken down again.
        if (m_mounted && mount(nullptr, at.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            umount2(at.c_str(), MNT_DETACH);
            m_mounted = false;
        }
    }
    ~ReadOnlyView()
    {
        // Detaching works even while something still has a file open in the view. It has to happen
        // before the folder is removed, or the removal would run into the mount.
        if (m_mounted)
            umount2(m_at.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return m_mounted; }

private:
    std::filesystem::path m_at;
    bool m_mounted = false;
};

TEST_F(AddressBookWindowTest, BookOnAReadOnlyFileSystemIsShownReadOnlyAndSearched)
{
    // The fixture's window has the book open, so it goes before the file is moved.
    m_window.reset();
    const std::filesystem::path shelf = m_folder.filePath("shelf").toStdString();
    std::filesystem::create_directories(shelf);
    std::filesystem::rename(m_path, shelf / "addresses.sqlite3");
    const std::filesystem::path view = m_folder.filePath("view").toStdString();
    // Declared before the window below, so the window is destroyed first and has closed the book
    // when the view is taken down.
    ReadOnlyView readOnly(shelf, view);
    if (!readOnly.Mounted())
        GTEST_SKIP() << "no read-only mount here";

    AddressBookWindow window(view / "addresses.sqlite3");
    window.show();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(window.windowTitle(), "住所録（読み取り専用）");
    EXPECT_EQ(window.Model()->rowCount(), 5);
    // The actions that would change the book are disabled from the start, not refused when
    // clicked.
    for (const char* name : {"new", "delete", "import", "save", "restoreBackup"})
        EXPECT_FALSE(window.findChild<QPushButton*>(QLatin1String(name))->isEnabled()) << name;
    EXPECT_TRUE(
        window.findChild<QLabel*>(QStringLiteral("bookState"))->text().startsWith("読み取り専用で開いています"));
    QLineEdit* search = window.findChild<QLineEdit*>(QStringLiteral("search"));
    TypeJapanese(search, "山登り");
    EXPECT_EQ(window.Model()->rowCount(), 1) << "searched";
    // Exporting only reads the book, and its target lies outside the read-only view.
    EXPECT_TRUE(window.ExportFile(m_folder.filePath("out.csv").toStdString(), ExportFormat::CsvUtf8));
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(AddressBookWindowTest, DamagedBookIsNotWrittenAndItsLatestBackupIsOffered)
{
    // The window is closed while its book is filled and then damaged behind its back.
    m_window.reset();
    {
        // Enough contacts for many pages; the day's backup keeps the five before them.
        StoreStatus status;
        auto store = AddressStore::Open(m_path, BookAccess::ReadWrite, status);
        ASSERT_TRUE(store);
        std::vector<Contact> many;
        // The memos alone come to 400 × 200 = 80,000 bytes, so the damaged page lies well away
        // from the start of the file.
        for (int i = 0; i < 400; ++i) {
            Contact c = Person("山田", "太郎", "ヤマダ", "1000001");
            c.memo = std::string(200, 'a' + static_cast<char>(i % 26));
            many.push_back(c);
        }
        ImportCounts counts;
        // The 400 share name, reading and postal code. KeepBoth stores them all, where merging
        // could fold them together.
        ASSERT_TRUE(store->Import(many, DuplicatePolicy::KeepBoth, counts).Ok());
    }
    // The store went out of scope above, so the file is closed before its bytes are changed.
    ASSERT_TRUE(DamageMiddlePage(m_path));
    // The exact bytes after the damage, to show later that the file was not written and that the
    // copy set aside is the same.
    const std::string damaged = FileBytes(m_path);

    m_window = std::make_unique<AddressBookWindow>(m_path);
    m_window->show();
    // The damage does not stop the book from opening; it comes to light on the save below.
    ASSERT_TRUE(m_window->IsOpen());
    // カトウ sorts ahead of the 400 ヤマダ, so the row is near the top and can be clicked without
    // scrolling.
    SelectRowOf("加藤");
    TypeJapanese(Find<QLineEdit>("title"), "課長");
    // The first time the offer is declined, which must leave both the file and the form as they
    // are.
    m_messages.Answer(MsgResult::No);
    Click("save");
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    const QString offer = m_messages.Texts()[0];
    EXPECT_TRUE(offer.startsWith("住所録が壊れています: " + QString::fromStdString(m_path.string())))
        << offer.toStdString();
    EXPECT_TRUE(offer.contains("のバックアップから戻しますか？")) << offer.toStdString();
    EXPECT_EQ(FileBytes(m_path), damaged) << "not written";
    EXPECT_EQ(Find<QLineEdit>("title")->text(), "課長") << "the edit stays in the form";

    // The same save brings the same offer again, and this time it is accepted.
    m_messages.Answer(MsgResult::Yes);
    Click("save");
    ASSERT_EQ(m_messages.Texts().size(), 2u);
    // Just the five first contacts: the 400 came after the backup, and the title is not in the
    // book yet.
    EXPECT_EQ(StoredById(), m_people) << "the backup in its place";
    const std::vector<std::filesystem::path> aside = DamagedCopiesOf(m_path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(FileBytes(aside.front()), damaged) << "the damaged book kept as it was";
    // The edit outlives the exchange of the book under it, so the user only has to save again.
    EXPECT_EQ(Find<QLineEdit>("title")->text(), "課長");
    Click("save");
    EXPECT_EQ(m_messages.Texts().size(), 2u);
    EXPECT_TRUE(KatoIsKacho()) << "the restored book takes the edit";
}

TEST_F(AddressBookWindowTest, ImportSaysWhatItCouldNotKeepByContactAndField)
{
    const std::string file = m_folder.filePath("big.vcf").toStdString();
    // The photo is 5 × 1,048,576 letters long, which the message gives as 5.0 MB. The contact
    // around it is small and is still imported, so ImportFile succeeds and reports the lost
    // property.
    std::ofstream(file, std::ios::binary)
        << "BEGIN:VCARD\r\nVERSION:3.0\r\nN:森;一\r\nPHOTO;ENCODING=b;TYPE=JPEG:" << std::string(5u << 20, 'A')
        << "\r\nEND:VCARD\r\n";
    // Accepts the preview as it stands.
    m_window->SetPreviewRunner([](ImportPreviewDialog&) { return true; });
    ASSERT_TRUE(m_window->ImportFile(file));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    const QString text = m_messages.Texts()[0];
    EXPECT_TRUE(text.contains("1 件の項目を保存できませんでした")) << text.toStdString();
    EXPECT_TRUE(text.contains("保存できなかった項目: 森 一: PHOTO (5.0 MB)")) << text.toStdString();
}

// The preview names the encoding a ContactXML file declares, the one it is read in, not a guess
// from its bytes.
TEST_F(AddressBookWindowTest, ImportPreviewNamesTheDeclaredEncoding)
{
    const std::string file = m_folder.filePath("latin1.xml").toStdString();
    // The byte E9 is é in ISO-8859-1 but does not form valid UTF-8 before the tag that follows, so
    // the name can be read only in the encoding declared.
    std::ofstream(file, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<ContactXML "
           "xmlns=\"http://www.xmlns.org/2002/ContactXML\" "
           "version=\"1.1\" creator=\"urn:test\"><ContactXMLItem><PersonName><PersonNameItem><FullName>Dupont Ren\xE9"
           "</FullName></PersonNameItem></PersonName></ContactXMLItem></ContactXML>\n";
    QString heading;
    // The heading is copied out while the dialog is there. Returning false then cancels, which
    // ends the import without a contact being added.
    m_window->SetPreviewRunner([&heading](ImportPreviewDialog& dialog) {
        heading = dialog.findChild<QLabel*>(QStringLiteral("heading"))->text();
        return false;
    });
    EXPECT_FALSE(m_window->ImportFile(file)) << "cancelled in the preview";
    EXPECT_EQ(heading, "latin1.xml (ContactXML、文字コード ISO-8859-1)");
}

}  // namespace
