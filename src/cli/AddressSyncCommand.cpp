// hagiro-cli addresses sync --server URL --user NAME [--book PATH]: the same sync as the address
// book window's 「今すぐ同期」. The password comes from HAGIRO_CARDDAV_PASSWORD when it is set
// (scripts and tests), else from the desktop's secret service; it is never an argument, so it
// shows in no process list.
#include "cli/AddressSyncCommand.h"

#include <iostream>

#include "address/AddressStore.h"
#include "carddav/CardDavMessages.h"
#include "carddav/CardDavSync.h"
#include "carddav/CardDavUrl.h"
#include "carddav/SyncPassword.h"
#include "cli/CliCommand.h"
#include "platform/AddressMessages.h"

namespace {

struct SyncOptions {
    std::filesystem::path book = DefaultAddressBookPath();
    QString server;
    QString user;
};

std::string ParseSyncOptions(const std::vector<std::string>& args, SyncOptions& options)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg != "--book" && arg != "--server" && arg != "--user")
            return "unknown argument: " + arg;
        if (i + 1 >= args.size())
            return arg + " needs a value";
        const std::string& value = args[++i];
        if (arg == "--book")
            options.book = value;
        else if (arg == "--server")
            options.server = QString::fromStdString(value);
        else
            options.user = QString::fromStdString(value);
    }
    if (options.server.isEmpty() || options.user.isEmpty())
        return "usage: addresses sync --server URL --user NAME [--book PATH]";
    return {};
}

// The password, or nullopt after saying why there is none.
std::optional<QString> PasswordFor(const QUrl& server, const QString& user)
{
    if (std::optional<QString> given = PasswordFromEnvironment())
        return given;
    QString password;
    const KeyringResult result = ReadKeyringPassword(server, user, password);
    if (result.status == KeyringStatus::Ok)
        return password;
    if (result.status == KeyringStatus::NotFound)
        CliFail(QStringLiteral("%1 のパスワードがキーリングにありません。住所録の「同期の設定」で保存するか、"
                               "環境変数 %2 で渡してください。")
                    .arg(user, QString::fromLatin1(kPasswordVariable))
                    .toStdString());
    else
        CliFail(QStringLiteral("キーリング（パスワードの保管場所）を使えません（%1）。環境変数 %2 で渡してください。")
                    .arg(result.detail, QString::fromLatin1(kPasswordVariable))
                    .toStdString());
    return std::nullopt;
}

}  // namespace

int RunAddressSync(const std::vector<std::string>& args)
{
    SyncOptions options;
    if (const std::string error = ParseSyncOptions(args, options); !error.empty())
        return CliFail(error);
    const QUrl server = ServerUrlFromText(options.server);
    // Refused before any password is looked up or any byte is sent.
    if (const ServerUrlCheck check = CheckServerUrl(server); check != ServerUrlCheck::Ok)
        return CliFail(DavErrorText({check == ServerUrlCheck::PlainHttp ? DavError::PlainHttp : DavError::NotAUrl, 0,
                                     server.toDisplayString(QUrl::RemoveUserInfo)})
                           .toStdString());
    const std::optional<QString> password = PasswordFor(server, options.user);
    if (!password)
        return 1;
    StoreStatus status;
    auto store = AddressStore::Open(options.book, BookAccess::CreateIfMissing, status);
    if (!store)
        return CliFail(StoreErrorText(status).toStdString());
    const SyncReport report = RunCardDavSync(*store, server, options.user, *password);
    if (!report.Ok())
        return CliFail(SyncSummaryText(report).toStdString());
    std::cout << SyncSummaryText(report).toStdString() << '\n';
    return 0;
}
