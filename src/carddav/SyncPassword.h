#pragma once
// Where the sync's password lives: only in the desktop's secret service (through Qt's keychain
// library, never its fallback to a file), or for scripts and tests in the environment variable
// HAGIRO_CARDDAV_PASSWORD. The book and the profile never hold it.

#include <QString>
#include <QUrl>
#include <optional>

inline constexpr char kPasswordVariable[] = "HAGIRO_CARDDAV_PASSWORD";

enum class KeyringStatus { Ok, NotFound, Unavailable };

struct KeyringResult {
    KeyringStatus status = KeyringStatus::Ok;
    QString detail;  // the secret service's own words when it is unavailable
};

// The variable's value when it is set.
std::optional<QString> PasswordFromEnvironment();
KeyringResult ReadKeyringPassword(const QUrl& server, const QString& user, QString& password);
KeyringResult WriteKeyringPassword(const QUrl& server, const QString& user, const QString& password);
