#pragma once
// The address book window's row for the two-way sync: 「今すぐ同期」, 「同期の設定...」 and when
// the book last synced with what result. A sync shows its progress and may be stopped; the
// password comes from HAGIRO_CARDDAV_PASSWORD, the secret service, or else is asked for.

#include <QWidget>
#include <functional>
#include <optional>

#include "carddav/CardDavSync.h"

class AddressStore;
class QLabel;
class QPushButton;

class SyncBar : public QWidget {
    Q_OBJECT
public:
    explicit SyncBar(QWidget* parent = nullptr);

    // The book to sync; null while there is none (the buttons are then off).
    void SetStore(AddressStore* store);
    // Asked before a sync starts (an edit in the form is saved or kept first); false stops it.
    void SetMayStart(std::function<bool()> mayStart) { m_mayStart = std::move(mayStart); }
    // Asked for the password when neither the variable nor the secret service gives one.
    using PasswordAsker = std::function<std::optional<QString>(const QString& user)>;
    void SetPasswordAsker(PasswordAsker asker) { m_askPassword = std::move(asker); }

    // 「今すぐ同期」; the report, or nullopt when the sync did not start.
    std::optional<SyncReport> SyncNow();
    void OpenSettings();
    // The last sync's time and result as the book keeps them.
    void ShowState();

signals:
    // A sync ran (whether or not it changed the book): the window reads the book again.
    void Synced();

private:
    std::optional<QString> Password(const QUrl& server, const QString& user);

    AddressStore* m_store = nullptr;
    QPushButton* m_sync = nullptr;
    QPushButton* m_settings = nullptr;
    QLabel* m_state = nullptr;
    std::function<bool()> m_mayStart;
    PasswordAsker m_askPassword;
};
