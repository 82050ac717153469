// The address book window's side of the book: opening it (read-only when it may not be
// written), saying what state it is in, and bringing it back from a backup, the latest one
// offered when the book is found damaged.
#include "addressui/AddressBookWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QUndoStack>

#include "address/BookHolder.h"
#include "addressui/BackupRestoreDialog.h"
#include "addressui/ContactForm.h"
#include "addressui/SyncBar.h"
#include "platform/AddressMessages.h"
#include "platform/MessageService.h"

void AddressBookWindow::OpenStore()
{
    StoreStatus status;
    // The window is where a first start makes the user's book.
    m_store = AddressStore::Open(m_bookPath, BookAccess::CreateIfMissing, status);
    ShowBookState();
    if (!m_store) {
        if (status.error == StoreError::Damaged)
            OfferLatestBackup(status);
        else
            Warn(StoreErrorText(status));
        return;
    }
    Reload(0);
}

void AddressBookWindow::ShowBookState()
{
    const bool readOnly = m_store && m_store->ReadOnly();
    for (const char* name : {"new", "delete", "import", "save", "restoreBackup"})
        if (auto* button = findChild<QPushButton*>(QLatin1String(name)))
            button->setEnabled(m_store && !readOnly);
    m_form->setEnabled(m_store && !readOnly);
    m_table->setEnabled(m_store != nullptr);
    m_syncBar->SetStore(m_store.get());
    // Restoring needs no sound book: it is how a damaged one is brought back.
    if (auto* restore = findChild<QPushButton*>(QStringLiteral("restoreBackup")))
        restore->setEnabled(!readOnly);
    const QString file = QString::fromStdString(m_bookPath.string());
    QString state;
    if (!m_store)
        state = QStringLiteral("住所録 %1 を開けませんでした。").arg(file);
    else if (readOnly)
        state = QStringLiteral("読み取り専用で開いています（%1 は変更できません）。").arg(file);
    else if (m_store->Created())
        state = QStringLiteral("新しい住所録を作りました: %1").arg(file);
    m_bookState->setText(state);
    m_bookState->setVisible(!state.isEmpty());
    setWindowTitle(readOnly ? QStringLiteral("%1（読み取り専用）").arg(QString::fromUtf8(kCaption))
                            : QString::fromUtf8(kCaption));
}

QString AddressBookWindow::StatusText(const StoreStatus& status) const
{
    if (status.error == StoreError::Busy)
        return BookHolderText(status, FindBookHolder(m_bookPath));
    return StoreErrorText(status);
}

void AddressBookWindow::OfferLatestBackup(const StoreStatus& status)
{
    const std::vector<BookBackup> backups = BackupsOf(m_bookPath);
    if (backups.empty()) {
        Warn(StoreErrorText(status) + '\n' + LatestBackupText(backups));
        return;
    }
    const QString question =
        StoreErrorText(status) +
        QStringLiteral("\n\n%1 のバックアップから戻しますか？").arg(QString::fromStdString(backups.front().day));
    if (MessageService::Instance().Show({question, QString::fromUtf8(kCaption), MsgIcon::Warning, MsgButtons::YesNo},
                                        this) == MsgResult::Yes)
        RestoreBackup(backups.front().path);
}

bool AddressBookWindow::RestoreBackup(const std::filesystem::path& backup)
{
    m_formDirty = false;
    StoreStatus status;
    if (m_store) {
        status = m_store->RestoreBackup(backup);
    } else {
        status = ReplaceDamagedBook(m_bookPath, backup);
        if (status.Ok()) {
            OpenStore();
            return m_store != nullptr;
        }
    }
    // The steps recorded before belong to the book as it was.
    m_undo->clear();
    if (m_store)
        Reload(0);
    if (!status.Ok()) {
        Warn(StoreErrorText(status));
        return false;
    }
    return true;
}

void AddressBookWindow::AskRestoreBackup()
{
    const std::vector<BookBackup> backups = BackupsOf(m_bookPath);
    if (backups.empty()) {
        Warn(LatestBackupText(backups));
        return;
    }
    if (!MayLeaveEdit())
        return;
    if (const std::optional<std::filesystem::path> chosen = m_chooseBackup(backups))
        RestoreBackup(*chosen);
}
