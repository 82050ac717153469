/*
 * Turns the outcome of a single CardDAV request or of a whole sync into Japanese text.
 * SyncSummaryText looks for the reason a sync stopped before it looks at the counts; it leaves
 * network failures to DavErrorText and book failures to StoreErrorText. Both functions only read
 * their argument.
 */
#include "carddav/CardDavMessages.h"

#include <QStringList>

#include "carddav/SyncReport.h"
#include "platform/AddressMessages.h"

QString DavErrorText(const DavResult& result)
{
    // The texts below place this bracketed detail just before a full stop, so an empty one still
    // leaves a whole sentence.
    const QString at = result.detail.isEmpty() ? QString() : QStringLiteral("（%1）").arg(result.detail);
    switch (result.error) {
    case DavError::None: return {};
    case DavError::NotAUrl:
        return QStringLiteral("サーバーのアドレスが正しくありません%1。https:// で始まるアドレスを入力してください。")
            .arg(at);
    case DavError::PlainHttp:
        return QStringLiteral(
                   "暗号化されていない http:// のサーバーとは同期しません%1。パスワードが盗まれるおそれがあります。"
                   "https:// のアドレスを使ってください（http:// はこのコンピューターの中のサーバーだけに使えます）。")
            .arg(at);
    case DavError::Unreachable:
        return QStringLiteral("サーバーに接続できません%1。ネットワークとサーバーのアドレスを確かめてください。"
                              "住所録は変わっていません。次の同期で続きから同期します。")
            .arg(at);
    case DavError::TlsFailed:
        return QStringLiteral("サーバーとの暗号化された接続を確立できません%1。サーバーの証明書を確かめてください。")
            .arg(at);
    case DavError::AuthFailed:
        return QStringLiteral("ユーザー名かパスワードが違います%1。住所録は何も変わっていません。").arg(at);
    case DavError::Forbidden: return QStringLiteral("サーバーがこの操作を許可しませんでした%1。").arg(at);
    case DavError::NotFound: return QStringLiteral("サーバーに見つかりません%1。").arg(at);
    case DavError::Changed:
        return QStringLiteral("同期の途中でサーバーの連絡先が変わりました%1。もう一度同期してください。").arg(at);
    case DavError::NoAddressBook:
        return QStringLiteral("サーバーにアドレス帳が見つからず、作ることもできません%1。").arg(at);
    case DavError::BadAnswer:
        return QStringLiteral("サーバーの応答が CardDAV のものではありません%1。アドレスを確かめてください。").arg(at);
    case DavError::ServerError:
        // The detail goes in last: an address in it may hold an escape such as %20, which a later
        // arg() would take for a place marker.
        return QStringLiteral("サーバーでエラーが起きました（HTTP %1）%2。").arg(result.status).arg(at);
    }
    return {};
}

QString SyncSummaryText(const SyncReport& report)
{
    // A run ends at its first failed request or store call, so at most one of these two holds a
    // failure. Counts gathered before a stop are not shown.
    if (!report.network.Ok())
        return DavErrorText(report.network);
    if (!report.store.Ok())
        return StoreErrorText(report.store);
    if (report.cancelled)
        return QStringLiteral("同期を中止しました。次の同期で続きから同期します。");
    const SyncCounts& c = report.counts;
    QStringList parts;
    // Zero counts are left out, so parts stays empty when there is nothing to tell. With addedHere
    // 2 and uploaded 1 the text becomes 同期しました（サーバーから追加 2 件、サーバーへ送信 1 件）。
    auto add = [&parts](size_t count, const QString& what) {
        if (count > 0)
            parts << QStringLiteral("%1 %2 件").arg(what).arg(count);
    };
    add(c.addedHere, QStringLiteral("サーバーから追加"));
    add(c.changedHere, QStringLiteral("サーバーの変更を反映"));
    add(c.removedHere, QStringLiteral("サーバーで削除済みのため削除"));
    add(c.uploaded, QStringLiteral("サーバーへ送信"));
    add(c.deletedThere, QStringLiteral("サーバーから削除"));
    add(c.conflicts, QStringLiteral("競合"));
    add(c.retryLater, QStringLiteral("次回に持ち越し"));
    if (parts.isEmpty())
        return QStringLiteral("同期しました（変更はありません）。");
    QString text = QStringLiteral("同期しました（%1）。").arg(parts.join(QStringLiteral("、")));
    if (c.conflicts > 0)
        text += QStringLiteral("「競合」の連絡先は両方の内容を残しました。");
    return text;
}
