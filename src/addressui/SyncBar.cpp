/*
 * Builds the address book's sync row and runs a sync from it. SetStore decides whether the buttons
 * work, and ShowState writes the label from settings and conflicts kept in the book, so the row
 * holds no sync result of its own. SyncNow goes from the permission callback through settings and
 * password to RunCardDavSync, then refreshes the label and emits Synced.
 */
#include "addressui/SyncBar.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>

#include "address/AddressStore.h"
#include "addressui/SyncSettingsDialog.h"
#include "carddav/CardDavMessages.h"
#include "carddav/CardDavUrl.h"
#include "carddav/SyncPassword.h"
#include "platform/MessageService.h"

namespace {

const QString kCaption = QStringLiteral("住所録の同期");

// The read's status is not looked at: value starts empty, and callers take an empty string as "not
// set".
QString Setting(AddressStore& store, const char* key)
{
    std::string value;
    store.ReadSyncSetting(key, value);
    return QString::fromStdString(value);
}

// An empty password confirmed with OK comes back as an empty string, while a cancelled box gives
// nullopt; SyncNow stops just for the latter.
std::optional<QString> AskPassword(QWidget* parent, const QString& user)
{
    bool ok = false;
    const QString password = QInputDialog::getText(parent, kCaption, QStringLiteral("%1 のパスワード:").arg(user),
                                                   QLineEdit::Password, {}, &ok);
    return ok ? std::optional<QString>(password) : std::nullopt;
}

}  // namespace

SyncBar::SyncBar(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_sync = new QPushButton(QStringLiteral("今すぐ同期"), this);
    m_sync->setObjectName(QStringLiteral("syncNow"));
    m_settings = new QPushButton(QStringLiteral("同期の設定..."), this);
    m_settings->setObjectName(QStringLiteral("syncSettings"));
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("syncState"));
    m_state->setWordWrap(true);
    m_state->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_sync);
    layout->addWidget(m_settings);
    layout->addWidget(m_state, 1);
    connect(m_sync, &QPushButton::clicked, this, [this] { SyncNow(); });
    connect(m_settings, &QPushButton::clicked, this, &SyncBar::OpenSettings);
    m_askPassword = [this](const QString& user) { return AskPassword(this, user); };
    // Comes last because SetStore uses the buttons and the label made above; with no book yet it
    // turns both buttons off.
    SetStore(nullptr);
}

void SyncBar::SetStore(AddressStore* store)
{
    m_store = store;
    // A read-only book turns off the settings too, since the dialog writes them into the book
    // itself.
    const bool usable = store && !store->ReadOnly();
    m_sync->setEnabled(usable);
    m_settings->setEnabled(usable);
    ShowState();
}

void SyncBar::ShowState()
{
    if (!m_store) {
        m_state->clear();
        return;
    }
    const QString when = Setting(*m_store, kSyncLastTimeKey);
    if (when.isEmpty()) {
        m_state->setText(Setting(*m_store, kSyncServerKey).isEmpty()
                             ? QStringLiteral("同期していません（「同期の設定」でサーバーを設定できます）")
                             : QStringLiteral("まだ同期していません"));
        return;
    }
    // The time is stored as ISO text and turned into the user's local time for display.
    const QDateTime time = QDateTime::fromString(when, Qt::ISODate).toLocalTime();
    QString text = QStringLiteral("前回の同期: %1 %2")
                       .arg(time.toString(QStringLiteral("yyyy年M月d日 H:mm")), Setting(*m_store, kSyncLastResultKey));
    std::vector<SyncConflict> conflicts;
    // If the conflicts cannot be read, the label still shows the last sync without the line about
    // them.
    if (m_store->ReadSyncConflicts(conflicts).Ok() && !conflicts.empty()) {
        QStringList names;
        for (const SyncConflict& conflict : conflicts)
            names << QString::fromStdString(conflict.name);
        text += QStringLiteral("\n「競合」で二人になっている連絡先: %1（「重複の候補...」で一つにまとめてください）")
                    .arg(names.join(QStringLiteral("、")));
    }
    m_state->setText(text);
}

void SyncBar::OpenSettings()
{
    if (!m_store)
        return;
    SyncSettingsDialog dialog(*m_store, this);
    dialog.exec();
    ShowState();
}

std::optional<QString> SyncBar::Password(const QUrl& server, const QString& user)
{
    // The order counts: the environment wins over the keyring, and any keyring status but Ok falls
    // through to asking the user.
    if (std::optional<QString> given = PasswordFromEnvironment())
        return given;
    QString password;
    if (ReadKeyringPassword(server, user, password).status == KeyringStatus::Ok)
        return password;
    return m_askPassword ? m_askPassword(user) : std::nullopt;
}

std::optional<SyncReport> SyncBar::SyncNow()
{
    // The callback is not asked when there is no book, and an unset callback counts as consent.
    if (!m_store || (m_mayStart && !m_mayStart()))
        return std::nullopt;
    if (Setting(*m_store, kSyncServerKey).isEmpty() || Setting(*m_store, kSyncUserKey).isEmpty()) {
        OpenSettings();
        // Read again from the book, because that is where the dialog puts what was entered; after
        // Cancel it is still empty and the sync does not start.
        if (Setting(*m_store, kSyncServerKey).isEmpty())
            return std::nullopt;
    }
    const QUrl server(Setting(*m_store, kSyncServerKey));
    const QString user = Setting(*m_store, kSyncUserKey);
    const std::optional<QString> password = Password(server, user);
    if (!password)
        return std::nullopt;

    // The range 0 to 0 shows a busy bar until the first callback brings a total. The dialog
    // appears only for work that lasts about half a second or more.
    QProgressDialog progress(QStringLiteral("サーバーと同期しています..."), QStringLiteral("中止"), 0, 0, this);
    progress.setWindowTitle(kCaption);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // The modal progress dialog handles events inside setValue, so the button is off to keep a
    // second sync from starting within this one.
    m_sync->setEnabled(false);
    const SyncReport report = RunCardDavSync(*m_store, server, user, *password, [&progress](size_t done, size_t total) {
        progress.setMaximum(static_cast<int>(total));
        progress.setValue(static_cast<int>(done));
        return !progress.wasCanceled();
    });
    progress.reset();
    m_sync->setEnabled(true);
    ShowState();
    // Sent before the warning, so the window rereads the book without waiting for the user to
    // close the message. A sync the user stopped gets no warning.
    emit Synced();
    if (!report.Ok() && !report.cancelled)
        ShowMessage(SyncSummaryText(report), kCaption, MsgIcon::Warning, MsgButtons::Ok, this);
    return report;
}
