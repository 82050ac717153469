#pragma once
// 「同期の設定」: the CardDAV server's address, the user name and the password (or app password)
// of the book's two-way sync. The address and the user are kept in the book; the password
// goes only to the desktop's secret service. Plain http is refused unless the server is on
// this machine.

#include <QDialog>

class AddressStore;
class QLineEdit;
class QLabel;

class SyncSettingsDialog : public QDialog {
    Q_OBJECT
public:
    SyncSettingsDialog(AddressStore& store, QWidget* parent = nullptr);

    // Checks the address, keeps the settings and the password; stays open with the reason
    // shown when the address is refused.
    void accept() override;

private:
    AddressStore& m_store;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QLabel* m_problem = nullptr;
};
