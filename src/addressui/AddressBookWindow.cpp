/*
 * Shows the address book as a filtered table beside an edit form and carries out the commands on
 * it. Adding, editing and deleting go onto the undo stack as commands, whose callback,
 * OnStoreChanged, notes the result and reloads table and form from the store; an import writes
 * first and records its undo step afterwards. m_formDirty marks an edit not yet saved, and
 * MayLeaveEdit asks about it before actions such as undo, import or closing. m_selectingQuietly
 * lets code move the table's selection without refilling the form. The store may be absent, so
 * actions test m_store before using it.
 */
#include "addressui/AddressBookWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <utility>

#include "address/CardYear.h"
#include "addressui/AddressTableModel.h"
#include "addressui/BackupRestoreDialog.h"
#include "addressui/ContactCommands.h"
#include "addressui/ContactForm.h"
#include "addressui/ContactLeaveQuestion.h"
#include "addressui/ImportPreviewDialog.h"
#include "addressui/SyncBar.h"
#include "platform/AddressMessages.h"
#include "platform/MessageService.h"

namespace {

// The combo box shows these in this order and keeps the enum value as item data, so the rows can
// be reordered or reworded without changing what they select. The first one is what the window
// starts with.
constexpr std::pair<YearFilter, const char*> kYearFilters[] = {
    {YearFilter::All, "すべて"},
    {YearFilter::Mourning, "喪中"},
    {YearFilter::Sent, "送った"},
    {YearFilter::NotSent, "まだ送っていない"},
    {YearFilter::Received, "受け取った"},
    {YearFilter::NeedsReply, "返信が必要な人"},
    {YearFilter::SendKanchu, "寒中見舞いを送る人"},
};

QString FileName(const std::filesystem::path& path)
{
    return QString::fromStdString(path.filename().string());
}

}  // namespace

AddressBookWindow::AddressBookWindow(const std::filesystem::path& bookPath, QWidget* parent)
    : QWidget(parent), m_bookPath(bookPath)
{
    setWindowTitle(QString::fromUtf8(kCaption));
    m_undo = new QUndoStack(this);
    // ImportFile runs its preview through this function and goes on only when it returns true.
    m_runPreview = [](ImportPreviewDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    m_chooseBackup = [this](const std::vector<BookBackup>& backups) {
        BackupRestoreDialog dialog(backups, this);
        dialog.exec();
        return dialog.Chosen();
    };
    // The widgets have to exist before a book can be loaded into them.
    BuildLayout();
    OpenStore();
}

// True when the form's content may be replaced. Without a store, or with a read-only one, an edit
// could not be saved, so no question is asked.
bool AddressBookWindow::MayLeaveEdit()
{
    if (!m_formDirty || !m_store || m_store->ReadOnly())
        return true;
    switch (AskLeaveEditedContact(this)) {
    // A save that fails sets m_formDirty again in SaveForm, so the answer is then false and the
    // edit stays in the form.
    case LeaveChoice::Save: SaveForm(); return !m_formDirty;
    // Only the flag is cleared here; the form still shows the edit until the caller fills it anew.
    case LeaveChoice::Discard: m_formDirty = false; return true;
    case LeaveChoice::Stay: return false;
    }
    return false;
}

void AddressBookWindow::closeEvent(QCloseEvent* event)
{
    if (!MayLeaveEdit()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// The stack is a child object, which the base class destructor would delete only after this
// class's own members are gone.
AddressBookWindow::~AddressBookWindow()
{
    // The commands refer to the store; they go before it.
    m_undo->clear();
}

void AddressBookWindow::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* commands = new QHBoxLayout;
    // commands is captured by reference: once it points to the ledger row further down, the same
    // helper puts its buttons there.
    auto addButton = [this, &commands](const char* text, const char* name, auto slot) {
        auto* button = new QPushButton(QString::fromUtf8(text), this);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, slot);
        commands->addWidget(button);
        return button;
    };
    addButton("新規", "new", [this] { NewContact(); });
    addButton("削除", "delete", [this] { DeleteSelected(); });
    // Going back or forward shows the book again, so an edit in the form is asked about first.
    auto* undo = addButton("元に戻す", "undo", [this] {
        if (MayLeaveEdit())
            m_undo->undo();
    });
    auto* redo = addButton("やり直し", "redo", [this] {
        if (MayLeaveEdit())
            m_undo->redo();
    });
    connect(m_undo, &QUndoStack::canUndoChanged, undo, &QPushButton::setEnabled);
    connect(m_undo, &QUndoStack::canRedoChanged, redo, &QPushButton::setEnabled);
    // canUndoChanged and canRedoChanged report changes only, so the state for the empty stack is
    // set by hand.
    undo->setEnabled(false);
    redo->setEnabled(false);
    addButton("読み込み...", "import", [this] { AskImport(); });
    addButton("書き出し...", "export", [this] { AskExport(); });
    addButton("郵便番号データ...", "postalImport", [this] { AskPostalImport(); });
    addButton("バックアップから戻す…", "restoreBackup", [this] { AskRestoreBackup(); });
    commands->addStretch();
    layout->addLayout(commands);

    // The year's ledger has its own row, so that each row fits a small screen.
    auto* ledger = new QHBoxLayout;
    commands = ledger;
    addButton("受け取った年賀状を記録...", "recordReceived", [this] { OpenReceivedCards(); });
    addButton("重複の候補...", "findDuplicates", [this] { OpenDuplicates(); });
    auto* printList = addButton("この一覧の宛名面を印刷...", "printList", [this] {
        // The filter and year widgets are created further down; they are read only when the button
        // is clicked.
        emit PrintListRequested(static_cast<YearFilter>(m_yearFilter->currentData().toInt()), m_year->value());
    });
    printList->setToolTip(QStringLiteral("「返信が必要な人」や「寒中見舞いを送る人」の宛名面を印刷します"));
    ledger->addStretch();
    layout->addLayout(ledger);

    m_syncBar = new SyncBar(this);
    m_syncBar->setObjectName(QStringLiteral("syncBar"));
    m_syncBar->SetMayStart([this] { return MayLeaveEdit(); });
    // The steps recorded before belong to the book as it was before the sync.
    connect(m_syncBar, &SyncBar::Synced, this, [this] {
        m_undo->clear();
        Reload(0);
        emit BookChanged();
    });
    layout->addWidget(m_syncBar);

    auto* filters = new QHBoxLayout;
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(QStringLiteral("検索 (氏名、フリガナ、住所、会社、メモ...)"));
    m_search->setClearButtonEnabled(true);
    filters->addWidget(m_search, 1);
    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("groupFilter"));
    filters->addWidget(m_group);
    m_yearFilter = new QComboBox(this);
    m_yearFilter->setObjectName(QStringLiteral("yearFilter"));
    for (const auto& [filter, text] : kYearFilters)
        m_yearFilter->addItem(QString::fromUtf8(text), static_cast<int>(filter));
    filters->addWidget(m_yearFilter);
    m_year = new QSpinBox(this);
    m_year->setObjectName(QStringLiteral("year"));
    m_year->setRange(1900, 2200);
    m_year->setValue(CurrentCardYear());
    m_year->setSuffix(QStringLiteral("年"));
    filters->addWidget(m_year);
    layout->addLayout(filters);
    // Connected after the filters have their first values. Adding the first item to a combo box
    // changes its index, and ApplyFilter would then use m_model before it is created.
    connect(m_search, &QLineEdit::textChanged, this, &AddressBookWindow::ApplyFilter);
    connect(m_group, &QComboBox::currentIndexChanged, this, &AddressBookWindow::ApplyFilter);
    connect(m_yearFilter, &QComboBox::currentIndexChanged, this, &AddressBookWindow::ApplyFilter);
    connect(m_year, &QSpinBox::valueChanged, this, &AddressBookWindow::ApplyFilter);

    auto* splitter = new QSplitter(this);
    m_model = new AddressTableModel(this);
    m_table = new QTableView(splitter);
    m_table->setObjectName(QStringLiteral("contacts"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Contacts are changed in the form alone, so that each edit passes through SaveForm and the
    // undo stack.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(AddressTableModel::ReadingColumn, Qt::AscendingOrder);
    m_table->verticalHeader()->hide();
    // Has to follow setModel, which gives the view a new selection model.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AddressBookWindow::OnCurrentRowChanged);

    // The form scrolls on a small screen; the save button below it stays in sight.
    auto* side = new QWidget(splitter);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(side);
    scroll->setObjectName(QStringLiteral("formScroll"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Created without a parent, because setWidget below hands it to the scroll area.
    m_form = new ContactForm;
    m_form->SetPostalLookup([this](const std::string& code) { return LookupPostal(code); });
    scroll->setWidget(m_form);
    sideLayout->addWidget(scroll, 1);
    auto* save = new QPushButton(QStringLiteral("この内容で保存"), side);
    save->setObjectName(QStringLiteral("save"));
    sideLayout->addWidget(save);
    connect(save, &QPushButton::clicked, this, &AddressBookWindow::SaveForm);
    // Code that fills the form clears m_formDirty afterwards, not before, so that a Changed signal
    // raised by the filling does not count as an edit.
    connect(m_form, &ContactForm::Changed, this, [this] { m_formDirty = true; });
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);
    m_bookState = new QLabel(this);
    m_bookState->setObjectName(QStringLiteral("bookState"));
    m_bookState->setWordWrap(true);
    layout->addWidget(m_bookState);
    // Gives the model its first filter. The group list is still empty, its index is -1, and so no
    // group is asked for.
    ApplyFilter();
}

void AddressBookWindow::Warn(const QString& text)
{
    MessageService::Instance().Show({text, QString::fromUtf8(kCaption), MsgIcon::Warning, MsgButtons::Ok}, this);
}

// Reads the contacts and groups again, then selects the contact focus. With 0, or with a contact
// that has no row, the form is emptied instead, so an edit in it must be settled before the call.
// m_store must be set.
void AddressBookWindow::Reload(ContactId focus)
{
    std::vector<Contact> contacts;
    if (const StoreStatus status = m_store->ReadAll(contacts); !status.Ok())
        Warn(StoreErrorText(status));
    m_model->SetContacts(std::move(contacts));

    std::vector<std::string> groups;
    m_store->ReadGroups(groups);
    // Entry 0 stands for all groups, so only a later entry is remembered, by its text, since its
    // position may change.
    const QString current = m_group->currentIndex() > 0 ? m_group->currentText() : QString();
    // Keeps the clearing and refilling from calling ApplyFilter with a half-built list.
    const QSignalBlocker blocker(m_group);
    m_group->clear();
    m_group->addItem(QStringLiteral("すべてのグループ"));
    for (const std::string& group : groups)
        m_group->addItem(QString::fromStdString(group));
    // findText returns -1 when nothing matches, which becomes entry 0.
    m_group->setCurrentIndex(std::max(0, m_group->findText(current)));

    ShowBookInLedger();

    const int row = focus ? m_model->RowOf(focus) : -1;
    if (row >= 0) {
        // Moving the current row brings up OnCurrentRowChanged, which fills the form.
        m_table->selectRow(row);
    } else {
        m_form->SetContact({});
        m_formDirty = false;
    }
    emit BookChanged();
}

void AddressBookWindow::ApplyFilter()
{
    ContactFilter filter;
    filter.query = m_search->text().toStdString();
    filter.group = m_group->currentIndex() > 0 ? m_group->currentText().toStdString() : std::string();
    filter.yearFilter = static_cast<YearFilter>(m_yearFilter->currentData().toInt());
    filter.year = m_year->value();
    m_model->SetFilter(filter);
}

void AddressBookWindow::ShowSelected()
{
    // The view sits directly on m_model, so its row needs no mapping. Without a current row this
    // is -1 and the form is left as it is.
    const int row = m_table->currentIndex().row();
    if (row < 0 || row >= m_model->rowCount())
        return;
    const Contact& contact = m_model->ContactAt(row);
    m_form->SetContact(contact);
    m_formDirty = false;
}

void AddressBookWindow::OnCurrentRowChanged(const QModelIndex& current)
{
    // The code that set the flag looks after the form itself.
    if (m_selectingQuietly)
        return;
    if (!m_formDirty || !m_store) {
        ShowSelected();
        return;
    }
    // Asked once the click that moved the row is over, so that キャンセル can put the row back.
    const ContactId wanted =
        current.isValid() && current.row() < m_model->rowCount() ? m_model->ContactAt(current.row()).id : 0;
    // Contacts are remembered by id, not by row, because saving the edit reloads the table and can
    // move rows before the wanted one is selected.
    const ContactId edited = m_form->Edited().id;
    // The queued call runs from the event loop, and Qt drops it if this window is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, wanted, edited] { LeaveEditFor(wanted, edited); }, Qt::QueuedConnection);
}

void AddressBookWindow::LeaveEditFor(ContactId wanted, ContactId edited)
{
    // The edit may have been saved or discarded between the queuing and this call.
    if (!m_formDirty) {
        SelectContact(wanted);
        return;
    }
    if (!MayLeaveEdit()) {
        // Puts the row back without ShowSelected, which would overwrite the edit with the stored
        // contact. For a new contact edited is 0, and the table goes back to having no selection.
        m_selectingQuietly = true;
        SelectContact(edited);
        m_selectingQuietly = false;
        return;
    }
    SelectContact(wanted);
}

void AddressBookWindow::SelectContact(ContactId id)
{
    const int row = id ? m_model->RowOf(id) : -1;
    if (row < 0) {
        m_table->clearSelection();
        // clearSelection leaves the current index where it was, so that is reset separately.
        m_table->setCurrentIndex({});
    } else {
        m_table->selectRow(row);
    }
    // Called directly because selecting the row that is already current raises no signal. That is
    // the case after a click: the row has moved before the question is asked.
    if (!m_selectingQuietly)
        ShowSelected();
}

// Called with the result of each change to the store. The book is reloaded after a failure too, so
// that the table shows what the store holds and not what was attempted.
void AddressBookWindow::OnStoreChanged(const StoreStatus& status, ContactId focus)
{
    // SaveForm reads this right after pushing a command to learn whether the edit was stored.
    m_lastChange = status;
    if (status.error == StoreError::Damaged) {
        // A damaged book is handled by the offer of a backup, in place of the plain warning.
        Reload(focus);
        OfferLatestBackup(status);
        return;
    }
    if (!status.Ok())
        Warn(StatusText(status));
    Reload(focus);
}

void AddressBookWindow::NewContact()
{
    if (!MayLeaveEdit())
        return;
    // The row is dropped without going through OnCurrentRowChanged. The emptied form then has the
    // id 0, which SaveForm takes as a contact to add.
    m_selectingQuietly = true;
    m_table->clearSelection();
    m_table->setCurrentIndex({});
    m_selectingQuietly = false;
    m_form->SetContact({});
    m_formDirty = false;
}

void AddressBookWindow::SaveForm()
{
    if (!m_store || m_store->ReadOnly())
        return;
    const Contact edited = m_form->Edited();
    // Cleared before the push, because push runs the command at once and the reload that follows
    // selects a row; with the flag still set, that would ask about the very edit being saved.
    m_formDirty = false;
    auto changed = [this](const StoreStatus& status, ContactId focus) { OnStoreChanged(status, focus); };
    if (edited.id == 0) {
        // A new form in which nothing is filled in adds no contact.
        if (edited == Contact{})
            return;
        m_undo->push(new AddContactCommand(*m_store, edited, changed));
    } else {
        Contact before;
        // The old state is read from the store at this moment, so that undoing returns to what was
        // stored just before the edit. When it equals the form, no step is recorded.
        if (!m_store->Read(edited.id, before).Ok() || before == edited)
            return;
        m_undo->push(new EditContactCommand(*m_store, before, edited, changed));
    }
    // An edit that did not reach the book stays in the form, to be saved once it can be.
    if (!m_lastChange.Ok()) {
        // The reload during the push has replaced the form's content, so the edit is put back and
        // marked as unsaved again.
        m_form->SetContact(edited);
        m_formDirty = true;
    }
}

void AddressBookWindow::DeleteSelected()
{
    const int row = m_table->currentIndex().row();
    if (!m_store || row < 0 || row >= m_model->rowCount())
        return;
    // An edit of the contact goes with it, so the reload after the deletion must not ask about it.
    m_formDirty = false;
    // Copied, not referenced, because the reload replaces the contacts the model holds.
    const Contact contact = m_model->ContactAt(row);
    m_undo->push(new DeleteContactCommand(
        *m_store, contact, [this](const StoreStatus& status, ContactId focus) { OnStoreChanged(status, focus); }));
}

// Returns true only when the contacts went into the store; a cancelled preview, an unreadable file
// and a file without contacts all give false.
bool AddressBookWindow::ImportFile(const std::filesystem::path& path)
{
    if (!m_store || !MayLeaveEdit())
        return false;
    const QString name = FileName(path);
    AddressFileContent content = ReadAddressFile(path);
    if (content.error != FileError::None) {
        Warn(FileErrorText(name, content.error, content.detail));
        return false;
    }
    ImportPreviewDialog preview(name, content, this);
    if (!m_runPreview(preview))
        return false;
    std::vector<Contact> contacts = ContactsOf(content);
    QStringList problems;
    qsizetype notKept = 0;
    for (const ImportProblem& problem : content.problems) {
        problems << ImportProblemText(name, problem);
        // The comparison adds 1 for each problem of this kind and 0 for the others.
        notKept += problem.issue == ImportIssue::NotKept;
    }
    // Placed first so that it is still among the 20 lines shown when there are many problems.
    if (notKept > 0)
        problems.prepend(QStringLiteral("%1 件の項目を保存できませんでした").arg(notKept));
    if (contacts.empty()) {
        problems.prepend(QStringLiteral("%1 に読み込める連絡先がありません。").arg(name));
        Warn(problems.mid(0, 20).join('\n'));
        return false;
    }

    // The null button text leaves out the cancel button, so the import runs to its end once
    // started.
    QProgressDialog progress(QStringLiteral("%1 を読み込んでいます...").arg(name), QString(), 0,
                             static_cast<int>(contacts.size()), this);
    // setValue handles pending events while a modal dialog is up; the modality keeps the user from
    // changing the book in this window meanwhile.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    ImportCounts counts;
    ImportChanges changes;
    const StoreStatus status = RetriedWhenBusy([&] {
        return m_store->Import(
            contacts, preview.Policy(), counts,
            [&progress](size_t done, size_t) {
                // Updates at 0, 200, 400 and so on, since each one costs event handling.
                if (done % 200 == 0)
                    progress.setValue(static_cast<int>(done));
            },
            &changes);
    });
    progress.reset();
    if (!status.Ok()) {
        OnStoreChanged(status, 0);
        return false;
    }
    // The contacts are in the store already; the command receives the recorded changes so that
    // they can be undone. An import that neither added nor merged anything leaves no step.
    if (!changes.added.empty() || !changes.mergedAfter.empty())
        m_undo->push(new ImportContactsCommand(
            name, *m_store, std::move(changes),
            [this](const StoreStatus& changed, ContactId focus) { OnStoreChanged(changed, focus); }));
    Reload(0);
    const QString summary = ImportCountsText(counts, content.problems);
    if (problems.isEmpty())
        MessageService::Instance().Show({summary, QString::fromUtf8(kCaption), MsgIcon::Information, MsgButtons::Ok},
                                        this);
    else
        Warn(summary + QStringLiteral("\n\n") + problems.mid(0, 20).join('\n'));
    return true;
}

bool AddressBookWindow::ExportFile(const std::filesystem::path& path, ExportFormat format)
{
    if (!m_store)
        return false;
    // The file is written from the model, which an unsaved edit has not reached, so the form is
    // saved first, without a question.
    if (m_formDirty)
        SaveForm();
    const ExportResult result = WriteAddressFile(path, m_model->Contacts(), format);
    if (result.error != FileError::None) {
        Warn(ExportErrorText(FileName(path), result));
        return false;
    }
    return true;
}

// Opens the postal data on first use and keeps it open. After a failure m_postal stays null, so
// the next call tries again. The packaged data is refreshed only at the opening.
bool AddressBookWindow::EnsurePostal()
{
    if (!m_postal) {
        StoreStatus status;
        m_postal = PostalStore::Open(PostalStorePathFor(m_bookPath), status);
        if (!m_postal) {
            Warn(StoreErrorText(status));
            return false;
        }
        // Without the package the stored data (or an imported file) still answers.
        ImportProblems problems;
        m_postal->RefreshPackaged(m_dictionary, problems);
    }
    return true;
}

// The form calls this through the lookup set in BuildLayout. An empty list means either that the
// postal data could not be opened or that no town was found.
std::vector<std::string> AddressBookWindow::LookupPostal(const std::string& code)
{
    if (!EnsurePostal())
        return {};
    std::vector<std::string> towns;
    m_postal->Lookup(code, towns);
    return towns;
}

bool AddressBookWindow::ImportPostalFile(const std::filesystem::path& path)
{
    if (!EnsurePostal())
        return false;
    size_t count = 0;
    ImportProblems problems;
    const StoreStatus status = m_postal->ImportJapanPost(path, count, problems);
    if (!status.Ok()) {
        // NotFound here means that the file held no postal data, so it gets a message naming the
        // file instead of the general store error.
        Warn(status.error == StoreError::NotFound
                 ? QStringLiteral("%1 に郵便番号のデータがありません。").arg(FileName(path))
                 : StoreErrorText(status));
        return false;
    }
    return true;
}

void AddressBookWindow::AskImport()
{
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("住所録の読み込み"), QString(),
                                     QStringLiteral("住所録 (*.csv *.vcf *.vcard *.xml *.txt);;すべてのファイル (*)"));
    if (!file.isEmpty())
        ImportFile(file.toStdString());
}

void AddressBookWindow::AskExport()
{
    // The same strings serve as the dialog's entries and as the keys compared afterwards, so the
    // two cannot drift apart.
    const QString csvUtf8 = QStringLiteral("CSV UTF-8 (*.csv)");
    const QString csvSjis = QStringLiteral("CSV Shift-JIS 古い表計算ソフト用 (*.csv)");
    const QString vcard = QStringLiteral("vCard 4.0 (*.vcf)");
    const QString contactXml = QStringLiteral("ContactXML 1.1 (*.xml)");
    // Goes in as the entry first selected and comes back as the one the user chose.
    QString filter = csvUtf8;
    const QString file =
        QFileDialog::getSaveFileName(this, QStringLiteral("住所録の書き出し"), QString(),
                                     csvUtf8 + ";;" + csvSjis + ";;" + vcard + ";;" + contactXml, &filter);
    if (file.isEmpty())
        return;
    // The chosen entry decides the format, not the extension typed; both CSV entries share ".csv"
    // and could not be told apart by it. An entry that matches none of the three is written as
    // UTF-8 CSV.
    const ExportFormat format = filter == vcard        ? ExportFormat::Vcard
                                : filter == contactXml ? ExportFormat::ContactXml
                                : filter == csvSjis    ? ExportFormat::CsvCp932
                                                       : ExportFormat::CsvUtf8;
    ExportFile(file.toStdString(), format);
}

void AddressBookWindow::AskPostalImport()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("日本郵便の郵便番号データの読み込み"),
                                                      QString(), QStringLiteral("郵便番号データ (*.csv *.CSV)"));
    // The dialog returns an empty string when it is cancelled.
    if (!file.isEmpty())
        ImportPostalFile(file.toStdString());
}
