// The files that make hagiro a desktop program, as the build configures them for installing: the
// desktop entry and the metainfo pass the desktop's validators, and the card file type lets the
// desktop tell one of our cards from another program's file of the same ".pst" name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "model/CHagiroDoc.h"

namespace {

// Runs the desktop's command-line tools on the configured files and judges them by exit code and
// printed answer. RunTool starts each tool, waits for it and returns both values. The file type
// test first builds a MIME database in a temporary folder, then points the query there through the
// environment, so nothing has to be installed.
const QString kDist = QStringLiteral(HAGIRO_DIST_DIR);
const QString kAppId = QStringLiteral(HAGIRO_APP_ID);

struct ToolRun {
    // Stays -1 when a tool is missing, runs too long or crashes, so a comparison with 0 fails in
    // those cases too.
    int exitCode = -1;
    QString output;
};

ToolRun RunTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Error output joins the normal output, so a validator's complaints appear in the failure
    // message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    // The exit code means nothing after a crash, hence the check of the exit status. Trimming
    // drops the final newline, so an answer can be compared as a whole.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll()).trimmed()};
}

}  // namespace

TEST(InstalledFiles, DesktopEntryAndMetainfoValidate)
{
    const QString entry = kDist + QLatin1Char('/') + kAppId + QStringLiteral(".desktop");
    const ToolRun desktop = RunTool(QStringLiteral("desktop-file-validate"), {entry});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output.toStdString();
    const ToolRun appstream =
        RunTool(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                 kDist + QLatin1Char('/') + kAppId + QStringLiteral(".metainfo.xml")});
    EXPECT_EQ(appstream.exitCode, 0) << appstream.output.toStdString();

    // A valid entry can still lack these lines, so they are checked separately. %F lets the
    // desktop pass several files to one start.
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* line : {"Exec=hagiro %F", "Name[ja]=", "MimeType=application/x-hagiro-card;"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
}

TEST(InstalledFiles, TheDesktopTellsOurCardFromAnotherProgramsPstFile)
{
    QTemporaryDir data;
    // update-mime-database expects the type descriptions in a "packages" folder below the one it
    // is given.
    ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("mime/packages"))));
    ASSERT_TRUE(QFile::copy(kDist + QLatin1Char('/') + kAppId + QStringLiteral(".xml"),
                            data.filePath(QStringLiteral("mime/packages/")) + kAppId + QStringLiteral(".xml")));
    ASSERT_EQ(RunTool(QStringLiteral("update-mime-database"), {data.filePath(QStringLiteral("mime"))}).exitCode, 0);

    QTemporaryDir files;
    CHagiroDoc card;
    card.m_nOrientation = CARD_VERTICAL;
    card.ResetTextStyles();
    ASSERT_TRUE(card.WriteFile(files.filePath(QStringLiteral("card.pst")).toStdString()));
    QFile outlook(files.filePath(QStringLiteral("mail.pst")));
    ASSERT_TRUE(outlook.open(QIODevice::WriteOnly));
    // The signature and filler make 4 + 508 = 512 bytes, so only the content differs in kind from
    // our card; the extension is the same.
    outlook.write(QByteArray("!BDN") + QByteArray(508, '\x01'));
    // Closed here so that the bytes are on disk before another process reads them.
    outlook.close();

    // GNOME's answer comes from GLib, which the common file managers share.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    // The new database takes the place of the user's own, while the system's types stay available
    // from /usr/share.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
    struct Case {
        const char* file;
        const char* type;
    };
    for (const Case& c :
         {Case{"card.pst", "application/x-hagiro-card"}, Case{"mail.pst", "application/vnd.ms-outlook"}}) {
        const ToolRun query =
            RunTool(QStringLiteral("xdg-mime"),
                    {QStringLiteral("query"), QStringLiteral("filetype"), files.filePath(QString::fromUtf8(c.file))},
                    environment);
        EXPECT_EQ(query.exitCode, 0) << c.file;
        EXPECT_EQ(query.output, QString::fromUtf8(c.type)) << c.file;
    }
}
