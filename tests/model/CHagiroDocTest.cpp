/*
 * Checks how a card document is laid out when new, read from a file and written back. Many of the
 * files are put together with CardBytes and SimpleCard, apart from the document's own writer, so
 * an error made alike in reading and writing still shows. Serialize is tried on bytes in memory,
 * while ReadFile, WriteFile and OnOpenDocument work on paths, mostly in a temporary folder.
 * Together the tests fix the byte layout, the raising of old versions to 21, what remains of a
 * damaged file, and that a failed save leaves the old file alone.
 */
#include "model/CHagiroDoc.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CardBytes.h"
#include "model/Archive.h"

namespace {

namespace fs = std::filesystem;

// Nine bytes, or ten with the '@' that selects the vertical form of a font on Windows. The
// expected length of a saved new card depends on this count.
const std::string kMincho = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
const std::string kMinchoVertical = "@" + kMincho;

// Only bRegistered varies between tests. The six family entries fill the sender items 3 to 8, and
// the last two are single spaces, not empty, so they still add a byte each to the saved card.
SenderData Sender(int registered)
{
    SenderData sender;
    sender.szPostal = "123-4567";
    sender.szAddress = "\x93\x8C\x8B\x9E";  // 東京
    sender.szName = "name";
    sender.szFamily = {"f1", "f2", "f3", "f4", " ", " "};
    sender.szPhone = "03-0000-0000";
    sender.bRegistered = registered;
    return sender;
}

std::vector<uint8_t> Save(CHagiroDoc& doc)
{
    ArchiveWriter writer;
    doc.Serialize(writer);
    return writer.Bytes();
}

std::vector<uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Cuts off old contents first, which matters where a test writes a shorter card to the same path
// again. The stream closes on return, so the document can read the file at once.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp writes the final name over the X's in this buffer, so it needs a writable
        // string; path keeps its own copy.
        std::string pattern = (fs::temp_directory_path() / "hagiro-model-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
    size_t EntryCount() const { return static_cast<size_t>(std::distance(fs::directory_iterator(path), {})); }
    fs::path path;
};

TEST(CHagiroDoc, ConstructorValues)
{
    const CHagiroDoc doc;
    EXPECT_EQ(doc.m_wVersion, 21);
    EXPECT_EQ(doc.m_nOrientation, 0);
    EXPECT_EQ(doc.m_nToolMode, TOOL_MOVE);
    EXPECT_EQ(doc.m_nCurItem, 0);
    for (int slot = 0; slot < kSlotArraySize; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(doc.m_nImgState[slot], IMG_EMPTY);
        EXPECT_EQ(doc.m_nImgScaleX[slot], 100);
        EXPECT_EQ(doc.m_nImgScaleY[slot], 100);
        EXPECT_EQ(doc.m_nImgX[slot], 12);
        EXPECT_EQ(doc.m_nImgY[slot], 15);
        EXPECT_EQ(doc.m_nImgAngle[slot] + doc.m_bImgAngleNeg[slot], 0);
        EXPECT_EQ(doc.m_wImgMirror[slot] + doc.m_wImgGray[slot] + doc.m_wImgPattern[slot], 0);
        EXPECT_EQ(doc.m_strImgPath[slot], "");
        EXPECT_EQ(doc.m_strText[slot], "");
        EXPECT_EQ(doc.m_nTextState[slot], 0);
        EXPECT_EQ(doc.m_TextStyle[slot], CMojimode());
        EXPECT_EQ(doc.m_bShadow[slot], 0);
        EXPECT_EQ(doc.m_byShadowRed[slot], 128);
        EXPECT_EQ(doc.m_byShadowGreen[slot], 128);
        EXPECT_EQ(doc.m_byShadowBlue[slot], 128);
        EXPECT_EQ(doc.m_nShadowAngle[slot], -45);
        EXPECT_EQ(doc.m_wShadowDist[slot], 10);
    }
    for (int item = 0; item < kSenderItemCount; ++item) {
        EXPECT_EQ(doc.m_nSenderShow[item], 0);
        EXPECT_EQ(doc.m_SenderStyle[item], CMojimode());
    }
}

// shown lists the sender items by index: postal code, address, name, six family names, phone.
struct NewCardCase {
    CardOrientation orientation;
    int kind;  // what the card file keeps
    int registered;
    std::array<int, 10> shown;
};

// An orientation passed in means a new card: nothing is read, so a path that does not exist still
// succeeds. A registered sender shows only items 0 to 2; otherwise family items 3 to 5 and the
// phone, item 9, are shown as well. On a vertical card every item but the postal code gets the
// vertical font.
TEST(CHagiroDoc, NewCardLayoutAndItsSavedLength)
{
    const NewCardCase cases[] = {
        {CardOrientation::Vertical, CARD_VERTICAL, 1, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {CardOrientation::Vertical, CARD_VERTICAL, 0, {1, 1, 1, 1, 1, 1, 0, 0, 0, 1}},
        {CardOrientation::Horizontal, CARD_HORIZONTAL, 1, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {CardOrientation::Horizontal, CARD_HORIZONTAL, 0, {1, 1, 1, 1, 1, 1, 0, 0, 0, 1}},
    };
    const std::array<std::pair<int, int>, 10> verticalAnchors{
        {{30, 60}, {70, 80}, {50, 250}, {50, 355}, {32, 270}, {32, 355}, {32, 230}, {32, 200}, {32, 170}, {50, 88}}};
    const std::array<std::pair<int, int>, 10> horizontalAnchors{{{25, 250},
                                                                 {120, 250},
                                                                 {250, 270},
                                                                 {355, 270},
                                                                 {270, 290},
                                                                 {355, 290},
                                                                 {150, 290},
                                                                 {180, 290},
                                                                 {210, 290},
                                                                 {88, 270}}};
    for (const NewCardCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " registered " << c.registered);
        const bool vertical = c.kind == CARD_VERTICAL;
        const SenderData sender = Sender(c.registered);
        CHagiroDoc doc;
        EXPECT_TRUE(doc.OnOpenDocument("/nonexistent/Newpost.pst", c.orientation, sender));
        EXPECT_EQ(doc.m_nOrientation, c.kind);

        size_t senderBytes = 0;
        for (int item = 0; item < kSenderItemCount; ++item) {
            SCOPED_TRACE(item);
            const CMojimode& style = doc.m_SenderStyle[item];
            EXPECT_EQ(doc.m_nSenderShow[item], c.shown[item]);
            const auto& anchor = (vertical ? verticalAnchors : horizontalAnchors)[item];
            EXPECT_EQ(style.m_nX, anchor.first);
            EXPECT_EQ(style.m_nY, anchor.second);
            EXPECT_EQ(style.m_lf,
                      vertical && item > 0 ? CMojimode::VerticalNewCardFont() : CMojimode::HorizontalNewCardFont());
            // Per item: 2 bytes for the show flag, 1 for the text length, the text, then a style
            // of 27 bytes, its face length byte included, and the face name.
            senderBytes += 3 + doc.m_strSender[item].size() + 27 + style.m_lf.FaceName().size();
        }
        EXPECT_EQ(doc.m_strSender[0], sender.szPostal);
        EXPECT_EQ(doc.m_strSender[1], sender.szAddress);
        EXPECT_EQ(doc.m_strSender[2], sender.szName);
        EXPECT_EQ(doc.m_strSender[5], sender.szFamily[2]);
        EXPECT_EQ(doc.m_strSender[8], sender.szFamily[5]);
        EXPECT_EQ(doc.m_strSender[9], sender.szPhone);

        for (int slot = 0; slot < kSlotArraySize; ++slot) {
            EXPECT_EQ(doc.m_nTextState[slot], 0);
            EXPECT_EQ(doc.m_strText[slot], "   ");
            EXPECT_EQ(doc.m_TextStyle[slot].m_nX, vertical ? 250 : 50);
            EXPECT_EQ(doc.m_TextStyle[slot].m_nY, 50);
            EXPECT_EQ(doc.m_TextStyle[slot].m_lf.FaceName(), vertical ? kMinchoVertical : kMincho);
        }

        const size_t faceBytes = vertical ? 10 : 9;
        // 6 bytes for version and orientation, 23 per picture with an empty path, 12 per text of
        // three spaces, the text styles, and 200 for twenty shadow records of 10 bytes. On a
        // vertical card that makes 6 + 460 + 240 + 740 + 200 = 1646 plus senderBytes.
        const size_t want = 6 + 20 * 23 + 20 * 12 + 20 * (27 + faceBytes) + senderBytes + 200;
        EXPECT_EQ(Save(doc).size(), want);
    }
}

TEST(CHagiroDoc, ANewCardNeverReadsTheNamedFile)
{
    TempFolder folder;
    const fs::path path = folder.path / "NewTpst.pst";
    // This card has a picture and a text in slot 0, so reading it by mistake would leave both
    // states set.
    WriteBytes(path, SimpleCard(21).bytes);
    CHagiroDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(path.string(), CardOrientation::Vertical, Sender(1)));
    EXPECT_EQ(doc.m_nImgState[0], IMG_EMPTY);
    EXPECT_EQ(doc.m_nTextState[0], 0);
}

TEST(CHagiroDoc, OlderVersionsAreBroughtUpTo21)
{
    CardBytes::Style style;
    style.x = 40;
    style.y = 60;
    style.height = 33;
    style.width = 12;

    {
        SCOPED_TRACE("version 20: no shadow records, written back with the constructor's");
        const std::vector<uint8_t> file = SimpleCard(20, style).bytes;
        ArchiveReader reader(file);
        CHagiroDoc doc;
        ASSERT_EQ(doc.Serialize(reader), 1);
        // A version 20 card ends after its styles, so nothing may be left over and no shadow
        // record is looked for.
        EXPECT_EQ(reader.Remaining(), 0u);
        EXPECT_EQ(doc.m_wVersion, 21);
        EXPECT_EQ(doc.m_TextStyle[3].m_lf.lfHeight, 33);
        EXPECT_EQ(doc.m_TextStyle[3].m_lf.lfWidth, 12);

        CardBytes want;
        // All that follows the two version bytes must come back unchanged. The twenty shadow
        // records added behind it are the constructor's: off, grey 128, angle -45, distance 10.
        want.Word(21).Raw(std::string(file.begin() + 2, file.end()));
        for (int slot = 0; slot < 20; ++slot)
            want.Byte(0).Byte(128).Byte(128).Byte(128).Long(static_cast<uint32_t>(-45)).Word(10);
        EXPECT_EQ(Save(doc), want.bytes);
    }
    {
        SCOPED_TRACE("version 1: heights halved, widths dropped, after the corrections");
        CardBytes file = SimpleCard(1, style);
        // 600 is above the 500 up to which a height needs no correction, so this style is reset
        // before the halving. With the halving first, 600 would become 300 and escape the
        // correction. The other heights go from 33 to 16, the half being cut off.
        CardBytes::Style tall = style;
        tall.height = 600;
        // Replace the last sender style with one the correction resets.
        const size_t styleBytes = CardBytes().StyleRecord(style).bytes.size();
        // In a version 1 file the styles come last, so the final bytes are exactly sender style 9
        // and can be cut off and replaced.
        file.bytes.resize(file.bytes.size() - styleBytes);
        file.StyleRecord(tall);
        ArchiveReader reader(file.bytes);
        CHagiroDoc doc;
        ASSERT_EQ(doc.Serialize(reader), 1);
        EXPECT_EQ(doc.m_wVersion, 21);
        for (const CMojimode& text : doc.m_TextStyle) {
            if (&text == &doc.m_TextStyle[20])
                break;
            EXPECT_EQ(text.m_lf.lfHeight, 16);
            EXPECT_EQ(text.m_lf.lfWidth, 0);
        }
        EXPECT_EQ(doc.m_SenderStyle[0].m_lf.lfHeight, 16);
        EXPECT_EQ(doc.m_SenderStyle[9].m_lf.lfHeight, 16);
        EXPECT_EQ(doc.m_SenderStyle[9].m_lf.lfWidth, 0);
        EXPECT_EQ(doc.m_SenderStyle[9].m_lf.FaceName(), kMincho);
        EXPECT_EQ(doc.m_bShadow[0], 0);
        // Slot 20 is never stored or loaded.
        EXPECT_EQ(doc.m_TextStyle[20], CMojimode());
    }
}

// The first six values are stored as words and read back without sign: -5 becomes 65536 - 5 =
// 65531, 70000 becomes 70000 - 65536 = 4464, 65537 becomes 1 and -450 becomes 65086. In these
// fields a value outside 0 to 65535 does not survive a save.
TEST(CHagiroDoc, IntMembersTravelAsTheirLow16Bits)
{
    CHagiroDoc doc;
    doc.m_nImgX[0] = -5;
    doc.m_nImgScaleX[1] = 70000;
    doc.m_nImgAngle[2] = 65535;
    doc.m_nTextState[3] = 65537;
    doc.m_nSenderShow[4] = -1;
    doc.m_TextStyle[5].m_lf.lfEscapement = -450;
    doc.m_bImgAngleNeg[6] = -7;
    doc.m_nShadowAngle[7] = -100000;
    doc.m_wShadowDist[8] = -2;
    doc.m_nOrientation = 70000;

    const std::vector<uint8_t> bytes = Save(doc);
    ArchiveReader reader(bytes);
    CHagiroDoc back;
    ASSERT_EQ(back.Serialize(reader), 1);
    EXPECT_EQ(back.m_nImgX[0], 65531);
    EXPECT_EQ(back.m_nImgScaleX[1], 4464);
    EXPECT_EQ(back.m_nImgAngle[2], 65535);
    EXPECT_EQ(back.m_nTextState[3], 1);
    EXPECT_EQ(back.m_nSenderShow[4], 65535);
    EXPECT_EQ(back.m_TextStyle[5].m_lf.lfEscapement, 65086);
    // LONG fields keep their sign and short fields their bits.
    EXPECT_EQ(back.m_bImgAngleNeg[6], -7);
    EXPECT_EQ(back.m_nShadowAngle[7], -100000);
    EXPECT_EQ(back.m_wShadowDist[8], -2);
    EXPECT_EQ(back.m_nOrientation, 70000);
}

// The state is the first word after the 6-byte header, low byte first, so bytes 6 and 7 are
// changed. 77 and 777 are read as a present picture, 2 and 65535 as none; the slot then holds one
// of the two known states.
TEST(CHagiroDoc, PictureStatesOtherThanEmptyOrPresentNeverLeaveASlotHalfBuilt)
{
    struct Case {
        uint16_t stored;
        int want;
    };
    for (const Case& c : {Case{0, IMG_EMPTY}, Case{1, IMG_PRESENT}, Case{77, IMG_PRESENT}, Case{777, IMG_PRESENT},
                          Case{2, IMG_EMPTY}, Case{65535, IMG_EMPTY}}) {
        SCOPED_TRACE(c.stored);
        CardBytes file = SimpleCard(21);
        file.bytes[6] = static_cast<uint8_t>(c.stored & 0xFF);
        file.bytes[7] = static_cast<uint8_t>(c.stored >> 8);
        ArchiveReader reader(file.bytes);
        CHagiroDoc doc;
        ASSERT_EQ(doc.Serialize(reader), 1);
        EXPECT_EQ(doc.m_nImgState[0], c.want);
    }
}

// A file that reads whole still opens, but what no card holds is noted for the user's warning.
TEST(CHagiroDoc, AWholeReadNotesTrailingBytesAndValuesNoCardHolds)
{
    struct Case {
        const char* name;
        void (*change)(CHagiroDoc&);
        size_t trailing;
        bool wantOutOfRange;
    };
    // The values are set in the document and saved, as the writer stores them unchecked. Slot 19
    // and item 9 are the last ones in the file, so the check must reach to the end. Picture state
    // 777 and orientation 0 do not count as out of range.
    const Case cases[] = {
        {"a card as written", [](CHagiroDoc&) {}, 0, false},
        {"orientation 0 kept from a damaged read", [](CHagiroDoc& d) { d.m_nOrientation = 0; }, 0, false},
        {"picture state 777 that older programs could store", [](CHagiroDoc& d) { d.m_nImgState[3] = IMG_COPIED; }, 0,
         false},
        {"bytes after the last record", [](CHagiroDoc&) {}, 5, false},
        {"orientation 3", [](CHagiroDoc& d) { d.m_nOrientation = 3; }, 0, true},
        {"picture state 2", [](CHagiroDoc& d) { d.m_nImgState[19] = 2; }, 0, true},
        {"text state 2", [](CHagiroDoc& d) { d.m_nTextState[19] = 2; }, 0, true},
        {"sender shown 7 and trailing bytes", [](CHagiroDoc& d) { d.m_nSenderShow[9] = 7; }, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHagiroDoc written;
        written.m_nOrientation = CARD_VERTICAL;
        c.change(written);
        std::vector<uint8_t> bytes = Save(written);
        bytes.insert(bytes.end(), c.trailing, 0x5A);
        ArchiveReader reader(bytes);
        CHagiroDoc doc;
        ASSERT_EQ(doc.Serialize(reader), 1);
        EXPECT_EQ(doc.m_readFindings.trailingBytes, c.trailing);
        EXPECT_EQ(doc.m_readFindings.valuesOutOfRange, c.wantOutOfRange);
        EXPECT_EQ(doc.m_readFindings.MayNotBeCard(), c.trailing != 0 || c.wantOutOfRange);
    }

    // An older card has no shadow records: what follows its styles is trailing.
    CardBytes old = SimpleCard(20);
    old.Byte(1);
    ArchiveReader reader(old.bytes);
    CHagiroDoc doc;
    ASSERT_EQ(doc.Serialize(reader), 1);
    EXPECT_EQ(doc.m_readFindings.trailingBytes, 1u);
}

// The same document reads both files, so the count from the first would remain if ReadFile did not
// clear it. a.pst is the card of b.pst with one byte more.
TEST(CHagiroDoc, ReadingAgainStartsWithNothingNoted)
{
    TempFolder folder;
    CHagiroDoc written;
    std::vector<uint8_t> bytes = Save(written);
    bytes.push_back(0);
    WriteBytes(folder.path / "a.pst", bytes);
    WriteBytes(folder.path / "b.pst", Save(written));
    CHagiroDoc doc;
    ASSERT_TRUE(doc.ReadFile((folder.path / "a.pst").string()));
    EXPECT_EQ(doc.m_readFindings.trailingBytes, 1u);
    ASSERT_TRUE(doc.ReadFile((folder.path / "b.pst").string()));
    EXPECT_FALSE(doc.m_readFindings.MayNotBeCard());
}

// The values differ from the constructor's, so a field that is not stored or not read shows up as
// its default. Leaving the orientation out of OnOpenDocument is what makes it read the file.
TEST(CHagiroDoc, APictureRecipeComesBackThroughTheFile)
{
    TempFolder folder;
    const fs::path path = folder.path / "card.pst";
    CHagiroDoc doc;
    doc.m_nOrientation = CARD_VERTICAL;
    doc.m_nImgState[4] = IMG_PRESENT;
    doc.m_nImgScaleX[4] = 50;
    doc.m_nImgScaleY[4] = 50;
    doc.m_nImgX[4] = 120;
    doc.m_nImgY[4] = 210;
    doc.m_nImgAngle[4] = 30;
    doc.m_bImgAngleNeg[4] = 1;
    doc.m_wImgMirror[4] = 1;
    doc.m_strImgPath[4] = "/home/\x8E\xCA\x90\x5E/\x94\x4E\x89\xEA.jpg";
    doc.m_nTextState[0] = 1;
    doc.m_strText[0] = "\x89\xEA\x8C\x8E\r\nline";
    doc.m_bShadow[0] = 1;
    doc.m_nShadowAngle[0] = 135;

    const CardFileResult written = doc.WriteFile(path.string());
    ASSERT_TRUE(written) << written.reason;
    CHagiroDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path.string(), std::nullopt, Sender(1)));
    EXPECT_EQ(back.m_nOrientation, CARD_VERTICAL);
    EXPECT_EQ(back.m_nImgState[4], IMG_PRESENT);
    EXPECT_EQ(back.m_nImgScaleX[4], 50);
    EXPECT_EQ(back.m_nImgScaleY[4], 50);
    EXPECT_EQ(back.m_nImgX[4], 120);
    EXPECT_EQ(back.m_nImgY[4], 210);
    EXPECT_EQ(back.m_nImgAngle[4], 30);
    EXPECT_EQ(back.m_bImgAngleNeg[4], 1);
    EXPECT_EQ(back.m_wImgMirror[4], 1);
    EXPECT_EQ(back.m_strImgPath[4], doc.m_strImgPath[4]);
    EXPECT_EQ(back.m_strText[0], doc.m_strText[0]);
    EXPECT_EQ(back.m_bShadow[0], 1);
    EXPECT_EQ(back.m_nShadowAngle[0], 135);
    // An opened card keeps its own sender items rather than the current sender data.
    EXPECT_EQ(back.m_strSender[0], "");
}

// A version-21 card with varied contents that need no correction: narrow strings of every prefix
// form, anchors within 0..1024, heights up to 500, faces up to 31 bytes.
std::vector<uint8_t> VariedCard(unsigned seed)
{
    // A fixed seed gives the same card again in the same build, so a failing index can be
    // repeated.
    std::mt19937 random(seed);
    auto word = [&] { return static_cast<uint16_t>(random()); };
    auto byte = [&] { return static_cast<uint8_t>(random()); };
    auto text = [&](size_t maxLength) {
        // The lengths lie around 255 and 65535, the largest counts that one and two bytes hold, to
        // bring out the different prefixes. A length above the limit is replaced by a random one:
        // with a limit of 300, 65533 becomes something from 0 to 300.
        const size_t lengths[] = {0, 1, 3, 254, 255, 256, 65533, 65534, 70000};
        size_t length = lengths[random() % std::size(lengths)];
        if (length > maxLength)
            length = random() % (maxLength + 1);
        std::string s(length, ' ');
        for (char& c : s)
            c = static_cast<char>(random());
        return s;
    };
    CardBytes card;
    card.Word(21).Long(static_cast<uint32_t>(random()));
    // The picture state is only 0 or 1, because other numbers are changed in reading and would not
    // come back byte for byte. The remaining words may hold anything.
    for (int slot = 0; slot < 20; ++slot)
        card.Word(random() % 2)
            .Word(word())
            .Word(word())
            .Word(word())
            .Word(word())
            .Word(word())
            .Long(static_cast<uint32_t>(random()))
            .Str(text(300))
            .Word(word())
            .Word(word())
            .Word(word());
    for (int slot = 0; slot < 20; ++slot)
        card.Word(word()).Str(text(80000)).Word(word()).Word(word()).Word(word());
    for (int item = 0; item < 10; ++item)
        card.Word(word()).Str(text(300));
    // Twenty text styles, then ten sender styles. The remainders of 1025 and 501 keep the upper
    // limits 1024 and 500 themselves within reach.
    for (int record = 0; record < 30; ++record) {
        CardBytes::Style s;
        s.reserved = byte();
        s.x = static_cast<uint16_t>(random() % 1025);
        s.y = static_cast<uint16_t>(random() % 1025);
        s.red = byte();
        s.green = byte();
        s.blue = byte();
        s.height = static_cast<uint16_t>(random() % 501);
        s.width = word();
        s.escapement = word();
        s.orientation = word();
        s.weight = word();
        s.italic = byte();
        s.underline = byte();
        s.strikeOut = byte();
        s.charSet = byte();
        s.outPrecision = byte();
        s.clipPrecision = byte();
        s.quality = byte();
        s.pitch = byte();
        s.face = std::string(random() % 32, 'A' + static_cast<char>(random() % 26));
        card.StyleRecord(s);
    }
    for (int slot = 0; slot < 20; ++slot)
        card.Byte(byte()).Byte(byte()).Byte(byte()).Byte(byte()).Long(static_cast<uint32_t>(random())).Word(word());
    return card.bytes;
}

// Index 0 is the simple card, 1 to 8 are the seeds, and 9 has a face of 31 bytes, the longest that
// needs no correction. Comparing whole files also proves that reading loses nothing, since the
// writer can only put back what the document kept.
TEST(CHagiroDoc, AValidCardIsWrittenBackByteForByte)
{
    TempFolder folder;
    std::vector<std::vector<uint8_t>> files{SimpleCard(21).bytes};
    for (unsigned seed = 1; seed <= 8; ++seed)
        files.push_back(VariedCard(seed));
    CardBytes::Style japanese;
    japanese.face = "@" + std::string(30, 'x');
    files.push_back(SimpleCard(21, japanese).bytes);

    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        const fs::path in = folder.path / "in.pst";
        const fs::path out = folder.path / "out.pst";
        WriteBytes(in, files[i]);
        CHagiroDoc doc;
        ASSERT_TRUE(doc.ReadFile(in.string()));
        const CardFileResult written = doc.WriteFile(out.string());
        ASSERT_TRUE(written) << written.reason;
        EXPECT_TRUE(ReadBytes(out) == files[i]);
    }
}

TEST(CHagiroDoc, AFileThatEndsEarlyStillOpensWithWhatWasRead)
{
    const std::vector<uint8_t> whole = SimpleCard(21).bytes;
    // A picture record has 22 fixed bytes and 1 for the path length, so the pictures end at 6 + 20
    // * 23 + 11 = 477.
    const size_t pictures = 6 + 20 * (22 + 1) + 11;  // slot 0 has an 11-byte path
    const size_t texts = pictures + 20 * (8 + 4);
    const size_t senders = texts + 10 * (2 + 1 + 6);
    struct Case {
        const char* name;
        size_t length;
        int wantOrientation;
        int wantPictureState;
        int wantTextState;
    };
    // A value counts once it is read in full: at 4 bytes the orientation is incomplete and stays
    // 0, while at 26 bytes the first slot is present although only 3 of its 11 path bytes are
    // there. Orientation 0 is laid out as horizontal.
    const Case cases[] = {
        {"empty file", 0, 0, IMG_EMPTY, 0},
        {"inside the header", 4, 0, IMG_EMPTY, 0},
        {"after the header", 6, CARD_VERTICAL, IMG_EMPTY, 0},
        {"inside the first path", 6 + 20, CARD_VERTICAL, IMG_PRESENT, 0},
        {"after the pictures", pictures, CARD_VERTICAL, IMG_PRESENT, 0},
        {"inside the senders", texts + 5, CARD_VERTICAL, IMG_PRESENT, 1},
        {"inside the styles", senders + 40, CARD_VERTICAL, IMG_PRESENT, 1},
        {"last byte missing", whole.size() - 1, CARD_VERTICAL, IMG_PRESENT, 1},
    };
    TempFolder folder;
    const fs::path path = folder.path / "cut.pst";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.length)));
        const SenderData sender = Sender(1);
        CHagiroDoc doc;
        const CardFileResult read = doc.OnOpenDocument(path.string(), std::nullopt, sender);
        // Even one missing byte at the very end gives this result, and then the styles and sender
        // items from the file give way to those of a new card. The reason stays empty, unlike for
        // a file that cannot be opened.
        EXPECT_EQ(read.problem, CardFileProblem::NotWholeCard);
        EXPECT_EQ(read.path, path.string());
        EXPECT_EQ(read.reason, "");
        EXPECT_EQ(doc.m_nOrientation, c.wantOrientation);
        EXPECT_EQ(doc.m_nImgState[0], c.wantPictureState);
        EXPECT_EQ(doc.m_nTextState[0], c.wantTextState);
        // Sender items and text styles are laid out as on a new card of the orientation read.
        const bool vertical = c.wantOrientation == CARD_VERTICAL;
        EXPECT_EQ(doc.m_strSender[1], sender.szAddress);
        EXPECT_EQ(doc.m_nSenderShow[3], 0);
        EXPECT_EQ(doc.m_SenderStyle[1].m_nX, vertical ? 70 : 120);
        EXPECT_EQ(doc.m_TextStyle[0].m_nX, vertical ? 250 : 50);
        EXPECT_EQ(doc.m_TextStyle[0].m_lf.FaceName(), vertical ? kMinchoVertical : kMincho);
        // The text of a present slot that was read is kept; an empty slot gets the new-card text.
        EXPECT_EQ(doc.m_strText[0], c.wantTextState == 1 ? "text" : "   ");
        EXPECT_EQ(doc.m_strText[5], "   ");
    }
}

TEST(CHagiroDoc, AFileThatCannotBeOpenedOpensAnEmptyCardWithTheReason)
{
    TempFolder folder;
    const fs::path pipe = folder.path / "pipe.pst";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<fs::path, std::string> cases[] = {
        {folder.path / "missing.pst", std::strerror(ENOENT)},
        {folder.path, "フォルダーです"},
        // Refused at once, not waited on until something writes to it.
        {pipe, "名前付きパイプです"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        CHagiroDoc doc;
        const CardFileResult read = doc.OnOpenDocument(path.string(), std::nullopt, Sender(0));
        EXPECT_EQ(read.problem, CardFileProblem::CannotOpen);
        EXPECT_EQ(read.path, path.string());
        EXPECT_EQ(read.reason, reason);
        // With nothing read the orientation stays 0, so the layout is the horizontal one and item
        // 9 sits at x = 88. Sender(0) is not registered, which is why the phone is shown.
        EXPECT_EQ(doc.m_nOrientation, 0);
        EXPECT_EQ(doc.m_nSenderShow[9], 1);
        EXPECT_EQ(doc.m_SenderStyle[9].m_nX, 88);
    }
}

TEST(CHagiroDoc, SavingReplacesTheOldFileWholeOrNotAtAll)
{
    TempFolder folder;
    const fs::path path = folder.path / "card.pst";
    const std::vector<uint8_t> old = SimpleCard(21).bytes;
    WriteBytes(path, old);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    CHagiroDoc doc;
    // Makes the card longer than the 1000 bytes allowed below, so the write cannot finish.
    doc.m_strText[0] = std::string(4000, 'x');

    {
        SCOPED_TRACE("the file system refuses the write part way");
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        // Only the soft limit is lowered, since an ordinary process could not raise the hard one
        // again.
        small.rlim_cur = 1000;
        // Without this, exceeding the limit would end the test program by signal instead of
        // failing the write.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const CardFileResult written = doc.WriteFile(path.string());
        // The limit holds for the whole process, so it is lifted before any check runs or reports.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_EQ(written.problem, CardFileProblem::CannotSave);
        EXPECT_EQ(written.path, path.string());
        EXPECT_NE(written.reason, "");
        EXPECT_TRUE(ReadBytes(path) == old);
        // One entry means that only card.pst is there and no partly written helper file remains.
        EXPECT_EQ(folder.EntryCount(), 1u);
    }
    {
        SCOPED_TRACE("the folder does not exist");
        EXPECT_EQ(doc.WriteFile((folder.path / "no" / "card.pst").string()).problem, CardFileProblem::CannotSave);
    }
    {
        SCOPED_TRACE("a folder stands where the file should be");
        fs::create_directory(folder.path / "taken.pst");
        // The inner folder makes taken.pst non-empty, so a save that cleared it away to make room
        // would be noticed.
        fs::create_directory(folder.path / "taken.pst" / "inside");
        EXPECT_FALSE(doc.WriteFile((folder.path / "taken.pst").string()));
        EXPECT_TRUE(fs::is_directory(folder.path / "taken.pst" / "inside"));
        EXPECT_EQ(folder.EntryCount(), 2u);
    }
    {
        SCOPED_TRACE("a good save keeps the permissions and follows a link");
        fs::create_symlink(path, folder.path / "link.pst");
        const CardFileResult written = doc.WriteFile((folder.path / "link.pst").string());
        ASSERT_TRUE(written) << written.reason;
        // The link must stay a link and its target get the new bytes; replacing the link itself
        // would leave card.pst old. The three entries counted below are card.pst, taken.pst and
        // link.pst.
        EXPECT_TRUE(fs::is_symlink(folder.path / "link.pst"));
        EXPECT_TRUE(ReadBytes(path) == Save(doc));
        EXPECT_EQ(fs::status(path).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(folder.EntryCount(), 3u);
    }
}

}  // namespace
