/*
 * Decides by scheme and host whether an address may be used, and builds such an address from typed
 * text, without any network access.
 */
#include "carddav/CardDavUrl.h"

#include <QHostAddress>

namespace {

bool OnLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Only numeric addresses parse here; other host names give a null address and are refused, as
    // nothing is looked up.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

}  // namespace

ServerUrlCheck CheckServerUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return ServerUrlCheck::NotAUrl;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return ServerUrlCheck::Ok;
    if (scheme == QLatin1String("http"))
        return OnLoopback(url.host()) ? ServerUrlCheck::Ok : ServerUrlCheck::PlainHttp;
    return ServerUrlCheck::NotAUrl;
}

QUrl ServerUrlFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Without the prefix, QUrl would take the "localhost" of "localhost:8080" for a scheme.
    return QUrl(trimmed.contains(QLatin1String("://")) ? trimmed : QLatin1String("https://") + trimmed,
                QUrl::StrictMode);
}
