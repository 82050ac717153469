/*
 * Drives picture and text imports into a card shown in a view, both by the direct call a thumbnail
 * click makes and by the menu commands, and checks what reaches the card's records, the session's
 * slots and the message boxes. The files are written to the fixture's temporary folder, and the
 * scripted file dialog hands a path back, so its answer has to be queued before the command runs.
 * A record and its session slot share one index, and a new item takes the first free slot, which
 * lets the tests name the slot in advance. Boxes and dialog requests pile up until they are
 * cleared.
 */
#include "EditorFixture.h"

#include <QFile>
#include <QImage>

#include <cerrno>
#include <sys/stat.h>

#include "codecs/PictureFormats.h"

using namespace editor_test;

namespace {

class ImportCard : public EditorFixture {
protected:
    void SetUp() override
    {
        // The card is made before the view, since OpenView builds the view over the records as
        // they stand.
        NewCard(CARD_VERTICAL);
        OpenView();
    }

    // What the image browser does for a click on a thumbnail.
    void FromImageBrowser(const std::string& path) { view->ImportPicture(path); }
};

const QString kCannotRead = QStringLiteral("うまくリード出来ません！！");

// The box of a picture that cannot be read: the fixed message, then the reason naming the file.
QString CannotRead(const PictureStatus& reason, const std::string& path)
{
    // The reason comes from PictureProblemText itself, so a comparison with this text pins which
    // status and which path are reported, not how the reason is worded.
    return kCannotRead + QStringLiteral("\n") + QString::fromStdString(PictureProblemText(reason, path));
}

}  // namespace

// All files go into one card without clearing it, so the first case must land in slot 0, the
// second in slot 1 and so on.
TEST_F(ImportCard, EveryPictureKindArrivesWhateverTheCaseOfItsExtension)
{
    QImage photo(30, 20, QImage::Format_RGB32);
    photo.fill(QColor(10, 120, 30));
    // The format is passed explicitly, so Qt writes a real JPEG whatever the suffix looks like.
    ASSERT_TRUE(photo.save(Path("photo.JPG"), "JPG"));
    ASSERT_TRUE(photo.copy(0, 0, 26, 16).save(Path("phone.jpeg"), "JPG"));
    ASSERT_TRUE(photo.copy(0, 0, 24, 14).save(Path("art.PNG"), "PNG"));
    struct Case {
        const char* name;
        std::string path;
        int width;
        int height;
    };
    // No two cases share a size, so a picture that ended up in the wrong slot would show as a
    // wrong width or height.
    const Case cases[] = {
        {"bmp", WriteBmp("a.bmp", 21, 11), 21, 11},
        {"BMP in capitals", WriteBmp("b.BMP", 22, 12), 22, 12},
        {"gif", WritePicture("c.Gif", GifFile(23, 13)), 23, 13},
        {"jpg in capitals", Path("photo.JPG").toStdString(), 30, 20},
        {"jpeg, the other spelling", Path("phone.jpeg").toStdString(), 26, 16},
        {"clip file of kind 5", WritePicture("d.CLP", Clip2File(40, 30)), 40, 30},
        {"png in capitals", Path("art.PNG").toStdString(), 24, 14},
    };
    int slot = 0;
    for (const Case& c : cases) {
        FromImageBrowser(c.path);
        const size_t i = static_cast<size_t>(slot);
        // This must stop the test on failure, because the slot is dereferenced for the size checks
        // below.
        ASSERT_NE(view->Session().PictureSlot(i), nullptr) << c.name << ": " << messages.Texts().size() << " boxes";
        EXPECT_EQ(Card().m_nImgState[i], IMG_PRESENT) << c.name;
        EXPECT_EQ(Card().m_strImgPath[i], c.path) << c.name;
        // Every import starts at (12, 15); later pictures are not shifted to make room for earlier
        // ones.
        EXPECT_EQ(Card().m_nImgX[i], 12) << c.name;
        EXPECT_EQ(Card().m_nImgY[i], 15) << c.name;
        EXPECT_EQ(view->Session().PictureSlot(i)->Width(), c.width) << c.name;
        EXPECT_EQ(view->Session().PictureSlot(i)->Height(), c.height) << c.name;
        ++slot;
    }
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(messages.Beeps().size(), std::size(cases)) << "the browser command beeps first";
    // Drawing must neither drop the picture nor move it: its rectangle still starts at the
    // recorded (12, 15).
    Paint();
    EXPECT_EQ(Card().m_nImgState[0], IMG_PRESENT);
    EXPECT_EQ(PictureRect(0).left, 12);
    EXPECT_EQ(PictureRect(0).top, 15);
}

// Each refusal must show exactly one box and leave slot 0 empty both in the records and in the
// session, whichever way the path came in.
TEST_F(ImportCard, RefusalsAndTheirMessages)
{
    const std::string unknown = WritePicture("x.tif", {1, 2, 3});
    const std::string kind12 = WritePicture("k12.clp", ClipHeaderOnly(12));
    // The file ends after four bytes, two of them the signature, so the expected status says it
    // was cut short at 4.
    const std::string brokenBmp = WritePicture("broken.bmp", {'B', 'M', 0, 0});
    const std::string missing = Path("gone.clp").toStdString();
    const std::string pipe = Path("pipe.jpg").toStdString();
    // Nothing ever writes to this pipe, and a plain blocking open for reading would wait for a
    // writer, so the refusal has to come from the kind of the file.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    enum class From { Dialog, Browser };
    struct Case {
        const char* name;
        From from;
        std::string path;
        QString message;
    };
    // The same x.tif is tried both ways because the wording differs: the browser path names the
    // extension check, while the dialog path shows the fixed message alone.
    const Case cases[] = {
        {"browser: unknown extension", From::Browser, unknown,
         QStringLiteral("拡張子のチェック うまくリード出来ません！！")},
        {"dialog: unknown extension", From::Dialog, unknown, kCannotRead},
        {"clip file of kind 12", From::Browser, kind12,
         CannotRead(PictureStatus::UnsupportedVariant(PictureVariant::ClipKind, 12), kind12)},
        {"broken bmp", From::Dialog, brokenBmp, CannotRead(PictureStatus::CutShortAt(4), brokenBmp)},
        {"missing clip file", From::Browser, missing, CannotRead(PictureStatus::CannotOpenFile(ENOENT), missing)},
        {"named pipe", From::Browser, pipe, CannotRead(PictureStatus::NotRegular(FileNodeKind::Pipe), pipe)},
    };
    for (const Case& c : cases) {
        // Without this, the boxes of earlier cases would still be listed and the comparison with a
        // single message would fail.
        messages.Clear();
        if (c.from == From::Dialog) {
            fileDialogs.Answer(QString::fromStdString(c.path));
            Run(ID_INSERT_PICTURE);
        } else {
            FromImageBrowser(c.path);
        }
        EXPECT_EQ(messages.Texts(), std::vector<QString>{c.message}) << c.name;
        EXPECT_EQ(Card().m_nImgState[0], IMG_EMPTY) << c.name;
        EXPECT_EQ(view->Session().PictureSlot(0), nullptr) << c.name;
    }
    // One check after the loop covers all the cases, since nothing here resets the flag in
    // between.
    EXPECT_FALSE(document->IsModified());
}

// Cut-off JPEG data is placed with a warning instead of being refused. The whole file is then
// imported the same way without a box, which ties the warning to the damage.
TEST_F(ImportCard, DamagedJpegIsPlacedAndTheUserToldWhichFile)
{
    QImage photo(160, 120, QImage::Format_RGB32);
    // The varied pixels and the high quality setting make the compressed data far longer than the
    // headers, so the cut below falls inside the image data.
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    ASSERT_TRUE(photo.save(Path("whole.jpg"), "JPG", 95));
    QFile whole(Path("whole.jpg"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // Keeps the first two thirds: of 9000 bytes, 9000 * 2 / 3 = 6000 would remain.
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + bytes.size() * 2 / 3);
    const std::string damaged = WritePicture("damaged.jpg", cut);

    fileDialogs.Answer(QString::fromStdString(damaged));
    Run(ID_INSERT_PICTURE);
    ASSERT_NE(view->Session().PictureSlot(0), nullptr);
    // The dimensions stand in the JPEG header, which the cut leaves whole, so the picture has its
    // full width although data is missing.
    EXPECT_EQ(view->Session().PictureSlot(0)->Width(), 160);
    EXPECT_EQ(Card().m_nImgState[0], IMG_PRESENT);
    const std::string warning = PictureWarningText({.warning = PictureWarning::DamagedData}, damaged);
    EXPECT_EQ(messages.Texts(), std::vector<QString>{QString::fromStdString(warning)});
    // The expected text was built by the same function the comparison relies on, so the file name
    // in it is checked separately.
    EXPECT_NE(warning.find("damaged.jpg"), std::string::npos);

    messages.Clear();
    fileDialogs.Answer(Path("whole.jpg"));
    Run(ID_INSERT_PICTURE);
    ASSERT_NE(view->Session().PictureSlot(1), nullptr);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ImportCard, PictureDialogOffersThePictureKindsAndPlacesTheChosenFile)
{
    const std::string path = WriteBmp("a.bmp", 5, 5);
    fileDialogs.Answer(QString::fromStdString(path));
    Run(ID_INSERT_PICTURE);
    ASSERT_EQ(fileDialogs.Requests().size(), 1u);
    const QString filter = fileDialogs.Requests()[0].filter;
    // The part before the bar is the label and the part after it holds the patterns. The *.jpeg
    // and *.heif patterns stand only in the second part, and the initial name leaves them out too.
    EXPECT_EQ(filter,
              QStringLiteral("CLP/BMP/GIF/JPEG/PNG/HEIC/WebP Files(*.clp,*.bmp,*.gif,*.jpg,*.png,*.heic,*.webp) | "
                             "*.clp;*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.heic;*.heif;*.webp ||"));
    EXPECT_EQ(fileDialogs.Requests()[0].initialName, QStringLiteral("*.clp;*.bmp;*.gif;*.jpg;*.png;*.heic;*.webp"));
    // Every picture format the program reads is offered.
    const QStringList patterns = filter.section(QLatin1Char('|'), 1, 1).trimmed().split(QLatin1Char(';'));
    // The patterns were trimmed before the split because spaces surround them between the bars;
    // otherwise the first would read " *.clp" and the last "*.webp ", and neither would match.
    for (const PictureFormat& format : PictureFormats())
        EXPECT_TRUE(patterns.contains(QStringLiteral("*.") + QString::fromStdString(std::string(format.extension))))
            << format.extension;
    EXPECT_EQ(Card().m_strImgPath[0], path);
    EXPECT_EQ(Card().m_nImgState[0], IMG_PRESENT);
    EXPECT_EQ(Card().m_nToolMode, TOOL_MOVE);
    EXPECT_TRUE(document->IsModified());

    // An empty answer is a cancelled dialog, which must leave the next free slot alone.
    fileDialogs.Answer(std::nullopt);
    Run(ID_INSERT_PICTURE);
    EXPECT_EQ(Card().m_nImgState[1], IMG_EMPTY);
}

TEST_F(ImportCard, EveryImportMarksTheCardModified)
{
    // Starting from the display tool makes the later check meaningful: it is the import that turns
    // the tool to move.
    Tool(TOOL_DISPLAY);
    FromImageBrowser(WritePicture("a.gif", GifFile(4, 4)));
    EXPECT_EQ(Card().m_nImgState[0], IMG_PRESENT);
    EXPECT_EQ(Card().m_nToolMode, TOOL_MOVE);
    // A placed GIF is a change on the undo history like any other.
    EXPECT_TRUE(document->IsModified());
    // The flag is cleared between the two imports; otherwise the GIF's change would hide a bitmap
    // import that failed to set it.
    document->SetModifiedFlag(false);
    FromImageBrowser(WriteBmp("a.bmp", 4, 4));
    EXPECT_TRUE(document->IsModified());

    // A GIF that cannot be read is dropped without a word.
    messages.Clear();
    FromImageBrowser(WritePicture("bad.gif", {'G', 'I', 'F'}));
    FromImageBrowser(Path("missing.gif").toStdString());
    EXPECT_TRUE(messages.Texts().empty());
    // The two good pictures hold slots 0 and 1, so slot 2 is where a bad GIF would have landed.
    EXPECT_EQ(Card().m_nImgState[2], IMG_EMPTY);
}

TEST_F(ImportCard, TwentyPicturesAreTheLimitForEveryKind)
{
    // Only the states are set and no picture is loaded, so the refusal has to be decided from the
    // card's records.
    for (size_t i = 0; i < kPictureSlotCount; ++i)
        Card().m_nImgState[i] = IMG_PRESENT;
    const std::string clip5 = WritePicture("a.clp", Clip2File(40, 30));
    const std::string clip12 = WritePicture("b.clp", ClipHeaderOnly(12));
    const QString full = QStringLiteral("残念ながらこれ以上クリップ画像のロードはできません！！");
    struct Case {
        std::string path;
        QString message;
    };
    // A full card is reported for a GIF too, although an unreadable GIF is dropped silently.
    const Case cases[] = {
        {WriteBmp("a.bmp", 4, 4), full},
        {WritePicture("a.gif", GifFile(4, 4)), full},
        {clip5, full},
        // the kind word is checked before a slot is looked for
        {clip12, CannotRead(PictureStatus::UnsupportedVariant(PictureVariant::ClipKind, 12), clip12)},
    };
    for (const Case& c : cases) {
        messages.Clear();
        FromImageBrowser(c.path);
        EXPECT_EQ(messages.Texts(), std::vector<QString>{c.message}) << c.path;
    }
}

TEST_F(ImportCard, TextFileArrivesAtTheDefaultSpotAndTheLimitComesBeforeTheDialog)
{
    const QString file = Path("greeting.TXT");
    ASSERT_TRUE(WriteBytes(file, {'H', 'i', '\r', '\n', '!'}));
    fileDialogs.Answer(file);
    Run(ID_INSERT_TEXT_FILE);
    ASSERT_EQ(fileDialogs.Requests().size(), 1u);
    EXPECT_EQ(fileDialogs.Requests()[0].filter, QStringLiteral("TXT Files(*.txt) | *.txt ||"));
    EXPECT_EQ(fileDialogs.Requests()[0].initialName, QStringLiteral("*.TXT"));
    // Slot 0 of the session is dereferenced below, so the test stops here if no text arrived.
    ASSERT_EQ(Card().m_nTextState[0], 1);
    EXPECT_EQ(Card().m_strText[0], "Hi\r\n!");
    // A vertical card's text style is vertical: the block hangs from its right edge at 250.
    EXPECT_EQ(view->Session().TextSlot(0)->m_rcText.right, 250);
    EXPECT_EQ(view->Session().TextSlot(0)->m_rcText.top, 50);
    EXPECT_TRUE(document->IsModified());

    // A missing text file is passed over without a box, unlike a missing clip file, which names
    // its reason.
    fileDialogs.Answer(Path("missing.txt"));
    Run(ID_INSERT_TEXT_FILE);
    EXPECT_EQ(Card().m_nTextState[1], 0);
    EXPECT_TRUE(messages.Texts().empty());

    for (size_t i = 0; i < kTextSlotCount; ++i)
        Card().m_nTextState[i] = 1;
    Run(ID_INSERT_TEXT_FILE);
    // The two earlier runs made the two requests; the third run must refuse before it asks for a
    // file, and no answer is queued for it.
    EXPECT_EQ(fileDialogs.Requests().size(), 2u) << "no dialog once the texts are full";
    EXPECT_EQ(messages.Texts(),
              std::vector<QString>{QStringLiteral("残念ながらこれ以上クリップテキストはできません！！")});
}

TEST_F(ImportCard, StockPhraseLandsAtTheSlotsAnchorWithoutReadingAFile)
{
    // The style of a slot that is still empty already carries an anchor, and a phrase is placed
    // there instead of at the (250, 50) a text file gets.
    Card().m_TextStyle[0].m_nX = 200;
    Card().m_TextStyle[0].m_nY = 70;
    // The text is held as Shift_JIS, two bytes for each kana, and must reach the record byte for
    // byte.
    const std::string phrase = "\x82\xA0\x82\xA2";  // "あい"
    view->ImportText(phrase);
    ASSERT_EQ(Card().m_nTextState[0], 1);
    EXPECT_EQ(Card().m_strText[0], phrase);
    EXPECT_EQ(view->Session().TextSlot(0)->m_rcText.right, 200);
    EXPECT_EQ(view->Session().TextSlot(0)->m_rcText.top, 70);
    EXPECT_EQ(Card().m_nToolMode, TOOL_MOVE);
    EXPECT_EQ(Card().m_nCurItem, 0);

    messages.Clear();
    // This file was never written, so the box can only come from its name: the extension is
    // checked before the file matters.
    view->ImportTextFile(Path("notes.doc").toStdString());
    EXPECT_EQ(messages.Texts(), std::vector<QString>{QStringLiteral("拡張子のチェック うまくリード出来ません！！")});
    EXPECT_EQ(Card().m_nTextState[1], 0);
}
