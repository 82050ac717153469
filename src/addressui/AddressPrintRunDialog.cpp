/*
 * Lets the user narrow the address book to the cards of one run, prints them and records which
 * ones came out right. A change to a filter or a tick ends in Refresh, which rebuilds m_selection
 * from m_book and the controls; the counts, the skipped list, the warnings and the printing itself
 * then work from that one selection. Printing goes through OnPrinterOrPdf, which chooses the
 * printer or a PDF file, and then PrintOnPrinter, which prints one side or both. FinishAddressRun
 * moves the start position on, asks for confirmation and writes the sent marks to the store and to
 * m_book alike.
 */
#include "addressui/AddressPrintRunDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "address/AddressFromContact.h"
#include "address/CardYear.h"
#include "address/CardYearRules.h"
#include "addressui/AddressPrintRun.h"
#include "addressui/CardYearCutOverEdit.h"
#include "addressui/OwnMourning.h"
#include "output/AddressRunTexts.h"
#include "output/ExportDialog.h"
#include "output/PrinterProblems.h"
#include "platform/MessageService.h"

namespace {

const QString kCaption = QStringLiteral("宛名面の印刷");

QListWidgetItem* CheckItem(const QString& text, bool checked, QListWidget* list)
{
    // Passing the list to the constructor appends the item, so rows come out in the order of the
    // calls.
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// The lists of the year a run can take, and the card each is answered with (none: as chosen).
struct RunList {
    YearFilter filter;
    const char* text;
};
constexpr RunList kRunLists[] = {
    {YearFilter::All, "すべて"},
    {YearFilter::NeedsReply, "返信が必要な人"},
    {YearFilter::SendKanchu, "寒中見舞いを送る人"},
};

// The kind box is filled from kCardKinds in order, so a position in the table is also a row in the
// box. A kind that is not in the table gives the table's length, which is no valid row.
int KindIndex(CardKind kind)
{
    return static_cast<int>(std::find(std::begin(kCardKinds), std::end(kCardKinds), kind) - std::begin(kCardKinds));
}

}  // namespace

AddressPrintRunDialog::AddressPrintRunDialog(AddressStore& store, std::vector<Contact> book,
                                             AddressSideSettings settings, std::optional<AddressSender> sender,
                                             QPrinter& printer, QWidget* parent)
    : QDialog(parent), m_store(store), m_book(std::move(book)), m_settings(std::move(settings)),
      m_sender(std::move(sender)), m_printer(printer)
{
    setWindowTitle(kCaption);
    m_group = new QComboBox(this);
    m_group->addItem(QStringLiteral("すべて"));
    // A set lists a group shared by several contacts once, and in sorted order.
    std::set<std::string> groups;
    for (const Contact& contact : m_book)
        groups.insert(contact.groups.begin(), contact.groups.end());
    // Choice reads the group back from the text shown here, so the entries must stay the bare
    // group names. Row 0, added above, stands for no group filter.
    for (const std::string& group : groups)
        m_group->addItem(QString::fromStdString(group));
    m_year = new QSpinBox(this);
    m_year->setRange(1900, 9999);
    m_year->setValue(CurrentCardYear());
    m_cutOver = new CardYearCutOverEdit(this);
    m_kind = new QComboBox(this);
    for (const CardKind kind : kCardKinds)
        m_kind->addItem(
            QString::fromUtf8(CardKindText(kind).data(), static_cast<qsizetype>(CardKindText(kind).size())));
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("list"));
    // The filter travels as item data, so Choice, OnListChosen and ChooseList go by its value and
    // the rows of kRunLists can be reordered freely.
    for (const RunList& list : kRunLists)
        m_list->addItem(QString::fromUtf8(list.text), static_cast<int>(list.filter));
    m_ownMourning = new QCheckBox(QStringLiteral("この年は自分が喪中（年賀状の代わりに喪中はがき）"), this);
    m_ownMourning->setObjectName(QStringLiteral("ownMourning"));
    m_skipMourning = new QCheckBox(QStringLiteral("喪中・年賀状じまいの方を除く"), this);
    m_skipMourning->setChecked(true);
    m_skipSent = new QCheckBox(QStringLiteral("今年送った方を除く"), this);
    m_contacts = new QListWidget(this);
    // Row n belongs to m_book[n]. Choice relies on this to turn ticks into contact ids, so this
    // list must not be sorted, and rows must not be added or removed on their own.
    for (const Contact& contact : m_book)
        CheckItem(ContactLabel(contact), true, m_contacts);
    m_count = new QLabel(this);
    m_skipped = new QListWidget(this);
    m_warnings = new QListWidget(this);
    m_start = new QSpinBox(this);
    m_start->setMinimum(1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("グループ:"), m_group);
    form->addRow(QStringLiteral("年:"), m_year);
    form->addRow(QStringLiteral("年の切り替え:"), m_cutOver);
    form->addRow(QStringLiteral("種類:"), m_kind);
    form->addRow(QStringLiteral("一覧:"), m_list);
    form->addRow(m_ownMourning);
    form->addRow(m_skipMourning);
    form->addRow(m_skipSent);
    form->addRow(QStringLiteral("宛名:"), m_contacts);
    form->addRow(m_count);
    form->addRow(QStringLiteral("除く宛名:"), m_skipped);
    form->addRow(QStringLiteral("注意:"), m_warnings);
    form->addRow(QStringLiteral("何枚目から:"), m_start);
    m_firstSide = new QComboBox(this);
    m_firstSide->setObjectName(QStringLiteral("firstSide"));
    m_firstSide->addItem(QStringLiteral("絵柄面から"));
    m_firstSide->addItem(QStringLiteral("宛名面から（絵柄面は印刷済み）"));
    form->addRow(QStringLiteral("始める面:"), m_firstSide);
    // Hidden until SetPictureSide turns the run into one of both sides; the same goes for the
    // plain-paper check button below.
    form->setRowVisible(m_firstSide, false);
    auto* buttons = new QDialogButtonBox(this);
    m_sideCheck = buttons->addButton(QStringLiteral("表裏の確認用に普通紙に印刷"), QDialogButtonBox::ActionRole);
    m_sideCheck->setObjectName(QStringLiteral("sideCheck"));
    m_sideCheck->setVisible(false);
    connect(m_sideCheck, &QPushButton::clicked, this, &AddressPrintRunDialog::PrintSideCheck);
    buttons->addButton(QStringLiteral("印刷"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    // The accept button starts a run instead of closing the dialog, so a cancelled run can be
    // resumed from the position left in m_start.
    connect(buttons, &QDialogButtonBox::accepted, this, &AddressPrintRunDialog::PrintRun);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // The signals are connected after the controls have been filled, so filling them does not set
    // off Refresh while the dialog is half built. The call at the end then does the first
    // selection with every control in place.
    connect(m_group, &QComboBox::currentIndexChanged, this, &AddressPrintRunDialog::Refresh);
    connect(m_year, &QSpinBox::valueChanged, this, &AddressPrintRunDialog::Refresh);
    // A new cut-over can change which card year today belongs to. Setting the year box passes that
    // on to Refresh and ShowOwnMourning, and does nothing when the year stays the same.
    connect(m_cutOver, &CardYearCutOverEdit::CutOverChanged, this, [this] { m_year->setValue(CurrentCardYear()); });
    connect(m_kind, &QComboBox::currentIndexChanged, this, &AddressPrintRunDialog::Refresh);
    connect(m_skipMourning, &QCheckBox::toggled, this, &AddressPrintRunDialog::Refresh);
    connect(m_list, &QComboBox::currentIndexChanged, this, &AddressPrintRunDialog::OnListChosen);
    connect(m_year, &QSpinBox::valueChanged, this, &AddressPrintRunDialog::ShowOwnMourning);
    // clicked reports the user's own clicks and not setChecked, so showing the stored state for
    // another year does not write to the profile.
    connect(m_ownMourning, &QCheckBox::clicked, this, &AddressPrintRunDialog::OnOwnMourningToggled);
    connect(m_skipSent, &QCheckBox::toggled, this, &AddressPrintRunDialog::Refresh);
    connect(m_contacts, &QListWidget::itemChanged, this, &AddressPrintRunDialog::Refresh);
    Refresh();
}

void AddressPrintRunDialog::SetProfile(ProfileFile* profile)
{
    // The pointer has to be set before ShowOwnMourning, which reads the years from it.
    m_profile = profile;
    m_cutOver->SetProfile(profile);
    ShowOwnMourning();
    // Only a 年賀状 is replaced when the year shown is one of our own mourning; another kind already
    // chosen stays.
    if (m_ownMourning->isChecked() && m_kind->currentIndex() == KindIndex(CardKind::Nengajo))
        m_kind->setCurrentIndex(KindIndex(CardKind::MochuHagaki));
}

void AddressPrintRunDialog::ShowOwnMourning()
{
    // Showing the stored state must not look like a change made by the user.
    const QSignalBlocker blocker(m_ownMourning);
    // Without a profile the box is unticked, whatever the year.
    m_ownMourning->setChecked(m_profile && LoadOwnMourning(*m_profile).contains(m_year->value()));
}

void AddressPrintRunDialog::OnOwnMourningToggled(bool inMourning)
{
    if (m_profile) {
        // The whole set is read, changed by one year and written back, so the marks of the other
        // years survive.
        std::set<int> years = LoadOwnMourning(*m_profile);
        if (inMourning)
            years.insert(m_year->value());
        else
            years.erase(m_year->value());
        SaveOwnMourning(*m_profile, years);
    }
    // The 喪中はがき go to everyone who would have had a 年賀状.
    const int from = KindIndex(inMourning ? CardKind::Nengajo : CardKind::MochuHagaki);
    // The kind changes only if it is the one being replaced: ticking the box turns 年賀状 into 喪中はがき
    // and unticking turns it back, while 寒中見舞い, for example, is left alone.
    if (m_kind->currentIndex() == from)
        m_kind->setCurrentIndex(KindIndex(inMourning ? CardKind::MochuHagaki : CardKind::Nengajo));
}

void AddressPrintRunDialog::ChooseList(YearFilter list, int year)
{
    // A year of 0 or less keeps the year already shown.
    if (year > 0)
        m_year->setValue(year);
    // findData gives -1 for a filter that has no row, and the list then stays as it is. Choosing
    // the row already current emits no signal, so OnListChosen does not run and the kind is kept.
    const int index = m_list->findData(static_cast<int>(list));
    if (index >= 0)
        m_list->setCurrentIndex(index);
}

void AddressPrintRunDialog::SetPictureSide(const OutputCard& picture)
{
    m_picture.emplace(picture);
    setWindowTitle(QStringLiteral("両面を印刷"));
    // The form is nested in the dialog's outer layout, and findChild searches down to it. Rows are
    // shown by their widget, not their number, so inserting the note at row 0 does not disturb
    // them.
    if (auto* form = findChild<QFormLayout*>()) {
        form->setRowVisible(m_firstSide, true);
        auto* note = new QLabel(QStringLiteral("はがき「%1」の絵柄面を選んだ宛名の枚数だけ印刷してから、"
                                               "同じ宛名の宛名面を同じ順番で印刷します。")
                                    .arg(picture.name),
                                this);
        note->setWordWrap(true);
        form->insertRow(0, note);
    }
    m_sideCheck->setVisible(true);
}

void AddressPrintRunDialog::PrintSideCheck()
{
    // The button is hidden until there is a picture side, but the method is public and can be
    // called without one.
    if (!m_picture)
        return;
    if (m_selection.cards.empty()) {
        ShowMessage(QStringLiteral("印刷する宛名がありません。"), windowTitle(), MsgIcon::Information, MsgButtons::Ok,
                    this);
        return;
    }
    // The leading :: calls the free function rather than this method of the same name. It gets the
    // first card of the selection, whatever start position is set.
    OnPrinterOrPdf([this] {
        ::PrintSideCheck(m_printer, *m_picture, m_selection.cards.front(), m_settings, m_sender ? &*m_sender : nullptr,
                         this);
    });
}

void AddressPrintRunDialog::OnListChosen()
{
    // The kind for a reply depends on today's date, not on the year in the box. すべて leaves the
    // kind as it was.
    const auto list = static_cast<YearFilter>(m_list->currentData().toInt());
    const LocalDate today = DateToday();
    if (list == YearFilter::NeedsReply)
        m_kind->setCurrentIndex(KindIndex(ReplyKindOn(today.month, today.day)));
    else if (list == YearFilter::SendKanchu)
        m_kind->setCurrentIndex(KindIndex(CardKind::KanchuMimai));
    // Needed even after setting the kind, because that emits nothing when the kind was already
    // right, and the selection must still follow the new list.
    Refresh();
}

RunChoice AddressPrintRunDialog::Choice() const
{
    RunChoice choice;
    choice.year = m_year->value();
    // A combo box without a current row reports -1; raising it to 0 keeps the array index valid
    // and falls back to the first kind.
    choice.kind = kCardKinds[static_cast<size_t>(std::max(0, m_kind->currentIndex()))];
    if (m_group->currentIndex() > 0)
        choice.group = m_group->currentText().toStdString();
    choice.list = static_cast<YearFilter>(m_list->currentData().toInt());
    choice.skipMourning = m_skipMourning->isChecked();
    choice.skipSent = m_skipSent->isChecked();
    std::set<ContactId> picked;
    for (int row = 0; row < m_contacts->count(); ++row) {
        if (m_contacts->item(row)->checkState() == Qt::Checked)
            picked.insert(m_book[static_cast<size_t>(row)].id);
    }
    // Picked ids are passed on only when something is unticked. With 5 contacts and 5 ticks
    // choice.picked keeps its default; with 4 ticks it holds those 4 ids.
    if (picked.size() != m_book.size())
        choice.picked = std::move(picked);
    return choice;
}

// Everything shown about the run is derived again from the book and the controls, so no part of it
// can lag behind m_selection.
void AddressPrintRunDialog::Refresh()
{
    m_selection = SelectForRun(m_book, Choice());
    const int count = static_cast<int>(m_selection.cards.size());
    m_count->setText(QStringLiteral("%1枚印刷します（%2件を除きます）").arg(count).arg(m_selection.skipped.size()));
    m_skipped->clear();
    for (const SkippedContact& skipped : m_selection.skipped)
        m_skipped->addItem(ContactLabel(skipped.contact) + QStringLiteral("：") + SkipReasonText(skipped.reason));
    // Lowering the maximum also pulls the start position down: a start at 8 becomes 5 when only 5
    // cards remain. An empty run keeps the range at 1 to 1, and PrintRun turns it away.
    m_start->setMaximum(std::max(1, count));
    ListWarnings();
}

// Each selected card is laid out with the run's own settings and sender to find its warnings, so a
// Refresh costs one layout per card. A card with two warnings gets two lines.
void AddressPrintRunDialog::ListWarnings()
{
    m_warnings->clear();
    const AddressLayoutOptions options = m_settings.LayoutOptions();
    for (const Contact& contact : m_selection.cards) {
        const AddressLayout layout = LayOutAddressSide(RecipientOf(contact), m_sender ? &*m_sender : nullptr, options);
        for (const QString& line : CardWarningTexts(layout, m_settings.face))
            m_warnings->addItem(ContactLabel(contact) + QStringLiteral("：") + line);
    }
}

void AddressPrintRunDialog::PrintRun()
{
    // Stopping here also spares the user the question about a PDF file when there is nothing to
    // put in it.
    if (m_selection.cards.empty()) {
        ShowMessage(QStringLiteral("印刷する宛名がありません。"), kCaption, MsgIcon::Information, MsgButtons::Ok, this);
        return;
    }
    OnPrinterOrPdf([this] { PrintOnPrinter(); });
}

void AddressPrintRunDialog::OnPrinterOrPdf(const std::function<void()>& print)
{
    if (HasPrinter(m_printer)) {
        print();
        return;
    }
    // No printer at all: the run goes to a PDF file instead, when the user wants one.
    const MessageBoxRequest request{
        QString::fromUtf8(kMsgNoPrinter) + QStringLiteral("\n宛名面をPDFファイルとして保存できます。"), windowTitle(),
        MsgIcon::Information, MsgButtons::OkCancel, QStringLiteral("PDFとして保存…")};
    // Declining here, or giving no path below, ends the run before anything is printed and before
    // the printer's settings are touched.
    if (MessageService::Instance().Show(request, this) != MsgResult::Ok)
        return;
    const ExportFileKind kind{QStringLiteral("PDFとして保存"), QStringLiteral("PDF Files(*.pdf) | *.pdf ||"),
                              QStringLiteral("pdf")};
    const std::optional<QString> path = AskExportPath(kind, QStringLiteral("宛名面"), this);
    if (!path)
        return;
    // m_printer belongs to the caller, so its output settings are kept and put back once print
    // returns. A failure message that names the output file must therefore be built inside print,
    // as PrintOnPrinter does.
    const QPrinter::OutputFormat format = m_printer.outputFormat();
    const QString file = m_printer.outputFileName();
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setOutputFileName(*path);
    print();
    // The format is restored last because setting a file name can itself change the format.
    m_printer.setOutputFileName(file);
    m_printer.setOutputFormat(format);
}

void AddressPrintRunDialog::PrintOnPrinter()
{
    // The box counts from 1 and the cards from 0: a start at 4 gives first = 3.
    const int first = m_start->value() - 1;
    const AddressSender* sender = m_sender ? &*m_sender : nullptr;
    if (m_picture) {
        const FirstSide start = m_firstSide->currentIndex() == 0 ? FirstSide::PictureSide : FirstSide::AddressSide;
        const BothSidesReport report =
            PrintBothSides(m_printer, *m_picture, m_selection.cards, first, start, m_settings, sender, this);
        // Stopped at the tray: the picture sides are done, the run goes on with the address sides.
        if (report.endedOn == FirstSide::PictureSide) {
            // The start side moves on only when every picture side is done: with 10 cards and
            // first = 3 that takes 7 pictures. The next run then does not print them again. No
            // address side was printed, so nothing is marked as sent.
            const int cards = static_cast<int>(m_selection.cards.size());
            if (report.address.end == PageRunEnd::Cancelled && report.picturesPrinted == cards - first)
                m_firstSide->setCurrentIndex(1);
            return;
        }
        // A finished run sets the box back to the picture side for the next one. After a cancel or
        // failure among the address sides the pictures are already there, so a new start goes on
        // with the addresses.
        m_firstSide->setCurrentIndex(report.address.end == PageRunEnd::Finished ? 0 : 1);
        if (report.address.end != PageRunEnd::Failed)
            FinishAddressRun(first, report.address);
        return;
    }
    const PrintRunReport report = PrintAddressRun(m_printer, m_selection.cards, first, m_settings, sender, this);
    // A failed run leaves the start position alone and asks for no confirmation, so no card is
    // marked. An empty fileFailure means the text comes from the printer's state instead.
    if (report.end == PageRunEnd::Failed) {
        const QString failure = report.fileFailure.empty()
                                    ? PrintFailedText(m_printer)
                                    : QStringLiteral("ファイル %1 に書き込めませんでした。\n%2")
                                          .arg(m_printer.outputFileName(), QString::fromStdString(report.fileFailure));
        ShowMessage(failure, kCaption, MsgIcon::Error, MsgButtons::Ok, this);
        return;
    }
    FinishAddressRun(first, report);
}

// first must index the m_selection.cards that were printed, so the selection may not be rebuilt
// before the printed range is copied. With first = 3 and 2 cards printed, the copy holds cards 4
// and 5 and the start moves to 6. After the last card of 10 the start stays at 10, held by the
// box's maximum.
void AddressPrintRunDialog::FinishAddressRun(int first, const PrintRunReport& report)
{
    const auto from = m_selection.cards.begin() + first;
    const std::vector<Contact> printed(from, from + report.printed);
    // A cancelled run resumes after the last card printed.
    m_start->setValue(std::min(first + report.printed + 1, m_start->maximum()));
    const std::vector<Contact> confirmed = AskWhichCameOutRight(printed);
    if (confirmed.empty())
        return;
    const RunChoice choice = Choice();
    const StoreStatus status = MarkSent(m_store, confirmed, choice.year, choice.kind);
    if (!status.Ok()) {
        ShowMessage(
            QStringLiteral("送付済みの印を住所録に書き込めませんでした: %1").arg(QString::fromStdString(status.detail)),
            kCaption, MsgIcon::Error, MsgButtons::Ok, this);
        return;
    }
    // m_book is the dialog's own copy, so it needs the same marks as the store; otherwise Refresh
    // would go on treating these contacts as not yet sent.
    for (const Contact& contact : confirmed) {
        for (Contact& entry : m_book) {
            if (entry.id == contact.id)
                entry = MarkedSent(entry, choice.year, choice.kind);
        }
    }
    Refresh();
}

// All cards start ticked, so the user only has to untick the misprints. Row n of the list is
// printed[n], which is how ticks are turned back into contacts.
std::vector<Contact> AddressPrintRunDialog::AskWhichCameOutRight(const std::vector<Contact>& printed)
{
    QDialog ask(this);
    ask.setObjectName(QStringLiteral("confirmPrinted"));
    ask.setWindowTitle(kCaption);
    auto* list = new QListWidget(&ask);
    list->setObjectName(QStringLiteral("printedCards"));
    for (const Contact& contact : printed)
        CheckItem(ContactLabel(contact), true, list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
    connect(buttons, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
    auto* layout = new QVBoxLayout(&ask);
    layout->addWidget(new QLabel(QStringLiteral("%1枚印刷しました。正しく印刷できた宛名に印を付けてください。\n"
                                                "印を付けた宛名を送付済みにします。")
                                     .arg(printed.size()),
                                 &ask));
    layout->addWidget(list);
    layout->addWidget(buttons);
    std::vector<Contact> confirmed;
    // Cancelling returns the empty list, which FinishAddressRun takes as nothing to mark.
    if (ask.exec() != QDialog::Accepted)
        return confirmed;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() == Qt::Checked)
            confirmed.push_back(printed[static_cast<size_t>(row)]);
    }
    return confirmed;
}
