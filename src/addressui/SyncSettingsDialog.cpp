/*
 * Edits the sync settings, filling the fields from the book and writing them back in accept. The
 * address and user go to the store first and the password to the keyring after them, so a keyring
 * failure leaves usable settings behind. The dialog closes through QDialog::accept, reached just
 * when the checks and both store writes succeed.
 */
#include "addressui/SyncSettingsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "address/AddressStore.h"
#include "carddav/CardDavClient.h"
#include "carddav/CardDavMessages.h"
#include "carddav/CardDavSync.h"
#include "carddav/CardDavUrl.h"
#include "carddav/SyncPassword.h"
#include "platform/AddressMessages.h"
#include "platform/MessageService.h"

namespace {

// A failed read is not reported; value starts empty, so an unset key shows as an empty field.
QString Setting(AddressStore& store, const char* key)
{
    std::string value;
    store.ReadSyncSetting(key, value);
    return QString::fromStdString(value);
}

}  // namespace

SyncSettingsDialog::SyncSettingsDialog(AddressStore& store, QWidget* parent) : QDialog(parent), m_store(store)
{
    setWindowTitle(QStringLiteral("同期の設定"));
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(QStringLiteral("住所録を CardDAV サーバー（Nextcloud、Radicale、Baïkal、Fastmail、iCloud など）と"
                                  "同期します。パスワードはデスクトップのキーリングにだけ保存します。"),
                   this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    m_server = new QLineEdit(Setting(store, kSyncServerKey), this);
    m_server->setObjectName(QStringLiteral("syncServer"));
    m_server->setPlaceholderText(QStringLiteral("https://cloud.example.jp/remote.php/dav"));
    m_user = new QLineEdit(Setting(store, kSyncUserKey), this);
    m_user->setObjectName(QStringLiteral("syncUser"));
    // Starts empty even when a password is kept, and accept reads an empty field as "leave the
    // kept one alone".
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("syncPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText(QStringLiteral("変えないときは空のまま"));
    form->addRow(QStringLiteral("サーバー:"), m_server);
    form->addRow(QStringLiteral("ユーザー名:"), m_user);
    form->addRow(QStringLiteral("パスワード（アプリ パスワード）:"), m_password);
    layout->addLayout(form);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("syncProblem"));
    m_problem->setWordWrap(true);
    // Takes up no room until accept has a reason to show.
    m_problem->hide();
    layout->addWidget(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SyncSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SyncSettingsDialog::reject);
    layout->addWidget(buttons);
    resize(520, sizeHint().height());
}

// Each early return skips QDialog::accept, which keeps the dialog open with what the user typed.
void SyncSettingsDialog::accept()
{
    const QUrl server = ServerUrlFromText(m_server->text());
    const ServerUrlCheck check = CheckServerUrl(server);
    // The address is judged first: with both a bad address and an empty user name, the message is
    // about the address. A user name of blanks counts as empty.
    if (check != ServerUrlCheck::Ok || m_user->text().trimmed().isEmpty()) {
        m_problem->setText(
            check == ServerUrlCheck::Ok
                ? QStringLiteral("ユーザー名を入力してください。")
                : DavErrorText({check == ServerUrlCheck::PlainHttp ? DavError::PlainHttp : DavError::NotAUrl, 0,
                                m_server->text().trimmed()}));
        m_problem->show();
        return;
    }
    const QString user = m_user->text().trimmed();
    // A user name or password typed inside the address is cut off here, so that it does not end up
    // in the book.
    StoreStatus status = m_store.WriteSyncSetting(kSyncServerKey, server.toString(QUrl::RemoveUserInfo).toStdString());
    // The user is written only after the address went through, so status holds the first failure.
    if (status.Ok())
        status = m_store.WriteSyncSetting(kSyncUserKey, user.toStdString());
    if (!status.Ok()) {
        ShowMessage(StoreErrorText(status), windowTitle(), MsgIcon::Warning, MsgButtons::Ok, this);
        return;
    }
    if (!m_password->text().isEmpty()) {
        const KeyringResult kept = WriteKeyringPassword(server, user, m_password->text());
        // Cleared whether or not the keyring took it, so the field does not hold the password
        // while the message is open.
        m_password->clear();
        // Not a reason to stay open: the settings are already in the book, and a sync asks for a
        // password it cannot find.
        if (kept.status != KeyringStatus::Ok)
            ShowMessage(QStringLiteral("パスワードをキーリングに保存できませんでした（%1）。"
                                       "同期のたびにパスワードを尋ねます。")
                            .arg(kept.detail),
                        windowTitle(), MsgIcon::Information, MsgButtons::Ok, this);
    }
    QDialog::accept();
}
