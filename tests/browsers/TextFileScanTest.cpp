/*
 * Checks how text files in a folder are listed and previewed, using real files in a temporary
 * directory made for each test. Write puts exact bytes on disk, then ReadTextPreview or
 * ScanTextFiles reads them back and the result is compared byte for byte. The error text is
 * expected in Shift-JIS, so the UTF-8 literals here pass through Sjis first. A file that cannot be
 * opened yields that error text as its preview instead of dropping out of the list.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "browsers/TextFileScan.h"
#include "model/ShiftJis.h"

namespace {

std::string Sjis(std::string_view utf8)
{
    return Utf8ToShiftJis(utf8).value();
}

class TextFileScanTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::string Folder() const { return m_dir.path().toStdString(); }

    // Binary mode keeps "\r\n" and zero bytes as given. The stream is a temporary, closed at the
    // end of its statement, so the file is complete when its path is returned.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = Folder() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    QTemporaryDir m_dir;
};

// 200 distinct bytes, none of them zero.
std::string Counting(size_t length)
{
    std::string bytes;
    // Byte i is '!' + i % 90: it runs from '!' (33) to 'z' (122) and starts again with '!' at i =
    // 90.
    for (size_t i = 0; i < length; ++i)
        bytes += static_cast<char>('!' + i % 90);
    return bytes;
}

TEST_F(TextFileScanTest, PreviewHoldsAtMostTheFirst80Bytes)
{
    struct Case {
        const char* name;
        std::string content;
        std::string preview;
    };
    const std::string twoHundred = Counting(200);
    // 79 ASCII bytes then a two-byte character: the cut falls between its two bytes.
    const std::string split = std::string(79, 'a') + Sjis("あ");
    // The split file is 81 bytes long, so its preview ends with the first half of the character.
    // The zero case gives its length, 5, because a string built from the bare literal would stop
    // at the zero; its preview does stop there, at "ab".
    const Case cases[] = {
        {"long.txt", twoHundred, twoHundred.substr(0, 80)}, {"short.txt", "0123456789", "0123456789"},
        {"exact.txt", Counting(80), Counting(80)},          {"empty.txt", "", ""},
        {"split.txt", split, split.substr(0, 80)},          {"zero.txt", std::string("ab\0cd", 5), "ab"},
        {"lines.txt", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadTextPreview(Write(c.name, c.content)), c.preview) << c.name;
}

TEST_F(TextFileScanTest, UnreadableFileShowsTheOpenError)
{
    EXPECT_EQ(ReadTextPreview(Folder() + "/absent.txt"), Sjis("ファイルオープンエラー！！"));
    // A named pipe is not waited on.
    const std::string pipe = Folder() + "/pipe.txt";
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // plain open would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(ReadTextPreview(pipe), Sjis("ファイルオープンエラー！！"));
}

TEST_F(TextFileScanTest, ListsTextFilesOfAnyCaseSortedWithPreviews)
{
    Write("b.txt", "second");
    Write("a.TXT", "first");
    Write("c.Txt", "third");
    Write("notes.md", "not text");
    Write("txt", "no extension");
    std::filesystem::create_directory(Folder() + "/folder.txt");
    // The link's target does not exist. The link is still listed, with the error text, while the
    // directory named like a text file is left out.
    std::filesystem::create_symlink(Folder() + "/gone", Folder() + "/dangling.txt");

    const std::vector<TextFileEntry> files = ScanTextFiles(Folder());
    std::vector<std::pair<std::string, std::string>> have;
    for (const TextFileEntry& file : files)
        have.emplace_back(file.name, file.preview);
    const std::vector<std::pair<std::string, std::string>> want = {
        {"a.TXT", "first"},
        {"b.txt", "second"},
        {"c.Txt", "third"},
        {"dangling.txt", Sjis("ファイルオープンエラー！！")},
    };
    // Compared in order, so the sorting is checked as well; directory iteration itself promises no
    // order.
    EXPECT_EQ(have, want);
}

TEST_F(TextFileScanTest, NoFolderMeansNoFiles)
{
    EXPECT_TRUE(ScanTextFiles(Folder()).empty());
    EXPECT_TRUE(ScanTextFiles(Folder() + "/missing").empty());
    // An unset folder must not fall back to the current or the root directory.
    EXPECT_TRUE(ScanTextFiles("").empty());
}

}  // namespace
