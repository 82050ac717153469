// The address book window's sync row and 「同期の設定」 through their real widgets, against a
// real Radicale on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "BookOnDisk.h"
#include "addressui/AddressBookWindow.h"
#include "addressui/AddressTableModel.h"
#include "addressui/SyncBar.h"
#include "addressui/SyncSettingsDialog.h"
#include "carddav/SyncPassword.h"
#include "platform/MessageService.h"
#include "support/RadicaleServer.h"

namespace {

using book_on_disk::Named;

class AddressSyncWindowTest : public ::testing::Test {
protected:
    // Supplies the server's password through the environment, so the tests can configure a book
    // with an empty password field. TearDown removes it again, because the variable belongs to the
    // whole process and would reach later tests.
    void SetUp() override { qputenv(kPasswordVariable, RadicaleServer::kPassword); }
    void TearDown() override { qunsetenv(kPasswordVariable); }

    std::filesystem::path Path(const char* name) const
    {
        return m_folder.filePath(QString::fromLatin1(name)).toStdString();
    }

    std::unique_ptr<AddressStore> Book(const char* name)
    {
        StoreStatus status;
        return AddressStore::Open(Path(name), BookAccess::CreateIfMissing, status);
    }

    // Fills in and confirms the settings of the book; true when the dialog took them.
    static bool Configure(AddressStore& book, const QString& server, const QString& password)
    {
        // The dialog is filled in and accepted without being shown or run, so nothing blocks.
        // accept() may refuse the input, which is why the result is read back and not assumed.
        SyncSettingsDialog dialog(book);
        Named<QLineEdit>(dialog, "syncServer")->setText(server);
        Named<QLineEdit>(dialog, "syncUser")->setText(QString::fromLatin1(RadicaleServer::kUser));
        Named<QLineEdit>(dialog, "syncPassword")->setText(password);
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    }

    QTemporaryDir m_folder;
    RadicaleServer m_server;
    ScriptedMessageService m_messages;
};

TEST_F(AddressSyncWindowTest, SyncNowBringsTheServersContactsAndShowsTheLastSync)
{
    ASSERT_TRUE(m_server.Start());
    {
        // The phone plays the other device: its sync puts 佐藤 花子 on the server, for the laptop to
        // fetch. The inner block closes this book before the laptop's is opened.
        auto phone = Book("phone.sqlite3");
        Contact c;
        c.familyName = "佐藤";
        c.givenName = "花子";
        ASSERT_TRUE(phone->Add(c).Ok());
        ASSERT_TRUE(Configure(*phone, m_server.Url().toString(), {}));
        ASSERT_TRUE(RunCardDavSync(*phone, m_server.Url(), RadicaleServer::kUser, RadicaleServer::kPassword).Ok());
    }
    {
        // This store is closed at the end of the block, before the window opens the same file by
        // its path; the settings reach the window through the file.
        auto laptop = Book("laptop.sqlite3");
        ASSERT_TRUE(Configure(*laptop, m_server.Url().toString(), {}));
    }
    AddressBookWindow window(Path("laptop.sqlite3"));
    window.resize(1024, 600);
    window.show();
    // The label belongs to the window and is kept across the syncs, so its later texts show that
    // it is updated in place.
    auto* state = Named<QLabel>(window, "syncState");
    EXPECT_TRUE(state->text().contains(QStringLiteral("まだ同期していません"))) << state->text().toStdString();
    const std::optional<SyncReport> report = window.Sync()->SyncNow();
    // Two things are checked: that a sync ran at all, as the optional may be empty, and that it
    // succeeded.
    ASSERT_TRUE(report && report->Ok());
    ASSERT_EQ(window.Model()->Contacts().size(), 1u);
    EXPECT_EQ(window.Model()->Contacts().front().FullName(), "佐藤 花子");
    EXPECT_TRUE(state->text().startsWith(QStringLiteral("前回の同期: "))) << state->text().toStdString();
    EXPECT_TRUE(state->text().contains(QStringLiteral("サーバーから追加 1 件"))) << state->text().toStdString();
    EXPECT_TRUE(m_messages.Texts().empty());

    // The server gone: the user reads why, and the book is as it was.
    m_server.Stop();
    // With the server stopped the sync still returns a report, so only its presence is asserted.
    // The failure itself shows in the single recorded message.
    ASSERT_TRUE(window.Sync()->SyncNow());
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_TRUE(m_messages.Texts().front().contains(QStringLiteral("サーバーに接続できません")));
    EXPECT_EQ(window.Model()->Contacts().size(), 1u);
}

TEST_F(AddressSyncWindowTest, SettingsRefusePlainHttpAndKeepThePasswordOutOfEveryFile)
{
    auto book = Book("book.sqlite3");
    SyncSettingsDialog dialog(*book);
    Named<QLineEdit>(dialog, "syncServer")->setText(QStringLiteral("http://dav.example.jp/"));
    Named<QLineEdit>(dialog, "syncUser")->setText(QStringLiteral("tanaka"));
    // The dialog has to be shown, because isVisible() on the problem label is false while its
    // parent is hidden.
    dialog.show();
    dialog.accept();
    // Calling accept() must leave the dialog unaccepted when the address is refused.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    auto* problem = Named<QLabel>(dialog, "syncProblem");
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().contains(QStringLiteral("https://"))) << problem->text().toStdString();

    const QString secret = QStringLiteral("himitsu-no-aikotoba");
    EXPECT_TRUE(Configure(*book, QStringLiteral("https://dav.example.jp/"), secret));
    std::string server;
    // The returned status is not looked at: if nothing was stored, server stays empty and the
    // comparison fails.
    book->ReadSyncSetting("server", server);
    EXPECT_EQ(server, "https://dav.example.jp/");
    // Wherever the keyring put it (or, without one, nowhere), no file of the book holds it.
    QDirIterator files(m_folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // The book is still open here, so files that exist only beside an open book are searched as
    // well, hidden ones and subfolders included.
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << file.fileName().toStdString();
    }
    // The password must not turn up in any text shown to the user either.
    for (const QString& text : m_messages.Texts())
        EXPECT_FALSE(text.contains(secret));
}

}  // namespace
