/*
 * Finds a CardDAV address book on a server, lists its cards, reads them, and writes or deletes
 * single ones. The requests all go through Send, which blocks until the answer is there and turns
 * it into a DavResult. Discover gives the collection that List and Read work on; List returns
 * hrefs and version tags without contents, and Read fills the contents into the same vector. Put
 * and Delete take a version tag, so that a card changed on the server meanwhile is not overwritten
 * or lost.
 */
#include "carddav/CardDavClient.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <unordered_map>

#include "carddav/CardDavUrl.h"

namespace {

// Qt counts this from the last bytes transferred, so a long but steady answer is not cut off.
constexpr int kTimeoutMs = 30000;
constexpr int kMostRedirects = 5;
// Cards read in one addressbook-multiget.
constexpr size_t kCardsPerRead = 200;

// The prefixes d and card are bound here, so the property names given to Propfind must use them.
constexpr char kPropfindHead[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                 "<d:propfind xmlns:d=\"DAV:\" xmlns:card=\"urn:ietf:params:xml:ns:carddav\"><d:prop>";
constexpr char kPropfindTail[] = "</d:prop></d:propfind>";

QByteArray Escaped(const QString& text)
{
    // Sync tokens and hrefs are the server's text and may hold an ampersand or an angle bracket,
    // which would break the XML around them.
    return text.toHtmlEscaped().toUtf8();
}

DavResult FromStatus(int status, const QUrl& url, const QByteArray& body)
{
    // The detail may be shown or logged, so the user name and password are taken out of the URL.
    const QString where = url.toDisplayString(QUrl::RemoveUserInfo);
    switch (status) {
    case 401: return {DavError::AuthFailed, status, where};
    case 403: return {DavError::Forbidden, status, where};
    case 404: return {DavError::NotFound, status, where};
    // The answer to an If-Match or If-None-Match condition that did not hold: the card on the
    // server is not the one the caller knew.
    case 412: return {DavError::Changed, status, where};
    // Only the first 200 bytes of the answer go into the detail, since an error page can be long.
    default: return {DavError::ServerError, status, where + QStringLiteral(": ") + QString::fromUtf8(body.left(200))};
    }
}

bool Success(int status)
{
    return status >= 200 && status < 300;
}

// The path of a URL as servers write hrefs: percent-encoded.
QString PathOf(const QUrl& url)
{
    return url.path(QUrl::FullyEncoded);
}

}  // namespace

CardDavClient::CardDavClient(QString user, QString password)
    : m_authorization("Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64())
{}

DavResult CardDavClient::Send(const QByteArray& verb, QUrl url, const QByteArray& body,
                              const std::vector<std::pair<QByteArray, QByteArray>>& headers, Answer& answer)
{
    // Five redirects are followed, so at most six requests go out for one call.
    for (int redirects = 0;; ++redirects) {
        // The check is inside the loop so that a redirect target passes it too, before the
        // Authorization header goes there.
        switch (CheckServerUrl(url)) {
        case ServerUrlCheck::NotAUrl: return {DavError::NotAUrl, 0, url.toDisplayString(QUrl::RemoveUserInfo)};
        case ServerUrlCheck::PlainHttp: return {DavError::PlainHttp, 0, url.toDisplayString(QUrl::RemoveUserInfo)};
        case ServerUrlCheck::Ok: break;
        }
        QNetworkRequest request(url);
        // Qt must not follow redirects itself: the loop does, checking the target and sending the
        // same verb, headers and body again.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(kTimeoutMs);
        request.setRawHeader("Authorization", m_authorization);
        request.setRawHeader("User-Agent", "hagiro");
        // Of the requests with a body, only PUT carries a card; the others carry XML.
        if (!body.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              verb == "PUT" ? "text/vcard; charset=utf-8" : "application/xml; charset=utf-8");
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, verb, body));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A reply already finished would never quit the loop, hence the test. While the loop runs,
        // user input waits but timers and other network events are still handled, so other code
        // can run before Send returns.
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.etag = reply->rawHeader("ETag");
        // The URL that answered, after any redirects. Callers resolve relative hrefs against this
        // one and not against the URL they asked for.
        answer.url = url;
        // Without an HTTP answer the status attribute is missing and reads as 0; the reply's error
        // then tells a failed TLS handshake from an unreachable server.
        if (answer.status == 0) {
            const QString where =
                url.toDisplayString(QUrl::RemoveUserInfo) + QStringLiteral(": ") + reply->errorString();
            const bool tls = reply->error() == QNetworkReply::SslHandshakeFailedError;
            return {tls ? DavError::TlsFailed : DavError::Unreachable, 0, where};
        }
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // A 3xx answer that names no target falls through and is reported as an error by
        // FromStatus.
        if (answer.status >= 300 && answer.status < 400 && target.isValid()) {
            if (redirects == kMostRedirects)
                return {DavError::BadAnswer, answer.status, url.toDisplayString(QUrl::RemoveUserInfo)};
            // The target may be relative, so it is resolved against the URL that sent it.
            url = url.resolved(target);
            continue;
        }
        if (!Success(answer.status))
            return FromStatus(answer.status, url, answer.body);
        return {};
    }
}

DavResult CardDavClient::Propfind(const QUrl& url, int depth, const QByteArray& props, Answer& answer,
                                  DavMultistatus& status)
{
    const QByteArray body = QByteArray(kPropfindHead) + props + kPropfindTail;
    DavResult result = Send("PROPFIND", url, body, {{"Depth", QByteArray::number(depth)}}, answer);
    if (!result.Ok())
        return result;
    // status is written only once the request has succeeded; after an HTTP error it keeps what the
    // caller had in it.
    status = ParseMultistatus(answer.body);
    if (!status.valid)
        return {DavError::BadAnswer, answer.status, answer.url.toDisplayString(QUrl::RemoveUserInfo)};
    return {};
}

// Goes from the start URL to the address book in steps: the URL may be one itself; if not, it or
// the well-known path names the user's principal, the principal names the home set, and
// FindAddressBook looks in there.
DavResult CardDavClient::Discover(const QUrl& start, QUrl& collection)
{
    constexpr char kProps[] = "<d:resourcetype/><d:current-user-principal/><card:addressbook-home-set/>";
    Answer answer;
    DavMultistatus found;
    DavResult result = Propfind(start, 0, kProps, answer, found);
    // These three errors may only mean that this path does not speak DAV, so the search goes on.
    // Others, such as a refused login or no connection, would meet the next request too.
    if (!result.Ok() && result.error != DavError::NotFound && result.error != DavError::BadAnswer &&
        result.error != DavError::ServerError)
        return result;
    if (result.Ok() && !found.responses.empty() && found.responses.front().addressBook) {
        collection = answer.url;
        return {};
    }
    QStringList principal = found.responses.empty() ? QStringList() : found.responses.front().principal;
    QUrl base = answer.url.isValid() ? answer.url : start;
    if (principal.isEmpty()) {
        // The leading slash makes this the root of the same host, whatever path start has.
        result = Propfind(start.resolved(QUrl(QStringLiteral("/.well-known/carddav"))), 0, kProps, answer, found);
        // Not found is no failure yet: principal stays empty and the answer below is that there is
        // no address book.
        if (!result.Ok() && result.error != DavError::NotFound)
            return result;
        if (!found.responses.empty())
            principal = found.responses.front().principal;
        base = answer.url;
    }
    if (principal.isEmpty())
        return {DavError::NoAddressBook, 0, start.toDisplayString(QUrl::RemoveUserInfo)};
    // The principal's href is often only a path; base is the URL whose answer named it.
    const QUrl principalUrl = base.resolved(QUrl(principal.front()));
    result = Propfind(principalUrl, 0, "<card:addressbook-home-set/>", answer, found);
    if (!result.Ok())
        return result;
    if (found.responses.empty() || found.responses.front().homeSet.isEmpty())
        return {DavError::NoAddressBook, 0, principalUrl.toDisplayString(QUrl::RemoveUserInfo)};
    return FindAddressBook(answer.url.resolved(QUrl(found.responses.front().homeSet.front())), collection);
}

DavResult CardDavClient::FindAddressBook(const QUrl& home, QUrl& collection)
{
    Answer answer;
    DavMultistatus found;
    DavResult result = Propfind(home, 1, "<d:resourcetype/><d:displayname/>", answer, found);
    if (!result.Ok())
        return result;
    // Depth 1 lists the home and its direct members; the first address book among them is taken.
    for (const DavResponse& response : found.responses)
        if (response.addressBook) {
            collection = answer.url.resolved(QUrl(response.href));
            return {};
        }
    // None yet (a new account): one of our own (extended MKCOL, RFC 5689).
    QUrl made = home;
    // A home of /dav/me and one of /dav/me/ both give /dav/me/hagiro/.
    made.setPath(home.path().endsWith(u'/') ? home.path() + QStringLiteral("hagiro/")
                                            : home.path() + QStringLiteral("/hagiro/"));
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<d:mkcol xmlns:d=\"DAV:\" xmlns:card=\"urn:ietf:params:xml:ns:carddav\"><d:set><d:prop>"
                            "<d:resourcetype><d:collection/><card:addressbook/></d:resourcetype>"
                            "<d:displayname>hagiro</d:displayname></d:prop></d:set></d:mkcol>";
    result = Send("MKCOL", made, body, {}, answer);
    // Whatever stopped the creation, the caller hears that there is no address book, with the
    // status and detail of the real cause.
    if (!result.Ok())
        return {DavError::NoAddressBook, result.status, result.detail};
    collection = made;
    return {};
}

DavResult CardDavClient::SyncReport(const QUrl& collection, const QString& token, DavMultistatus& status)
{
    // An empty token asks for all cards, a token from an earlier report only for what changed
    // since. Level 1 keeps to the collection's direct members.
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" +
                            Escaped(token) +
                            "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>"
                            "</d:sync-collection>";
    Answer answer;
    DavResult result = Send("REPORT", collection, body, {{"Depth", "0"}}, answer);
    if (!result.Ok())
        return result;
    status = ParseMultistatus(answer.body);
    if (!status.valid)
        return {DavError::BadAnswer, answer.status, collection.toDisplayString(QUrl::RemoveUserInfo)};
    return {};
}

DavResult CardDavClient::ListByEtags(const QUrl& collection, std::vector<RemoteCard>& cards)
{
    cards.clear();
    Answer answer;
    DavMultistatus found;
    DavResult result = Propfind(collection, 1, "<d:resourcetype/><d:getetag/>", answer, found);
    if (!result.Ok())
        return result;
    const QString own = PathOf(collection);
    // The listing includes the collection itself, which is left out by its type or, if the server
    // does not give that, by its path.
    for (const DavResponse& response : found.responses)
        if (!response.collection && Success(response.status) && response.href != own)
            cards.push_back({response.href.toStdString(), response.etag.toStdString(), std::nullopt});
    return {};
}

// cards is the full present list in both cases: with a token the changes are applied to known,
// without one the report is the list. Its order is unspecified, as it comes out of a hash map.
DavResult CardDavClient::List(const QUrl& collection, const std::vector<SyncItem>& known, const QString& token,
                              std::vector<RemoteCard>& cards, QString& newToken)
{
    cards.clear();
    newToken.clear();
    DavMultistatus changes;
    DavResult result = SyncReport(collection, token, changes);
    bool fromStart = token.isEmpty();
    // Servers refuse an old token with different statuses, so several are taken as that. Without a
    // token there is nothing to drop, and the error goes on to the test below.
    if (!result.Ok() && !token.isEmpty() &&
        (result.error == DavError::Forbidden || result.status == 409 || result.status == 400 ||
         result.error == DavError::ServerError)) {
        // The token is no longer valid: everything from the start.
        result = SyncReport(collection, {}, changes);
        // known must not be mixed in now: a full report does not name deleted cards, and they
        // would stay in the list.
        fromStart = true;
    }
    if (!result.Ok()) {
        // A login or connection failure would hit the fallback as well, so it is returned at once.
        if (result.error == DavError::AuthFailed || result.error == DavError::Unreachable ||
            result.error == DavError::TlsFailed)
            return result;
        // No sync-collection on this server: the version tags of every card.
        return ListByEtags(collection, cards);
    }
    std::unordered_map<std::string, std::string> now;
    if (!fromStart)
        for (const SyncItem& item : known)
            now[item.href] = item.etag;
    const QString own = PathOf(collection);
    // With known cards a and b, a report of a with a new tag, b with 404 and a new c leaves a and
    // c, a with its new tag.
    for (const DavResponse& response : changes.responses) {
        if (response.href == own)
            continue;
        if (response.status == 404)
            now.erase(response.href.toStdString());
        else if (Success(response.status) || response.status == 0)
            now[response.href.toStdString()] = response.etag.toStdString();
    }
    for (auto& [href, etag] : now)
        cards.push_back({href, etag, std::nullopt});
    newToken = changes.syncToken;
    return {};
}

DavResult CardDavClient::Read(const QUrl& collection, const std::vector<std::string>& hrefs,
                              std::vector<RemoteCard>& cards)
{
    // The map points into cards, so the vector must not grow or shrink until the loop is over;
    // cards are erased only after it.
    std::unordered_map<std::string, RemoteCard*> byHref;
    for (RemoteCard& card : cards)
        byHref[card.href] = &card;
    // 450 hrefs go out as three requests of 200, 200 and 50. If one fails, the cards read before
    // it keep their contents.
    for (size_t first = 0; first < hrefs.size(); first += kCardsPerRead) {
        QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                          "<card:addressbook-multiget xmlns:d=\"DAV:\" xmlns:card=\"urn:ietf:params:xml:ns:carddav\">"
                          "<d:prop><d:getetag/><card:address-data/></d:prop>";
        for (size_t i = first; i < std::min(hrefs.size(), first + kCardsPerRead); ++i)
            body += "<d:href>" + Escaped(QString::fromStdString(hrefs[i])) + "</d:href>";
        body += "</card:addressbook-multiget>";
        Answer answer;
        DavResult result = Send("REPORT", collection, body, {{"Depth", "1"}}, answer);
        if (!result.Ok())
            return result;
        const DavMultistatus found = ParseMultistatus(answer.body);
        if (!found.valid)
            return {DavError::BadAnswer, answer.status, collection.toDisplayString(QUrl::RemoveUserInfo)};
        for (const DavResponse& response : found.responses) {
            const auto card = byHref.find(response.href.toStdString());
            // An href that is not in cards and a card answered with an error are skipped; the
            // latter keeps no contents and is dropped at the end.
            if (card == byHref.end() || !(Success(response.status) || response.status == 0))
                continue;
            card->second->vcard = response.addressData.toStdString();
            // The card may have changed since the listing, so the tag that came with these
            // contents replaces the listed one; a later If-Match must name the version that was
            // read.
            if (!response.etag.isEmpty())
                card->second->etag = response.etag.toStdString();
        }
    }
    // A card deleted between the listing and the reading is gone.
    std::erase_if(cards, [&](const RemoteCard& card) {
        // Only cards asked for in hrefs are dropped. The others have no contents because nobody
        // wanted them, and they stay.
        return !card.vcard && std::find(hrefs.begin(), hrefs.end(), card.href) != hrefs.end();
    });
    return {};
}

DavResult CardDavClient::Put(const QUrl& url, const std::string& vcard, const std::string& ifMatch, std::string& etag)
{
    Answer answer;
    // Without a known tag the card must not exist yet, with one it must still be that version. If
    // not, the server answers 412 and the caller gets DavError::Changed.
    const std::pair<QByteArray, QByteArray> condition =
        ifMatch.empty() ? std::pair<QByteArray, QByteArray>{"If-None-Match", "*"}
                        : std::pair<QByteArray, QByteArray>{"If-Match", QByteArray::fromStdString(ifMatch)};
    DavResult result = Send("PUT", url, QByteArray::fromStdString(vcard), {condition}, answer);
    if (!result.Ok())
        return result;
    // Empty when the server sent no tag with its answer.
    etag = answer.etag.toStdString();
    return {};
}

DavResult CardDavClient::Delete(const QUrl& url, const std::string& etag)
{
    Answer answer;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    // Without a tag the card is deleted whatever version it has.
    if (!etag.empty())
        headers.push_back({"If-Match", QByteArray::fromStdString(etag)});
    DavResult result = Send("DELETE", url, {}, headers, answer);
    // A card that is already gone counts as deleted.
    return result.error == DavError::NotFound ? DavResult{} : result;
}

QUrl CardUrlFor(const QUrl& collection, const std::string& uid)
{
    std::string name;
    // Other characters become a dash, so a slash in the uid cannot add a folder to the path:
    // "urn:uuid:12" gives urn-uuid-12.vcf. The cast is needed because isalnum is undefined for
    // negative values.
    for (const char c : uid)
        name.push_back(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ? c : '-');
    QUrl url = collection;
    const QString path = collection.path();
    url.setPath(path + (path.endsWith(u'/') ? "" : "/") + QString::fromStdString(name) + QStringLiteral(".vcf"));
    return url;
}

QUrl ResolveHref(const QUrl& base, const std::string& href)
{
    // The href is already percent-encoded, so it is parsed as such; a %2F in a name stays part of
    // the name.
    return base.resolved(QUrl::fromEncoded(QByteArray::fromStdString(href)));
}

std::string HrefOf(const QUrl& url)
{
    // Gives the percent-encoded path, the same form the listings compare hrefs in.
    return PathOf(url).toStdString();
}
