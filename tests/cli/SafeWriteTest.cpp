// Every file hagiro-cli writes goes through one safe write: on a full disk and under a file-size
// limit each writer exits 1 with the system's reason on the message's second line, the old file
// stays byte for byte, and nothing is left beside it. A symbolic link as the output is followed,
// and names that are not valid UTF-8 are written exactly as given.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"
#include "model/CHagiroDoc.h"
#include "support/BmpBytes.h"
#include "support/SmallDisk.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoSpace = "ディスクの空き容量が足りません";
constexpr const char* kTooLarge = "ファイルが大きすぎて書き込めません";

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A BMP of noise, so that every picture made from it compresses badly and is several kB.
std::string NoiseBmp(int width, int height)
{
    DibBlock dib = DibNew24(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    std::mt19937 random(7);
    for (size_t i = kInfoHeaderSize; i < dib.Size(); ++i)
        dib.Data()[i] = static_cast<uint8_t>(random());
    const std::vector<uint8_t> file = BmpBytes(dib);
    return {file.begin(), file.end()};
}

// Inputs for every writer, made once: a noisy picture, a card showing it with a text, and an
// address book of two hundred contacts.
class Inputs {
public:
    Inputs()
    {
        // No profile of the user's is read or written.
        ::setenv("XDG_CONFIG_HOME", Dir().c_str(), 1);
        WriteAll(Picture(), NoiseBmp(160, 120));
        CHagiroDoc card;
        card.m_nOrientation = CARD_VERTICAL;
        card.ResetTextStyles();
        card.m_nImgState[0] = IMG_PRESENT;
        card.m_strImgPath[0] = Picture();
        card.m_nImgX[0] = 20;
        card.m_nImgY[0] = 30;
        card.m_nImgScaleX[0] = 100;
        card.m_nTextState[0] = 1;
        card.m_strText[0] = "\x81\xa1\x81\xa1";
        card.m_TextStyle[0].m_lf = card.m_SenderStyle[0].m_lf;
        // A text not shown, so that the card file itself is larger than the room left.
        card.m_strText[1] = std::string(12000, 'x');
        EXPECT_TRUE(card.WriteFile(Card()));

        std::string csv = "姓,名,郵便番号,住所1\r\n";
        for (int i = 0; i < 200; ++i)
            csv += "山田" + std::to_string(i) + ",太郎,100-0001,東京都千代田区千代田" + std::to_string(i) + "\r\n";
        WriteAll(Dir() + "/in.csv", csv);
        const ChildRun import =
            RunWithLimit(HAGIRO_CLI_PATH, {"addresses", "import", Dir() + "/in.csv", "--book", Book()});
        EXPECT_EQ(import.exitCode, 0) << import.err;
    }
    std::string Dir() const { return m_dir.path().toStdString(); }
    std::string Picture() const { return Dir() + "/noise.bmp"; }
    std::string Card() const { return Dir() + "/card.pst"; }
    std::string Book() const { return Dir() + "/book.sqlite3"; }

private:
    QTemporaryDir m_dir;
};

struct Writer {
    const char* name;
    const char* extension;
    std::vector<std::string> (*arguments)(const Inputs& in, const std::string& out);
    // SQLite needs room for the book's journal files even to read it, so these run on the full
    // disk only (their book lies elsewhere).
    bool readsBook = false;
};

const Writer kWriters[] = {
    {"decode", "png",
     [](const Inputs& in, const std::string& out) {
         return std::vector<std::string>{"decode", in.Picture(), out};
     }},
    {"op", "png",
     [](const Inputs& in, const std::string& out) {
         return std::vector<std::string>{"op", "invert", in.Picture(), out};
     }},
    {"render", "png",
     [](const Inputs& in, const std::string& out) {
         return std::vector<std::string>{"render", in.Card(), out};
     }},
    {"resave", "pst",
     [](const Inputs& in, const std::string& out) {
         return std::vector<std::string>{"resave", in.Card(), out};
     }},
    {"apply", "pst",
     [](const Inputs& in, const std::string& out) {
         return std::vector<std::string>{"apply", in.Card(), out, "0", "sepia"};
     }},
    {"export-gif", "gif",
     [](const Inputs& in, const std::string& out) {
         return std::vector<std::string>{"export-gif", in.Card(), out};
     }},
    {"export-png", "png",
     [](const Inputs& in, const std::string& out) {
         return std::vector<std::string>{"export-png", in.Card(), out};
     }},
    {"export-jpeg", "jpg",
     [](const Inputs& in, const std::string& out) {
         return std::vector<std::string>{"export-jpeg", in.Card(), out};
     }},
    {"export-pdf", "pdf",
     [](const Inputs& in, const std::string& out) {
         return std::vector<std::string>{"export-pdf", in.Card(), out};
     }},
    {"print-pdf", "pdf",
     [](const Inputs& in, const std::string& out) {
         return std::vector<std::string>{"print-pdf", in.Card(), out};
     }},
    {"address-pdf", "pdf",
     [](const Inputs& in, const std::string& out) {
         return std::vector<std::string>{"address-pdf", out, "--book", in.Book()};
     },
     true},
    {"addresses export", "csv",
     [](const Inputs& in, const std::string& out) {
         return std::vector<std::string>{"addresses", "export", out, "--book", in.Book()};
     },
     true},
};

const std::string kOldBytes = std::string("the old file, which must survive\n") + std::string(600, '\x7f');

// Runs the writer onto an old file in folder and checks what a failed write must leave.
void ExpectRefusedWrite(const Writer& writer, const Inputs& in, const std::string& folder, const char* reason,
                        rlim_t fileSizeLimit = RLIM_INFINITY)
{
    SCOPED_TRACE(writer.name);
    const std::string out = folder + "/old." + writer.extension;
    WriteAll(out, kOldBytes);
    std::set<std::string> before;
    for (const auto& entry : fs::directory_iterator(folder))
        before.insert(entry.path().filename().string());

    const ChildRun run = RunWithLimit(HAGIRO_CLI_PATH, writer.arguments(in, out), fileSizeLimit);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // The reason on a line of its own after the message's first line.
    const size_t at = run.err.find(reason);
    EXPECT_NE(at, std::string::npos) << "have " << run.err << ", want " << reason;
    EXPECT_NE(run.err.rfind('\n', at), std::string::npos) << run.err;
    EXPECT_TRUE(ReadAll(out) == kOldBytes) << "the old file was changed";
    std::set<std::string> after;
    for (const auto& entry : fs::directory_iterator(folder))
        after.insert(entry.path().filename().string());
    EXPECT_EQ(after, before) << "a temporary or partial file was left behind";
    fs::remove(out);
}

}  // namespace

TEST(SafeWrite, EveryWriterOnAFullDiskKeepsTheOldFile)
{
    const Inputs in;
    for (const size_t freeKib : {size_t{0}, size_t{8}}) {
        SCOPED_TRACE("free kB: " + std::to_string(freeKib));
        SmallDisk disk(512);
        SKIP_UNLESS_MOUNTED(disk);
        for (const Writer& writer : kWriters) {
            // Fill around the old file, so the old file itself finds room.
            WriteAll(disk.Path() + "/old." + writer.extension, kOldBytes);
            disk.FillLeaving(freeKib);
            ExpectRefusedWrite(writer, in, disk.Path(), kNoSpace);
        }
    }
}

TEST(SafeWrite, EveryWriterUnderAFileSizeLimitKeepsTheOldFile)
{
    const Inputs in;
    QTemporaryDir folder;
    for (const Writer& writer : kWriters)
        if (!writer.readsBook)
            ExpectRefusedWrite(writer, in, folder.path().toStdString(), kTooLarge, 2048);
}

TEST(SafeWrite, ASymbolicLinkAsTheOutputReplacesItsTarget)
{
    const Inputs in;
    QTemporaryDir folder;
    const fs::path target = fs::path(folder.path().toStdString()) / "real.pdf";
    const fs::path link = fs::path(folder.path().toStdString()) / "link.pdf";
    WriteAll(target, kOldBytes);
    fs::create_symlink(target, link);
    for (const char* command : {"print-pdf", "export-pdf"}) {
        SCOPED_TRACE(command);
        const ChildRun run = RunWithLimit(HAGIRO_CLI_PATH, {command, in.Card(), link.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadAll(target).rfind("%PDF-", 0), 0u);
    }
}

TEST(SafeWrite, NamesThatAreNotUtf8AreWrittenAsGiven)
{
    const Inputs in;
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    const std::string card = dir + "/in\xff.pst";
    fs::copy_file(in.Card(), card);

    const std::string resaved = dir + "/out\xff.pst";
    ChildRun run = RunWithLimit(HAGIRO_CLI_PATH, {"resave", card, resaved});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadAll(resaved), ReadAll(in.Card()));

    const std::string png = dir + "/card\xfe.png";
    run = RunWithLimit(HAGIRO_CLI_PATH, {"export-png", card, png, "--dpi", "150"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadAll(png).substr(1, 3), "PNG");

    const std::string csv = dir + "/in\xff.csv";
    fs::copy_file(in.Dir() + "/in.csv", csv);
    const std::string book = dir + "/book\xff.sqlite3";
    run = RunWithLimit(HAGIRO_CLI_PATH, {"addresses", "import", csv, "--book", book});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(book));

    // Exactly those names, no others made up in their place.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    for (const std::string& name : names)
        EXPECT_TRUE(name.find("\xef\xbf\xbd") == std::string::npos) << "a replaced name: " << name;
    for (const std::string& wanted : {card, resaved, png, csv, book})
        EXPECT_EQ(names.count(fs::path(wanted).filename().string()), 1u) << wanted;
}
