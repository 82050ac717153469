/*
 * Lists the backups and reports the path of the one picked; restoring it is left to the caller. A
 * row number is all that links the list to m_backups, so both must keep the same order.
 */
#include "addressui/BackupRestoreDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

BackupRestoreDialog::BackupRestoreDialog(const std::vector<BookBackup>& backups, QWidget* parent)
    : QDialog(parent), m_backups(backups)
{
    setWindowTitle(QStringLiteral("バックアップから戻す"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("住所録を戻すバックアップを選んでください。"
                                                "今の住所録もバックアップとして残します。"),
                                 this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("backups"));
    for (const BookBackup& backup : m_backups)
        m_list->addItem(
            QStringLiteral("%1 のバックアップ（%2）")
                .arg(QString::fromStdString(backup.day), QString::fromStdString(backup.path.filename().string())));
    // The first backup is selected from the start, so OK works at once. With no backups the
    // current row stays -1.
    m_list->setCurrentRow(0);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("戻す"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

std::optional<std::filesystem::path> BackupRestoreDialog::Chosen() const
{
    const int row = m_list->currentRow();
    // A row is selected even before the user decides, so the row alone proves nothing: a dialog
    // cancelled or not yet run gives no path. The range check covers the -1 of an empty list.
    if (result() != QDialog::Accepted || row < 0 || row >= static_cast<int>(m_backups.size()))
        return std::nullopt;
    return m_backups[static_cast<size_t>(row)].path;
}
