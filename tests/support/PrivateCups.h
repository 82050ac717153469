#pragma once
// A printing system of the test's own: cupsd started with its configuration, spool, cache and
// logs under a temporary folder, listening only on a Unix socket there, with one PDF queue
// (the cups-pdf backend). Programs in this process reach it through CUPS_SERVER, set while it
// runs. Stopped (by its process id) and removed when the object goes.
//
//     QString why;
//     auto cups = PrivateCups::Start(why);   // null, with the reason, when cupsd cannot run
//     QPrinter printer(QPrinter::HighResolution);
//     printer.setPrinterName(cups->Queue());
//     printer.setDocName(cups->UniqueTitle());
//     ... print ...
//     const QString pdf = cups->WaitForPdf(printer.docName());
//
// cups-pdf writes where its system configuration says (Out in /etc/cups/cups-pdf.conf, for
// root ~/PDF), named after the job's title; the titles are unique per process and run, and
// WaitForPdf moves the file into this object's folder, so nothing is left behind.

#include <QString>
#include <QTemporaryDir>

#include <memory>

class PrivateCups {
public:
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    static std::unique_ptr<PrivateCups> Start(QString& whyNot);

    QString Queue() const { return QStringLiteral("hagiro-pdf"); }
    QString Socket() const;
    // A job title no other run uses.
    QString UniqueTitle();
    // The PDF the queue wrote for the job of that title, moved into this object's folder once
    // complete; empty after timeoutMs.
    QString WaitForPdf(const QString& title, int timeoutMs = 60000);

private:
    PrivateCups() = default;
    bool Launch(QString& whyNot);
    QString OutputFolder() const;

    QTemporaryDir m_folder;
    qint64 m_pid = 0;
    int m_jobs = 0;
    QByteArray m_oldServer;
    bool m_hadServer = false;
};
