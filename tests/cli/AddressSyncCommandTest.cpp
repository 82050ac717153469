// hagiro-cli addresses sync against a real Radicale on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QTemporaryDir>

#include "cli/CliRun.h"
#include "support/RadicaleServer.h"

namespace {

// The server is only a member here and each test starts it itself, which also lets a test stop it
// midway. The command's books, configuration and data all lie under m_home, so one search covers
// what it writes there.
class AddressSyncCommandTest : public ::testing::Test {
protected:
    // Runs the command with its own config and data folders and the password in the variable.
    CliOutput Sync(const QString& book, const QString& server, const QString& password)
    {
        // Starts from the system's environment so that the program still finds its libraries and
        // path, then replaces only what must not come from the user's own account.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("HAGIRO_CARDDAV_PASSWORD"), password);
        return RunProgram(
            QStringLiteral(HAGIRO_CLI_PATH),
            {"addresses", "sync", "--book", m_home.filePath(book), "--server", server, "--user", RadicaleServer::kUser},
            environment);
    }

    // Every file under the test's home that holds the bytes.
    QStringList FilesHolding(const QByteArray& bytes) const
    {
        // Hidden files and subfolders are included, since settings are often kept there. A file
        // that can't be opened is passed over.
        QStringList found;
        QDirIterator files(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes))
                found << file.fileName();
        }
        return found;
    }

    QTemporaryDir m_home;
    RadicaleServer m_server;
};

TEST_F(AddressSyncCommandTest, TwoBooksMeetOnTheServerAndThePasswordStaysInNoFile)
{
    ASSERT_TRUE(m_server.Start());
    QFile vcard(m_home.filePath(QStringLiteral("one.vcf")));
    ASSERT_TRUE(vcard.open(QIODevice::WriteOnly));
    vcard.write("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:山田 太郎\r\nN:山田;太郎;;;\r\nTEL:03-1234-5678\r\nEND:VCARD\r\n");
    vcard.close();
    const QString first = m_home.filePath(QStringLiteral("first.sqlite3"));
    // The import goes by the full path and Sync by the bare name, which it joins to m_home, so
    // both reach the same file.
    ASSERT_EQ(RunCli({"addresses", "import", vcard.fileName(), "--book", first}).exitCode, 0);

    const CliOutput up = Sync(QStringLiteral("first.sqlite3"), m_server.Url().toString(), RadicaleServer::kPassword);
    EXPECT_EQ(up.exitCode, 0) << up.err.toStdString();
    EXPECT_TRUE(up.out.contains(QStringLiteral("サーバーへ送信 1 件"))) << up.out.toStdString();
    // second.sqlite3 doesn't exist yet. The sync creates it, and the contact can only have come
    // from the server.
    const CliOutput down = Sync(QStringLiteral("second.sqlite3"), m_server.Url().toString(), RadicaleServer::kPassword);
    EXPECT_EQ(down.exitCode, 0) << down.err.toStdString();
    const CliOutput list = RunCli({"addresses", "list", "--book", m_home.filePath(QStringLiteral("second.sqlite3"))});
    EXPECT_TRUE(list.out.contains(QStringLiteral("山田 太郎"))) << list.out.toStdString();
    // Runs last, once both syncs have written their files. Comparing with an empty list makes a
    // failure print the names of the files found.
    EXPECT_EQ(FilesHolding(RadicaleServer::kPassword), QStringList());
}

TEST_F(AddressSyncCommandTest, FailuresExitOneWithTheReason)
{
    ASSERT_TRUE(m_server.Start());
    const QString url = m_server.Url().toString();
    // Each case breaks one thing: the password with a good server, then the scheme with the right
    // password.
    struct Case {
        QString server;
        QString password;
        QString want;
    } cases[] = {
        {url, QStringLiteral("not-the-password"), QStringLiteral("パスワードが違います")},
        {QStringLiteral("http://carddav.example.com/"), RadicaleServer::kPassword,
         QStringLiteral("http:// のサーバーとは同期しません")},
        {QStringLiteral("ftp://127.0.0.1/"), RadicaleServer::kPassword, QStringLiteral("アドレスが正しくありません")},
    };
    for (const Case& c : cases) {
        const CliOutput result = Sync(QStringLiteral("book.sqlite3"), c.server, c.password);
        EXPECT_EQ(result.exitCode, 1) << c.server.toStdString();
        EXPECT_TRUE(result.err.contains(c.want)) << result.err.toStdString();
        // Holds for the wrong password as well as the right one: neither may appear in the
        // message.
        EXPECT_FALSE(result.err.contains(c.password)) << "the password is never shown";
    }
    // Comes after the table, whose first case needs a live server. The address was saved in url
    // beforehand, so the same one is tried again.
    m_server.Stop();
    const CliOutput down = Sync(QStringLiteral("book.sqlite3"), url, RadicaleServer::kPassword);
    EXPECT_EQ(down.exitCode, 1);
    EXPECT_TRUE(down.err.contains(QStringLiteral("サーバーに接続できません"))) << down.err.toStdString();
    // Without a book and a server the command has nothing to work on and must fail as well.
    EXPECT_EQ(RunCli({"addresses", "sync", "--user", "u"}).exitCode, 1);
}

}  // namespace
