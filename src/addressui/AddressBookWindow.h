#pragma once
// The 住所録 window: the book as a table sorted by reading, a search over every field as one
// types, filters by group and by year, the edit form, and the commands new, delete (undoable),
// import and export (an import is one undoable step), 「バックアップから戻す…」, and the year's ledger
// (received cards recorded by typing, the print run of a list of the year), and two-way sync with
// a CardDAV server (SyncBar). An edited contact is never left without asking; a read-only book
// is shown read-only; a damaged one is not written, and its latest backup is offered.

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "address/AddressFile.h"
#include "address/AddressStore.h"
#include "address/BookBackups.h"
#include "address/ContactSearch.h"
#include "address/PostalStore.h"

class AddressTableModel;
class ContactForm;
class ImportPreviewDialog;
class QCloseEvent;
class DuplicatesDialog;
class ReceivedCardsDialog;
class SyncBar;
class QComboBox;
class QLabel;
class QModelIndex;
class QLineEdit;
class QSpinBox;
class QTableView;
class QUndoStack;

class AddressBookWindow : public QWidget {
    Q_OBJECT
public:
    explicit AddressBookWindow(const std::filesystem::path& bookPath, QWidget* parent = nullptr);
    ~AddressBookWindow() override;

    bool IsOpen() const { return m_store != nullptr; }
    QUndoStack* UndoStack() const { return m_undo; }
    AddressTableModel* Model() const { return m_model; }
    ContactForm* Form() const { return m_form; }
    QTableView* Table() const { return m_table; }
    // 「今すぐ同期」 and the last sync's state.
    SyncBar* Sync() const { return m_syncBar; }

    // Runs the import preview; the desktop shows it modally, tests answer it themselves.
    using PreviewRunner = std::function<bool(ImportPreviewDialog& dialog)>;
    void SetPreviewRunner(PreviewRunner runner) { m_runPreview = std::move(runner); }
    // Chooses the backup to restore from; the desktop shows BackupRestoreDialog.
    using BackupChooser = std::function<std::optional<std::filesystem::path>(const std::vector<BookBackup>&)>;
    void SetBackupChooser(BackupChooser chooser) { m_chooseBackup = std::move(chooser); }
    // The packaged postal dictionary to read (tests give the repository's excerpt).
    void SetPostalDictionary(const std::filesystem::path& path) { m_dictionary = path; }

    void NewContact();
    // Stores what the form shows: a new contact or the changes to the selected one.
    void SaveForm();
    void DeleteSelected();
    bool ImportFile(const std::filesystem::path& path);
    bool ExportFile(const std::filesystem::path& path, ExportFormat format);
    bool ImportPostalFile(const std::filesystem::path& path);
    // 「受け取った年賀状を記録」, opened once and brought forward after.
    ReceivedCardsDialog* OpenReceivedCards();
    // Marks a card of the kind as received from the contact in the year (one undo step); the
    // words say what was done.
    QString MarkReceived(ContactId id, int year, CardKind kind);
    // A new contact in the form, filled with what is known, to be completed and saved.
    void NewContactFrom(const Contact& prefilled);
    // 「重複の候補」, opened once and brought forward after.
    DuplicatesDialog* OpenDuplicates();
    // Makes two contacts one (one undo step), the fields named taking the other's value.
    void MergeDuplicates(ContactId kept, ContactId other, const std::set<std::string>& fromOther);
    // Asks 「変更を保存しますか？」 when the form holds an edit; false when the user stays.
    bool MayLeaveEdit();
    // Puts the backup in place of the book (after asking), the book as it was kept.
    bool RestoreBackup(const std::filesystem::path& backup);
    void AskRestoreBackup();

protected:
    void closeEvent(QCloseEvent* event) override;

signals:
    // The book was read again after a change made here (an edit, undo or redo, an import), so
    // that other windows showing it can read it again too.
    void BookChanged();
    // The user asked to print the address sides of a list of the year (返信が必要な人 ...).
    void PrintListRequested(YearFilter list, int year);

private:
    static constexpr const char* kCaption = "住所録";

    void BuildLayout();
    void Reload(ContactId focus);
    void ApplyFilter();
    // The received-cards dialog, when open, searches the book as it is now.
    void ShowBookInLedger();
    void ShowSelected();
    void OnCurrentRowChanged(const QModelIndex& current);
    void LeaveEditFor(ContactId wanted, ContactId edited);
    void SelectContact(ContactId id);
    void OpenStore();
    void ShowBookState();
    void OfferLatestBackup(const StoreStatus& status);
    QString StatusText(const StoreStatus& status) const;
    void OnStoreChanged(const StoreStatus& status, ContactId focus);
    void Warn(const QString& text);
    bool EnsurePostal();
    std::vector<std::string> LookupPostal(const std::string& code);
    void AskImport();
    void AskExport();
    void AskPostalImport();

    std::filesystem::path m_bookPath;
    std::filesystem::path m_dictionary = kPackagedPostalDictionary;
    std::unique_ptr<AddressStore> m_store;
    std::unique_ptr<PostalStore> m_postal;
    AddressTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    ContactForm* m_form = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_group = nullptr;
    QComboBox* m_yearFilter = nullptr;
    QSpinBox* m_year = nullptr;
    QUndoStack* m_undo = nullptr;
    QLabel* m_bookState = nullptr;
    ReceivedCardsDialog* m_received = nullptr;
    DuplicatesDialog* m_duplicates = nullptr;
    SyncBar* m_syncBar = nullptr;
    bool m_formDirty = false;
    StoreStatus m_lastChange;  // the outcome of the last change, done or undone
    bool m_selectingQuietly = false;
    PreviewRunner m_runPreview;
    BackupChooser m_chooseBackup;
};
