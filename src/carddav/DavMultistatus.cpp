/*
 * Reads a WebDAV multistatus answer into plain values in one forward pass. ParseMultistatus checks
 * the root and hands the reader to ReadResponse at each response element; both move the same
 * reader, so ReadResponse has to stop exactly at that element's end tag. The result is all or
 * nothing: valid is set only once the whole document was read without error.
 */
#include "carddav/DavMultistatus.h"

#include <QXmlStreamReader>

namespace {

constexpr QStringView kDav = u"DAV:";
constexpr QStringView kCardDav = u"urn:ietf:params:xml:ns:carddav";

// "HTTP/1.1 404 Not Found" -> 404.
int StatusCode(const QString& line)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    // A line without a number in second place gives 0, which ReadResponse treats as no status yet.
    return words.size() >= 2 ? words[1].toInt() : 0;
}

bool Is(const QXmlStreamReader& xml, QStringView ns, QStringView name)
{
    return xml.namespaceUri() == ns && xml.name() == name;
}

// Reads one <response> whose start tag was just read.
void ReadResponse(QXmlStreamReader& xml, DavResponse& response)
{
    // Counts the open elements, the response itself included. readElementText() also consumes the
    // end tag, so each branch that calls it has to lower depth itself; otherwise the loop would
    // run on into the next response.
    int depth = 1;
    QString parent;  // the property whose hrefs are being read
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (Is(xml, kDav, u"current-user-principal") || Is(xml, kCardDav, u"addressbook-home-set"))
                parent.clear();
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (Is(xml, kDav, u"current-user-principal") || Is(xml, kCardDav, u"addressbook-home-set")) {
            parent = xml.name().toString();
        } else if (Is(xml, kDav, u"href")) {
            const QString href = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            --depth;
            // Outside the two properties only the first href counts, so one inside some later
            // property does not replace the card's address.
            if (parent == u"current-user-principal")
                response.principal << href;
            else if (parent == u"addressbook-home-set")
                response.homeSet << href;
            else if (response.href.isEmpty())
                response.href = href;
        } else if (Is(xml, kDav, u"status")) {
            const int code = StatusCode(xml.readElementText(QXmlStreamReader::SkipChildElements));
            --depth;
            // The response's own status comes before any propstat; a property's only fills in.
            if (response.status == 0 || depth == 1)
                response.status = code;
        } else if (Is(xml, kDav, u"getetag")) {
            response.etag = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            --depth;
        } else if (Is(xml, kCardDav, u"address-data")) {
            response.addressData = xml.readElementText(QXmlStreamReader::SkipChildElements);
            --depth;
        } else if (Is(xml, kDav, u"displayname")) {
            response.displayName = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            --depth;
        } else if (Is(xml, kDav, u"collection")) {
            response.collection = true;
        } else if (Is(xml, kCardDav, u"addressbook")) {
            response.addressBook = true;
        }
    }
}

}  // namespace

DavMultistatus ParseMultistatus(const QByteArray& bytes)
{
    DavMultistatus result;
    QXmlStreamReader xml(bytes);
    bool seenRoot = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Well-formed XML of another kind, such as an XHTML page, ends here at its first element.
        if (!seenRoot) {
            if (!Is(xml, kDav, u"multistatus"))
                return {};
            seenRoot = true;
        } else if (Is(xml, kDav, u"response")) {
            DavResponse response;
            ReadResponse(xml, response);
            result.responses.push_back(std::move(response));
        } else if (Is(xml, kDav, u"sync-token")) {
            result.syncToken = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        }
    }
    // A body cut off midway also counts as an error, so the responses read so far are dropped and
    // not taken for a full listing.
    if (xml.hasError() || !seenRoot)
        return {};
    result.valid = true;
    return result;
}
