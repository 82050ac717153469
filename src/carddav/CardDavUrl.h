#pragma once
// Which server addresses the sync talks to: https anywhere, plain http only on this machine's
// loopback (a test server, a tunnel), so a password never crosses a network in the clear.

#include <QUrl>

enum class ServerUrlCheck { Ok, NotAUrl, PlainHttp };

ServerUrlCheck CheckServerUrl(const QUrl& url);
// The user's text as a server address: "https://" is assumed when no scheme is given.
QUrl ServerUrlFromText(const QString& text);
