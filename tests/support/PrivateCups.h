#pragma once
// A printing system of the test's own: cupsd started as an unprivileged user (the one running
// the tests, or the account lp when that is root), with its configuration, spool, cache and logs
// under a temporary folder, listening only on a Unix socket there. Its one queue is a PDF printer:
// a PPD of ours that takes PDF, so the job passes CUPS's own pdftopdf filter (paper size, scaling,
// fit-to-page) as on any printer, and the file backend, which writes the result into this
// folder. Programs in this process reach it through CUPS_SERVER, set while it runs. Stopped and
// removed when the object goes.
//
//     QString why;
//     auto cups = PrivateCups::Start(why);   // null, with the reason, when cupsd cannot run
//     QPrinter printer(QPrinter::HighResolution);
//     printer.setPrinterName(cups->Queue());
//     ... print ...
//     const QString pdf = cups->WaitForPdf();   // the job's PDF, empty (see Errors()) if none
//
// More queues, each with a printer description of the test's own, are added with AddQueue. A
// queue writes every job to the same file, so print one job at a time and collect it.

#include <QProcess>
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
    // A PDF queue like the first, described by the given printer description (PPD text). False,
    // with the reason, when lpadmin refuses it.
    bool AddQueue(const QString& name, const QString& ppd, QString& whyNot);
    // Once every job has left the queues: the PDF of the last one of the queue, moved to a name
    // of its own in this object's folder; empty when the queue wrote nothing within timeoutMs.
    QString WaitForPdf(int timeoutMs = 60000) { return WaitForPdf(Queue(), timeoutMs); }
    QString WaitForPdf(const QString& queue, int timeoutMs = 60000);
    // The paper (media) the last job that finished was printed on, as the page log names it.
    QString LastJobMedia() const;
    // The errors cupsd logged, to explain a job that wrote nothing.
    QString Errors() const;

private:
    PrivateCups() = default;
    bool Launch(QString& whyNot);
    QString Path(const char* name) const;
    QString OutputPathOf(const QString& queue) const;

    QTemporaryDir m_folder;
    QProcess m_cupsd;
    int m_jobs = 0;
    QByteArray m_oldServer;
    bool m_hadServer = false;
};
