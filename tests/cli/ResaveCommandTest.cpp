// hagiro-cli resave: a card read whole is written back byte for byte; a damaged one is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include "model/CHagiroDoc.h"
#include "model/CardBytes.h"
#include "platform/CardFileMessages.h"

namespace {

namespace fs = std::filesystem;

// exitCode is -1 when the process did not end by exiting, a value that matches neither the 0 nor
// the 1 the tests expect.
struct CliRun {
    int exitCode;
    std::string errors;
};

// Binary mode keeps every byte as it is, which the byte for byte comparisons need. A file that
// cannot be opened reads as an empty string.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is closed on return, so the bytes are out of its buffer before the tool is started on
// the file.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class ResaveCommand : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string and not
        // a literal.
        std::string pattern = (fs::temp_directory_path() / "hagiro-resave-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    CliRun Resave(const std::string& arguments) { return Cli("resave " + arguments); }
    // The arguments go into a shell command as they stand, so callers put each path in single
    // quotes. The file for standard error is truncated by every run, and the result holds the
    // messages of that run only.
    CliRun Cli(const std::string& arguments)
    {
        const fs::path errors = folder / "stderr.txt";
        const std::string command =
            std::string("'") + HAGIRO_CLI_PATH + "' " + arguments + " 2>'" + errors.string() + "'";
        // system returns a wait status, not an exit code; WEXITSTATUS has a meaning only once
        // WIFEXITED holds.
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(errors)};
    }

    fs::path folder;
};

TEST_F(ResaveCommand, WritesAValidCardBackUnchangedAndUpgradesAnOldOne)
{
    const std::vector<uint8_t> card = SimpleCard(21).bytes;
    WriteBytes(folder / "in.pst", card);
    CliRun run = Resave("'" + (folder / "in.pst").string() + "' '" + (folder / "out.pst").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(ReadText(folder / "out.pst"), std::string(card.begin(), card.end()));

    WriteBytes(folder / "old.pst", SimpleCard(20).bytes);
    run = Resave("'" + (folder / "old.pst").string() + "' '" + (folder / "new.pst").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // The old card cannot come back byte for byte, so only its size is compared: it must have
    // grown or shrunk to that of the card made with 21.
    EXPECT_EQ(ReadText(folder / "new.pst").size(), card.size());
}

TEST_F(ResaveCommand, RefusesACardThatCannotBeReadWholeAndWritesNothing)
{
    const std::vector<uint8_t> card = SimpleCard(21).bytes;
    // One missing byte at the end is the smallest possible cut, so this shows that the card is
    // read to its very end.
    WriteBytes(folder / "cut.pst", std::vector<uint8_t>(card.begin(), card.end() - 1));
    struct Case {
        std::string input;
        std::string message;
    };
    const Case cases[] = {
        {(folder / "cut.pst").string(), kMsgCardIncomplete},
        {(folder / "missing.pst").string(), kMsgCardCannotOpen},
    };
    // Neither case may create out.pst, and the folder is new for this test, so finding the file
    // would mean that a refused card was written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const CliRun run = Resave("'" + c.input + "' '" + (folder / "out.pst").string() + "'");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists(folder / "out.pst"));
    }
    // Without an output path the command fails too.
    EXPECT_EQ(Resave("'" + (folder / "cut.pst").string() + "'").exitCode, 1);
}

TEST_F(ResaveCommand, ACardThatMayNotBeACardIsReadWithAWarning)
{
    CardBytes trailing = SimpleCard(21);
    // Copied before the extra bytes are added, to be the expected result at the end.
    const std::vector<uint8_t> card = trailing.bytes;
    trailing.Byte(0x1A).Byte(0);
    WriteBytes(folder / "trailing.pst", trailing.bytes);
    CardBytes sideways = SimpleCard(21);
    sideways.bytes[2] = 9;  // orientation 9
    WriteBytes(folder / "sideways.pst", sideways.bytes);

    // The order matters: trailing.pst comes last, so the out.pst left after the loops is its
    // resaved form, which the comparison below relies on.
    for (const char* name : {"sideways.pst", "trailing.pst"}) {
        const std::string in = (folder / name).string();
        for (const std::string command : {"resave", "render"}) {
            SCOPED_TRACE(command + " " + name);
            const fs::path out = folder / (command == "resave" ? "out.pst" : "out.png");
            const CliRun run = Cli(command + " '" + in + "' '" + out.string() + "'");
            EXPECT_EQ(run.exitCode, 0) << run.errors;
            // The warning has the tool's name and message on one line and the path alone on the
            // next; exit code 0 shows that it does not stop the command.
            EXPECT_NE(run.errors.find(std::string("hagiro-cli: ") + kMsgCardSuspect + "\n" + in + "\n"),
                      std::string::npos)
                << run.errors;
            EXPECT_TRUE(fs::exists(out));
        }
    }
    // What follows the last record is not carried over.
    EXPECT_EQ(ReadText(folder / "out.pst"), std::string(card.begin(), card.end()));
    // Once rewritten, the card no longer carries the extra bytes, so reading it again must bring
    // no warning.
    const CliRun again = Resave("'" + (folder / "out.pst").string() + "' '" + (folder / "again.pst").string() + "'");
    EXPECT_EQ(again.errors.find(kMsgCardSuspect), std::string::npos) << again.errors;
}

}  // namespace
