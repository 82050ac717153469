/*
 * Checks the reading and writing of an INI file by comparing the exact bytes on disk. The fixture
 * gives each test its own folder, and the profile is opened on a path whose subfolder does not
 * exist at first. Tests either let the profile create the file or put one there themselves, then
 * read values through the profile. Edits are expected to change only the lines concerned, apart
 * from line ends, which become CR LF.
 */
#include "platform/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class ProfileFileTest : public ::testing::Test {
protected:
    QByteArray Contents() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The subfolder is made here for tests that bring their own file. The missing file test skips
    // this, so there the profile has to create the folder too.
    void SetContents(const QByteArray& bytes)
    {
        QDir().mkpath(dir.path() + QStringLiteral("/sub"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
    // Members are initialised in the order they are declared: the folder, then the path inside it,
    // then the profile on that path.
    QString path = dir.path() + QStringLiteral("/sub/HAGIRO.INI");
    ProfileFile profile{path};
};

TEST_F(ProfileFileTest, MissingFileReadsAsAbsentAndFirstWriteCreatesItWithCrLf)
{
    EXPECT_FALSE(profile.Read("PSTDIR", "PSTG"));
    EXPECT_EQ(profile.GetInt("INITDATA", "GBR", 7777), 7777);
    EXPECT_EQ(profile.GetString("PSTDIR", "PSTG", "7777"), "7777");
    ASSERT_TRUE(profile.WriteString("PSTDIR", "PSTG", "/home/a"));
    ASSERT_TRUE(profile.WriteInt("INITDATA", "GBR", 1));
    ASSERT_TRUE(profile.WriteString("PSTDIR", "PSTT", "/home/b"));
    // PSTT was written last, yet it joins its own section and does not end up under INITDATA.
    EXPECT_EQ(Contents(), QByteArray("[PSTDIR]\r\nPSTG=/home/a\r\nPSTT=/home/b\r\n[INITDATA]\r\nGBR=1\r\n"));
}

TEST_F(ProfileFileTest, NamesMatchWithoutCaseAndOtherLinesAreKept)
{
    SetContents("; a comment\n[pstdir]\nPstg = /x \n\nodd line\n[Other]\nkey=v\n");
    EXPECT_EQ(profile.GetString("PSTDIR", "PSTG", ""), "/x");
    ASSERT_TRUE(profile.WriteString("PSTDIR", "PSTG", "/y"));
    ASSERT_TRUE(profile.WriteString("PSTDIR", "PSTT", "/z"));
    // The existing heading keeps its spelling, while the rewritten key takes the caller's. A new
    // key goes after the last line of its section, here behind the odd line and before [Other].
    EXPECT_EQ(Contents(),
              QByteArray("; a comment\r\n[pstdir]\r\nPSTG=/y\r\n\r\nodd line\r\nPSTT=/z\r\n[Other]\r\nkey=v\r\n"));
}

TEST_F(ProfileFileTest, ValuesAreShiftJisBytesAndQuotesAreRemoved)
{
    // The space also ends the hex escape, which would otherwise swallow the digits that follow.
    const std::string postal = "\x81\xa7 123";  // 〒 123
    ASSERT_TRUE(profile.WriteString("PSTYOU", "PSTYUBAN", postal));
    EXPECT_EQ(profile.GetString("pstyou", "pstyuban", ""), postal);
    SetContents("[S]\r\nq=\"quoted value\"\r\n");
    EXPECT_EQ(profile.GetString("S", "q", ""), "quoted value");
}

TEST_F(ProfileFileTest, IntegersReadLikeTheWindowsProfile)
{
    struct Case {
        const char* stored;
        int want;
    };
    // Reading stops at the first character that is not a digit, so 12abc gives 12. A key that
    // exists without a number gives 0, not the default of 99, which is for missing keys.
    const Case cases[] = {{"42", 42}, {"-5", -5}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"0x1F", 31}, {"7777", 7777}};
    for (const Case& c : cases) {
        SetContents(QByteArray("[S]\r\nk=") + c.stored + "\r\n");
        EXPECT_EQ(profile.GetInt("S", "k", 99), c.want) << "stored " << c.stored;
    }
}

TEST_F(ProfileFileTest, DeletingKeysAndSections)
{
    SetContents("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    ASSERT_TRUE(profile.DeleteKey("a", "X"));
    // The heading goes together with its keys, and names are matched without case here as well.
    ASSERT_TRUE(profile.DeleteSection("b"));
    EXPECT_EQ(Contents(), QByteArray("[A]\r\ny=2\r\n"));
}

}  // namespace

TEST_F(ProfileFileTest, OnlyAChangedValueWritesAndAFileThatCannotBeReadIsNeverReplaced)
{
    SetContents("[PSTSIZE]\r\nWINDOWCY=720\r\n");
    // The inode number tells whether the file was replaced by a new one, even when the content is
    // equal.
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    ASSERT_TRUE(profile.WriteInt("PSTSIZE", "WINDOWCY", 720));
    // Deleting a key that is not there counts as success and writes nothing.
    ASSERT_TRUE(profile.DeleteKey("PSTSIZE", "WINDOWCX"));
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "an unchanged value rewrote the file";
    ASSERT_TRUE(profile.WriteInt("PSTSIZE", "WINDOWCY", 800));
    EXPECT_EQ(Contents(), QByteArray("[PSTSIZE]\r\nWINDOWCY=800\r\n"));

    // Something that is not a file it can read (here a named pipe) is neither read as empty nor
    // replaced by the one line written.
    ASSERT_TRUE(QFile::remove(path));
    // Opening a pipe that has no writer for reading normally blocks, so a profile that simply
    // opened the path could hang here instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_FALSE(profile.WriteInt("PSTSIZE", "WINDOWCY", 720));
    EXPECT_FALSE(profile.DeleteSection("PSTSIZE"));
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    // The path still names the pipe, so the refused writes did not put a new file in its place.
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
}
