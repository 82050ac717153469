/*
 * Keeps the sync password in the desktop keyring under one service name, with an entry per user
 * and server, or takes it from the environment. Reading and writing both build a keychain job and
 * hand it to one helper, which waits for it in a local event loop and turns its error into a
 * KeyringResult.
 */
#include "carddav/SyncPassword.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

constexpr char kService[] = "hagiro CardDAV";

QString KeyOf(const QUrl& server, const QString& user)
{
    return user + QLatin1Char('@') + server.toString(QUrl::RemoveUserInfo | QUrl::StripTrailingSlash);
}

// Runs the job to its end and says how it went.
KeyringResult Finish(QKeychain::Job& job)
{
    // The callers keep the job on the stack, so it must not delete itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // User input stays queued, so no click can start something else while this waits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    switch (job.error()) {
    case QKeychain::NoError: return {};
    case QKeychain::EntryNotFound: return {KeyringStatus::NotFound, {}};
    default: return {KeyringStatus::Unavailable, job.errorString()};
    }
}

}  // namespace

std::optional<QString> PasswordFromEnvironment()
{
    if (!qEnvironmentVariableIsSet(kPasswordVariable))
        return std::nullopt;
    return qEnvironmentVariable(kPasswordVariable);
}

KeyringResult ReadKeyringPassword(const QUrl& server, const QString& user, QString& password)
{
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kService));
    job.setKey(KeyOf(server, user));
    const KeyringResult result = Finish(job);
    // The caller's string is overwritten even on failure, then with an empty one.
    password = result.status == KeyringStatus::Ok ? job.textData() : QString();
    return result;
}

KeyringResult WriteKeyringPassword(const QUrl& server, const QString& user, const QString& password)
{
    QKeychain::WritePasswordJob job(QString::fromLatin1(kService));
    job.setKey(KeyOf(server, user));
    job.setTextData(password);
    return Finish(job);
}
