/*
 * Runs a cupsd for the tests and collects the PDFs it prints. Start creates the object and hands
 * over to Launch, which writes the configuration, starts the daemon, waits for its socket, adds
 * the first queue and then points CUPS_SERVER at it. Helper programs such as lpadmin and lpstat
 * are given the socket explicitly. The temporary folder is the shared state: the queues write
 * there, WaitForPdf picks up the results, and the log readers parse cupsd's files in it.
 */
#include "support/PrivateCups.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// cupsd never runs as root here: a test run by root hands it to this account.
constexpr const char* kUnprivilegedAccount = "lp";

// A printer that takes PDF: pdftopdf prepares the job for the chosen paper exactly as for a real
// printer, and nothing after it changes the page. A4 and はがき (Postcard, 100 x 148 mm) by name,
// any other size as a custom one.
constexpr const char* kPdfPrinterPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "HAGIROPDF.PPD"
*Manufacturer: "hagiro"
*Product: "(hagiro test PDF printer)"
*ModelName: "hagiro test PDF printer"
*ShortNickName: "hagiro test PDF printer"
*NickName: "hagiro test PDF printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*HWMargins: 0 0 0 0
*VariablePaperSize: True
*MaxMediaWidth: 100000
*MaxMediaHeight: 100000
*CustomPageSize True: "pop pop pop <</PageSize [ 5 -2 roll ]>>setpagedevice"
*ParamCustomPageSize Width: 1 points 36 100000
*ParamCustomPageSize Height: 2 points 36 100000
*ParamCustomPageSize Orientation: 3 int 0 3
*ParamCustomPageSize WidthOffset: 4 points 0 0
*ParamCustomPageSize HeightOffset: 5 points 0 0
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595.276 841.89]>>setpagedevice"
*PageSize Postcard/Postcard: "<</PageSize[283.465 419.528]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595.276 841.89]>>setpagedevice"
*PageRegion Postcard/Postcard: "<</PageSize[283.465 419.528]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595.276 841.89"
*ImageableArea Postcard/Postcard: "0 0 283.465 419.528"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595.276 841.89"
*PaperDimension Postcard/Postcard: "283.465 419.528"
)ppd";

// Replaces whatever the file held. The file is closed on return, so a program started afterwards
// reads the whole text.
bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// Runs a program to its end; its exit code, or -1 when it could not start or crashed.
int RunTool(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    // Standard error is merged in, so the output a caller puts into its reason includes the tool's
    // complaints.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False both when the program could not start and when it is still running after 30 seconds;
    // output is left untouched then.
    if (!process.waitForFinished(30000))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Everything under the folder (itself included) handed to the account.
bool HandOver(const QString& folder, const passwd& account)
{
    // Paths go through encodeName because chown wants the bytes of the file system's encoding.
    const auto give = [&account](const QString& path) {
        return chown(QFile::encodeName(path).constData(), account.pw_uid, account.pw_gid) == 0;
    };
    if (!give(folder))
        return false;
    // The iterator lists what is below the folder but not the folder itself, hence the separate
    // call above. Hidden brings in names that start with a dot.
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext())
        if (!give(entries.next()))
            return false;
    return true;
}

}  // namespace

std::unique_ptr<PrivateCups> PrivateCups::Start(QString& whyNot)
{
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<PrivateCups> cups(new PrivateCups);
    if (!cups->m_folder.isValid()) {
        whyNot = QStringLiteral("no temporary folder");
        return nullptr;
    }
    // On failure the object is destroyed here, and its destructor stops a cupsd that had already
    // started.
    if (!cups->Launch(whyNot))
        return nullptr;
    return cups;
}

QString PrivateCups::Path(const char* name) const
{
    return m_folder.filePath(QString::fromUtf8(name));
}

// One path serves as cupsd's Listen address, the -h argument of the tools and the value of
// CUPS_SERVER, so they must all take it from here.
QString PrivateCups::Socket() const
{
    return Path("cups.sock");
}

// The order matters: folders and configuration must exist before they are handed to the other
// account, the handover must precede the start, and lpadmin needs a listening socket. CUPS_SERVER
// is changed last, once everything else has worked.
bool PrivateCups::Launch(QString& whyNot)
{
    // Checked up front so that a missing program gives a clear reason instead of a failed start or
    // a job that never prints.
    for (const char* tool : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/lib/cups/filter/pdftopdf"}) {
        if (!QFileInfo::exists(QString::fromUtf8(tool))) {
            whyNot = QStringLiteral("%1 is not installed (package cups)").arg(QString::fromUtf8(tool));
            return false;
        }
    }
    const QDir root(m_folder.path());
    // mkpath also creates parents, so "spool/tmp" makes the spool folder too.
    for (const char* sub : {"etc", "spool/tmp", "cache", "state", "log", "out"})
        root.mkpath(QString::fromUtf8(sub));
    const QString etc = Path("etc");
    // The policy asks for no user, so lpadmin can add queues without a password prompt. The
    // socket's path is filled in as the single Listen address.
    WriteText(etc + QStringLiteral("/cupsd.conf"),
              QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nDefaultAuthType None\nWebInterface No\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(Socket()));
    // FileDevice lets a queue write its jobs into a file: the only backend an unprivileged
    // cupsd can use without help.
    WriteText(etc + QStringLiteral("/cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %2/spool\nTempDir %2/spool/tmp\nCacheDir %2/cache\n"
                             "StateDir %2/state\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                             "ErrorLog %2/log/error_log\nAccessLog %2/log/access_log\nPageLog %2/log/page_log\n"
                             "FileDevice Yes\n")
                  .arg(etc, m_folder.path()));
    // Done after the files above are written, so that they change owner as well. Root can still
    // write into the folder afterwards, as AddQueue does.
    if (geteuid() == 0) {
        const passwd* account = getpwnam(kUnprivilegedAccount);
        if (!account) {
            whyNot = QStringLiteral("no account %1 to run cupsd as").arg(QString::fromUtf8(kUnprivilegedAccount));
            return false;
        }
        if (!HandOver(m_folder.path(), *account)) {
            whyNot =
                QStringLiteral("cannot hand the temporary folder to %1").arg(QString::fromUtf8(kUnprivilegedAccount));
            return false;
        }
        // Copied out because getpwnam returns storage that a later call may overwrite, while the
        // modifier runs only when the process starts.
        const uid_t uid = account->pw_uid;
        const gid_t gid = account->pw_gid;
        // Runs in the child between fork and exec. Groups and gid go first: after setuid the
        // process no longer has the right to change them. If a step fails the child exits, so
        // cupsd does not run as root.
        m_cupsd.setChildProcessModifier([uid, gid] {
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                _exit(126);
        });
    }
    m_cupsd.setProgram(QStringLiteral("/usr/sbin/cupsd"));
    // -f keeps cupsd in the foreground; otherwise it would detach and m_cupsd would lose track of
    // the real daemon. -c and -s name the two files written above, in place of the system's own.
    m_cupsd.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), etc + QStringLiteral("/cupsd.conf"),
                          QStringLiteral("-s"), etc + QStringLiteral("/cups-files.conf")});
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // Sent to a file so that the text can be quoted below if the socket does not appear.
    m_cupsd.setStandardOutputFile(Path("log/cupsd.out"));
    m_cupsd.start();
    QElapsedTimer waited;
    waited.start();
    // The socket file appearing is the sign that cupsd is listening; the wait is limited to about
    // 10 seconds, in steps of 50 ms.
    while (!QFileInfo::exists(Socket()) && m_cupsd.state() != QProcess::NotRunning && waited.elapsed() < 10000)
        QThread::msleep(50);
    if (!QFileInfo::exists(Socket())) {
        QFile log(Path("log/cupsd.out"));
        log.open(QIODevice::ReadOnly);
        whyNot = QStringLiteral("cupsd did not open its socket: ") + QString::fromLocal8Bit(log.readAll()) + Errors();
        return false;
    }
    if (!AddQueue(Queue(), QString::fromUtf8(kPdfPrinterPpd), whyNot))
        return false;
    // The flag tells a variable that was unset from one set to an empty value, which qgetenv alone
    // does not. Both are read before qputenv replaces the value.
    m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_oldServer = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(Socket()));
    return true;
}

bool PrivateCups::AddQueue(const QString& name, const QString& ppd, QString& whyNot)
{
    const QString description = m_folder.filePath(name + QStringLiteral(".ppd"));
    // cupsd, run as another account, reads the description itself.
    if (!WriteText(description, ppd) ||
        !QFile::setPermissions(description, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther)) {
        whyNot = QStringLiteral("cannot write ") + description;
        return false;
    }
    QString output;
    if (RunTool(QStringLiteral("/usr/sbin/lpadmin"),
                {QStringLiteral("-h"), Socket(), QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                 QStringLiteral("file://") + OutputPathOf(name), QStringLiteral("-P"), description},
                &output) != 0) {
        whyNot = QStringLiteral("lpadmin could not add the queue %1: ").arg(name) + output;
        return false;
    }
    return true;
}

// AddQueue gives this path to the queue as its device and WaitForPdf looks for the result there,
// so both must use this method. Queue "hagiro-pdf" writes to out/hagiro-pdf.pdf.
QString PrivateCups::OutputPathOf(const QString& queue) const
{
    return m_folder.filePath(QStringLiteral("out/") + queue + QStringLiteral(".pdf"));
}

// cupsd gets 5 seconds to end by itself before it is killed. m_folder is removed only after this
// body has run, so the daemon is no longer using its files by then.
PrivateCups::~PrivateCups()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
    if (m_hadServer)
        qputenv("CUPS_SERVER", m_oldServer);
    else
        qunsetenv("CUPS_SERVER");
}

// Call it after the job has been submitted: an empty job list with no output file returns an empty
// string at once, without waiting for the timeout.
QString PrivateCups::WaitForPdf(const QString& queue, int timeoutMs)
{
    const QString written = OutputPathOf(queue);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        // A job stays listed until the backend has closed the file.
        QString jobs;
        // No queue is named, so jobs on other queues hold up the result too. A failed lpstat
        // counts as not finished and is tried again.
        const bool listed =
            RunTool(QStringLiteral("lpstat"), {QStringLiteral("-h"), Socket(), QStringLiteral("-o")}, &jobs) == 0;
        if (listed && jobs.trimmed().isEmpty()) {
            // QFileInfo gives size 0 for a missing file, so this covers both no file and an empty
            // one.
            if (QFileInfo(written).size() <= 0)
                return {};
            // Moving the file away keeps the next job from being confused with this one. The
            // counter is shared by all queues: the first result is job-1.pdf, the next job-2.pdf,
            // whatever queue they came from.
            const QString kept = Path("out/job-") + QString::number(++m_jobs) + QStringLiteral(".pdf");
            return QFile::rename(written, kept) ? kept : QString();
        }
        QThread::msleep(100);
    }
    return {};
}

QString PrivateCups::LastJobMedia() const
{
    // A line per job: printer user job [date] total pages billing host name media sides.
    QFile log(Path("log/page_log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // An empty log still splits into one empty line, so back() is valid and the size check below
    // returns an empty string.
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    // The media is counted from the end, because spaces in the date or job name shift the fields
    // before it: a line ending "localhost my letter A4 one-sided" gives A4.
    const QList<QByteArray> fields = lines.back().simplified().split(' ');
    return fields.size() >= 2 ? QString::fromLocal8Bit(fields[fields.size() - 2]) : QString();
}

QString PrivateCups::Errors() const
{
    QFile log(Path("log/error_log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList errors;
    // cupsd starts a log line with its level letter; warnings are kept along with errors.
    for (const QByteArray& line : log.readAll().split('\n'))
        if (line.startsWith("E ") || line.startsWith("W "))
            errors << QString::fromLocal8Bit(line);
    return errors.join(QLatin1Char('\n'));
}
