#pragma once
// 「バックアップから戻す」: the book's daily backups, newest first, one to choose.

#include <QDialog>

#include <filesystem>
#include <optional>
#include <vector>

#include "address/BookBackups.h"

class QListWidget;

class BackupRestoreDialog : public QDialog {
    Q_OBJECT
public:
    BackupRestoreDialog(const std::vector<BookBackup>& backups, QWidget* parent = nullptr);

    // The backup chosen, once the dialog was accepted.
    std::optional<std::filesystem::path> Chosen() const;

private:
    std::vector<BookBackup> m_backups;
    QListWidget* m_list = nullptr;
};
