#pragma once
// A WebDAV multistatus answer (RFC 4918) as a CardDAV server gives it to PROPFIND and REPORT:
// each response's href, status and the properties the sync asks for, and the sync token of a
// sync-collection report (RFC 6578). Any bytes are read without harm: what is not well-formed
// XML gives valid false.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct DavResponse {
    QString href;
    int status = 0;  // the response's own status, else the first of its properties; 0 when none
    QString etag;
    QString addressData;
    bool collection = false;
    bool addressBook = false;
    QString displayName;
    QStringList principal;  // current-user-principal
    QStringList homeSet;  // addressbook-home-set
};

struct DavMultistatus {
    bool valid = false;
    std::vector<DavResponse> responses;
    QString syncToken;
};

DavMultistatus ParseMultistatus(const QByteArray& xml);
