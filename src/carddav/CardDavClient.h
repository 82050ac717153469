#pragma once
// The requests of a CardDAV sync (RFC 6352, RFC 6578) over Qt Network: finding the address
// book, listing its cards, reading, writing and deleting them. Each call waits for its answer
// (the event loop runs meanwhile) and follows redirects only to addresses CheckServerUrl allows.
// The password goes only into the Authorization header; no result or detail carries it.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <map>
#include <string>
#include <vector>

#include "address/SyncPlan.h"
#include "carddav/DavMultistatus.h"

enum class DavError {
    None,
    NotAUrl,
    PlainHttp,  // http to a server that is not on the loopback
    Unreachable,  // no connection, no such host, no answer in time
    TlsFailed,
    AuthFailed,  // 401: user or password wrong
    Forbidden,  // 403
    NotFound,  // 404
    Changed,  // 412: the card changed on the server since it was read
    NoAddressBook,
    BadAnswer,  // not the answer a CardDAV server gives
    ServerError,  // any other failure status
};

struct DavResult {
    DavError error = DavError::None;
    int status = 0;  // the HTTP status, when there was one
    QString detail;  // the address concerned and Qt's or the server's words

    bool Ok() const { return error == DavError::None; }
};

class CardDavClient {
public:
    CardDavClient(QString user, QString password);

    // From the address the user gave to the address book itself: the address when it is one,
    // else through current-user-principal (or /.well-known/carddav) and addressbook-home-set to
    // the first address book there; one named "hagiro" is made when there is none.
    DavResult Discover(const QUrl& start, QUrl& collection);
    // Every card of the collection with its version tag, without bodies. With sync-collection
    // where the server offers it: from token (empty for all) only the changes, applied to
    // known (the items of the last sync); newToken is then the server's new token.
    DavResult List(const QUrl& collection, const std::vector<SyncItem>& known, const QString& token,
                   std::vector<RemoteCard>& cards, QString& newToken);
    // Every card with its version tag through PROPFIND, for servers without sync-collection.
    DavResult ListByEtags(const QUrl& collection, std::vector<RemoteCard>& cards);
    // Fills in the bodies (and current tags) of the cards at hrefs.
    DavResult Read(const QUrl& collection, const std::vector<std::string>& hrefs, std::vector<RemoteCard>& cards);
    // Writes a card: a new one (etag empty: only if nothing is there) or over the version etag.
    // href and etag are then the card's own.
    DavResult Put(const QUrl& url, const std::string& vcard, const std::string& ifMatch, std::string& etag);
    // Deletes the card if it is still the version etag; a card already gone is no failure.
    DavResult Delete(const QUrl& url, const std::string& etag);

private:
    struct Answer {
        int status = 0;
        QByteArray body;
        QByteArray etag;
        QUrl url;  // after redirects
    };
    DavResult Send(const QByteArray& verb, QUrl url, const QByteArray& body,
                   const std::vector<std::pair<QByteArray, QByteArray>>& headers, Answer& answer);
    DavResult Propfind(const QUrl& url, int depth, const QByteArray& props, Answer& answer, DavMultistatus& status);
    DavResult SyncReport(const QUrl& collection, const QString& token, DavMultistatus& status);
    DavResult FindAddressBook(const QUrl& home, QUrl& collection);

    QNetworkAccessManager m_network;
    QByteArray m_authorization;
};

// The address of a card of the collection named after its UID (characters a path keeps).
QUrl CardUrlFor(const QUrl& collection, const std::string& uid);
// The address of an href the server gave.
QUrl ResolveHref(const QUrl& base, const std::string& href);
// The href of a card as the server lists it.
std::string HrefOf(const QUrl& url);
