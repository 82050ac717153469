#include "support/PrivateCups.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kCupsPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
constexpr const char* kCupsPdfConfig = "/etc/cups/cups-pdf.conf";
// cupsd drops its privileges to this account for filters and its files.
constexpr const char* kCupsUser = "lp";

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// Runs a program to its end; its exit code, or -1 when it could not start.
int RunTool(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace

std::unique_ptr<PrivateCups> PrivateCups::Start(QString& whyNot)
{
    std::unique_ptr<PrivateCups> cups(new PrivateCups);
    if (!cups->m_folder.isValid()) {
        whyNot = QStringLiteral("no temporary folder");
        return nullptr;
    }
    if (!cups->Launch(whyNot))
        return nullptr;
    return cups;
}

QString PrivateCups::Socket() const { return m_folder.filePath(QStringLiteral("cups.sock")); }

bool PrivateCups::Launch(QString& whyNot)
{
    for (const char* tool : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/lib/cups/backend/cups-pdf", kCupsPdfPpd}) {
        if (!QFileInfo::exists(QString::fromUtf8(tool))) {
            whyNot = QStringLiteral("%1 is not installed (packages cups, printer-driver-cups-pdf)").arg(tool);
            return false;
        }
    }
    const passwd* account = getpwnam(kCupsUser);
    if (!account) {
        whyNot = QStringLiteral("no account %1 for cupsd").arg(kCupsUser);
        return false;
    }
    const QDir root(m_folder.path());
    for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log"})
        root.mkpath(QString::fromUtf8(sub));
    // cupsd works as lp in its spool, cache, state and log folders.
    for (const char* sub : {"", "spool", "spool/tmp", "cache", "state", "log"})
        if (chown(QFile::encodeName(root.filePath(QString::fromUtf8(sub))).constData(), 0, account->pw_gid) != 0 ||
            chmod(QFile::encodeName(root.filePath(QString::fromUtf8(sub))).constData(), 0770) != 0) {
            whyNot = QStringLiteral("cannot hand the folders to the group of %1 (not running as root?)").arg(kCupsUser);
            return false;
        }
    const QString etc = root.filePath(QStringLiteral("etc"));
    WriteText(etc + QStringLiteral("/cupsd.conf"), QStringLiteral("Listen %1\nLogLevel debug\nBrowsing No\n"
                                                                  "DefaultAuthType None\nWebInterface No\n"
                                                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                                                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                                                  "  </Limit>\n</Policy>\n")
                                                       .arg(Socket()));
    WriteText(etc + QStringLiteral("/cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %2/spool\nTempDir %2/spool/tmp\nCacheDir %2/cache\n"
                             "StateDir %2/state\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                             "ErrorLog %2/log/error_log\nAccessLog %2/log/access_log\nPageLog %2/log/page_log\n"
                             "Sandboxing relaxed\nUser %3\nGroup %3\n")
                  .arg(etc, m_folder.path(), QString::fromUtf8(kCupsUser)));

    QProcess cupsd;
    cupsd.setProgram(QStringLiteral("/usr/sbin/cupsd"));
    cupsd.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), etc + QStringLiteral("/cupsd.conf"),
                        QStringLiteral("-s"), etc + QStringLiteral("/cups-files.conf")});
    cupsd.setStandardOutputFile(root.filePath(QStringLiteral("log/cupsd.out")));
    cupsd.setStandardErrorFile(root.filePath(QStringLiteral("log/cupsd.out")));
    if (!cupsd.startDetached(&m_pid)) {
        whyNot = QStringLiteral("cupsd did not start");
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(Socket()) && waited.elapsed() < 10000)
        QThread::msleep(50);
    if (!QFileInfo::exists(Socket())) {
        QFile log(root.filePath(QStringLiteral("log/cupsd.out")));
        log.open(QIODevice::ReadOnly);
        whyNot = QStringLiteral("cupsd did not open its socket: ") + QString::fromLocal8Bit(log.readAll());
        return false;
    }
    QString output;
    if (RunTool(QStringLiteral("/usr/sbin/lpadmin"),
                {QStringLiteral("-h"), Socket(), QStringLiteral("-p"), Queue(), QStringLiteral("-E"), QStringLiteral("-v"),
                 QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), QString::fromUtf8(kCupsPdfPpd),
                 // The page as the program lays it out: never scaled to fit another sheet.
                 QStringLiteral("-o"), QStringLiteral("print-scaling-default=none"), QStringLiteral("-o"),
                 QStringLiteral("fit-to-page-default=false")},
                &output) != 0) {
        whyNot = QStringLiteral("lpadmin could not add the PDF queue: ") + output;
        return false;
    }
    m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_oldServer = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(Socket()));
    return true;
}

PrivateCups::~PrivateCups()
{
    if (m_pid > 0) {
        kill(static_cast<pid_t>(m_pid), SIGTERM);
        for (int i = 0; i < 100 && kill(static_cast<pid_t>(m_pid), 0) == 0; ++i)
            QThread::msleep(50);
    }
    if (m_hadServer)
        qputenv("CUPS_SERVER", m_oldServer);
    else
        qunsetenv("CUPS_SERVER");
}

QString PrivateCups::UniqueTitle()
{
    return QStringLiteral("hagiro-test-%1-%2-%3")
        .arg(QCoreApplication::applicationPid())
        .arg(QFileInfo(m_folder.path()).fileName())
        .arg(++m_jobs);
}

// Out in cups-pdf's configuration, with ${HOME} and ${USER} of the account the job runs as (ours).
QString PrivateCups::OutputFolder() const
{
    QString out = QStringLiteral("${HOME}/PDF");
    QFile config(QString::fromUtf8(kCupsPdfConfig));
    if (config.open(QIODevice::ReadOnly)) {
        static const QRegularExpression outLine(QStringLiteral("^\\s*Out\\s+(\\S+)"));
        for (const QByteArray& line : config.readAll().split('\n')) {
            const QRegularExpressionMatch match = outLine.match(QString::fromUtf8(line));
            if (match.hasMatch())
                out = match.captured(1);
        }
    }
    const passwd* me = getpwuid(getuid());
    if (me) {
        out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(me->pw_dir));
        out.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(me->pw_name));
    }
    return out;
}

QString PrivateCups::WaitForPdf(const QString& title, int timeoutMs)
{
    // cups-pdf names the file after the title, sometimes with more after it ("-job_7").
    const QDir out(OutputFolder());
    QElapsedTimer waited;
    waited.start();
    qint64 lastSize = -1;
    while (waited.elapsed() < timeoutMs) {
        const QStringList found = out.entryList({title + QStringLiteral("*.pdf")}, QDir::Files);
        const QString written = found.isEmpty() ? QString() : out.filePath(found.front());
        // cups-pdf writes the file and then the job ends: wait for no job left and a steady size.
        QString jobs;
        RunTool(QStringLiteral("lpstat"), {QStringLiteral("-h"), Socket(), QStringLiteral("-o")}, &jobs);
        const qint64 size = written.isEmpty() ? 0 : QFileInfo(written).size();
        if (jobs.trimmed().isEmpty() && size > 0 && size == lastSize) {
            const QString kept = m_folder.filePath(title + QStringLiteral(".pdf"));
            if (QFile::rename(written, kept) || (QFile::copy(written, kept) && QFile::remove(written)))
                return kept;
            return {};
        }
        lastSize = size;
        QThread::msleep(200);
    }
    return {};
}
