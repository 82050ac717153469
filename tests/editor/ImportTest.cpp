#include "EditorFixture.h"

#include <QImage>

using namespace editor_test;

namespace {

class ImportCard : public EditorFixture {
protected:
    void SetUp() override
    {
        NewCard(CARD_VERTICAL);
        OpenView();
    }

    // What the image browser does for a click on a thumbnail.
    void FromImageBrowser(const std::string& path)
    {
        g_szPicturePath = path;
        Run(ID_BROWSER_PICTURE);
    }
};

const QString kCannotRead = QStringLiteral("うまくリード出来ません！！");

} // namespace

TEST_F(ImportCard, EveryPictureKindArrivesWhateverTheCaseOfItsExtension)
{
    QImage photo(30, 20, QImage::Format_RGB32);
    photo.fill(QColor(10, 120, 30));
    ASSERT_TRUE(photo.save(Path("photo.JPG"), "JPG"));
    struct Case {
        const char* name;
        std::string path;
        int width;
        int height;
    };
    const Case cases[] = {
        {"bmp", WriteBmp("a.bmp", 21, 11), 21, 11},
        {"BMP in capitals", WriteBmp("b.BMP", 22, 12), 22, 12},
        {"gif", WritePicture("c.Gif", GifFile(23, 13)), 23, 13},
        {"jpg in capitals", Path("photo.JPG").toStdString(), 30, 20},
        {"clip file of kind 5", WritePicture("d.CLP", Clip2File(40, 30)), 40, 30},
    };
    int slot = 0;
    for (const Case& c : cases) {
        FromImageBrowser(c.path);
        const size_t i = static_cast<size_t>(slot);
        ASSERT_NE(view->m_pImage[i], nullptr) << c.name << ": " << messages.Texts().size() << " boxes";
        EXPECT_EQ(Card().m_nImgState[i], IMG_RELOADED) << c.name;
        EXPECT_EQ(Card().m_strImgPath[i], c.path) << c.name;
        EXPECT_EQ(Card().m_nImgX[i], 12) << c.name;
        EXPECT_EQ(Card().m_nImgY[i], 15) << c.name;
        EXPECT_EQ(view->m_pImage[i]->Width(), c.width) << c.name;
        EXPECT_EQ(view->m_pImage[i]->Height(), c.height) << c.name;
        ++slot;
    }
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(messages.Beeps().size(), std::size(cases)) << "the browser command beeps first";
    Paint();
    EXPECT_EQ(Card().m_nImgState[0], IMG_PRESENT);
    EXPECT_EQ(PictureRect(0).left, 12);
    EXPECT_EQ(PictureRect(0).top, 15);
}

TEST_F(ImportCard, RefusalsAndTheirMessages)
{
    const std::string unknown = WritePicture("x.png", {1, 2, 3});
    const std::string kind12 = WritePicture("k12.clp", ClipHeaderOnly(12));
    const std::string brokenBmp = WritePicture("broken.bmp", {'B', 'M', 0, 0});
    struct Case {
        const char* name;
        int command;
        std::string path;
        QString message;
    };
    const Case cases[] = {
        {"browser: unknown extension", ID_BROWSER_PICTURE, unknown, QStringLiteral("拡張子のチェック うまくリード出来ません！！")},
        {"dialog: unknown extension", ID_INSERT_PICTURE, unknown, kCannotRead},
        {"clip file of kind 12", ID_BROWSER_PICTURE, kind12, kCannotRead},
        {"broken bmp", ID_INSERT_PICTURE, brokenBmp, kCannotRead},
        {"missing clip file", ID_BROWSER_PICTURE, Path("gone.clp").toStdString(), kCannotRead},
    };
    for (const Case& c : cases) {
        messages.Clear();
        if (c.command == ID_INSERT_PICTURE)
            fileDialogs.Answer(QString::fromStdString(c.path));
        else
            g_szPicturePath = c.path;
        Run(c.command);
        EXPECT_EQ(messages.Texts(), std::vector<QString>{c.message}) << c.name;
        EXPECT_EQ(Card().m_nImgState[0], IMG_EMPTY) << c.name;
        EXPECT_EQ(view->m_pImage[0], nullptr) << c.name;
    }
    EXPECT_FALSE(document->IsModified());
}

TEST_F(ImportCard, PictureDialogOffersThePictureKindsAndFillsTheSharedBuffer)
{
    const std::string path = WriteBmp("a.bmp", 5, 5);
    fileDialogs.Answer(QString::fromStdString(path));
    Run(ID_INSERT_PICTURE);
    ASSERT_EQ(fileDialogs.Requests().size(), 1u);
    EXPECT_EQ(fileDialogs.Requests()[0].filter,
              QStringLiteral("CLP/BMP/GIF/JPEG Files(*.clp,*.bmp,*.gif,*.jpg) | *.clp;*.bmp;*.gif;*.jpg ||"));
    EXPECT_EQ(fileDialogs.Requests()[0].initialName, QStringLiteral("*.clp;*.bmp;*.gif;*.jpg"));
    EXPECT_EQ(g_szPicturePath, path);
    EXPECT_EQ(Card().m_nImgState[0], IMG_RELOADED);
    EXPECT_EQ(Card().m_nToolMode, TOOL_MOVE);
    EXPECT_TRUE(document->IsModified());

    fileDialogs.Answer(std::nullopt);
    Run(ID_INSERT_PICTURE);
    EXPECT_EQ(Card().m_nImgState[1], IMG_EMPTY);
}

TEST_F(ImportCard, GifLeavesTheModifiedFlagAndTheOthersSetIt)
{
    Tool(TOOL_DISPLAY);
    FromImageBrowser(WritePicture("a.gif", GifFile(4, 4)));
    EXPECT_EQ(Card().m_nImgState[0], IMG_RELOADED);
    EXPECT_EQ(Card().m_nToolMode, TOOL_MOVE);
    EXPECT_FALSE(document->IsModified());
    FromImageBrowser(WriteBmp("a.bmp", 4, 4));
    EXPECT_TRUE(document->IsModified());

    // A GIF that cannot be read is dropped without a word.
    messages.Clear();
    FromImageBrowser(WritePicture("bad.gif", {'G', 'I', 'F'}));
    FromImageBrowser(Path("missing.gif").toStdString());
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(Card().m_nImgState[2], IMG_EMPTY);
}

TEST_F(ImportCard, TwentyPicturesAreTheLimitForEveryKind)
{
    for (size_t i = 0; i < kPictureSlotCount; ++i)
        Card().m_nImgState[i] = IMG_PRESENT;
    const std::string clip5 = WritePicture("a.clp", Clip2File(40, 30));
    const std::string clip12 = WritePicture("b.clp", ClipHeaderOnly(12));
    const QString full = QStringLiteral("残念ながらこれ以上クリップ画像のロードはできません！！");
    struct Case {
        std::string path;
        QString message;
    };
    const Case cases[] = {
        {WriteBmp("a.bmp", 4, 4), full},
        {WritePicture("a.gif", GifFile(4, 4)), full},
        {clip5, full},
        {clip12, kCannotRead},  // the kind word is checked before a slot is looked for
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
    ASSERT_EQ(Card().m_nTextState[0], 1);
    EXPECT_EQ(Card().m_strText[0], "Hi\r\n!");
    // A vertical card's text style is vertical: the block hangs from its right edge at 250.
    EXPECT_EQ(view->m_pText[0]->m_rcText.right, 250);
    EXPECT_EQ(view->m_pText[0]->m_rcText.top, 50);
    EXPECT_TRUE(document->IsModified());

    fileDialogs.Answer(Path("missing.txt"));
    Run(ID_INSERT_TEXT_FILE);
    EXPECT_EQ(Card().m_nTextState[1], 0);
    EXPECT_TRUE(messages.Texts().empty());

    for (size_t i = 0; i < kTextSlotCount; ++i)
        Card().m_nTextState[i] = 1;
    Run(ID_INSERT_TEXT_FILE);
    EXPECT_EQ(fileDialogs.Requests().size(), 2u) << "no dialog once the texts are full";
    EXPECT_EQ(messages.Texts(), std::vector<QString>{QStringLiteral("残念ながらこれ以上クリップテキストはできません！！")});
}

TEST_F(ImportCard, StockPhraseLandsAtTheSlotsAnchorWithoutReadingAFile)
{
    Card().m_TextStyle[0].m_nX = 200;
    Card().m_TextStyle[0].m_nY = 70;
    g_szTextPath = Path("nowhere/intext.IXT").toStdString();
    g_szPhraseText = "\x82\xA0\x82\xA2";  // "あい"
    Run(ID_BROWSER_TEXT);
    ASSERT_EQ(Card().m_nTextState[0], 1);
    EXPECT_EQ(Card().m_strText[0], g_szPhraseText);
    EXPECT_EQ(view->m_pText[0]->m_rcText.right, 200);
    EXPECT_EQ(view->m_pText[0]->m_rcText.top, 70);
    EXPECT_EQ(Card().m_nToolMode, TOOL_MOVE);
    EXPECT_EQ(Card().m_nCurItem, 0);

    messages.Clear();
    g_szTextPath = Path("notes.doc").toStdString();
    Run(ID_BROWSER_TEXT);
    EXPECT_EQ(messages.Texts(), std::vector<QString>{QStringLiteral("拡張子のチェック うまくリード出来ません！！")});
    EXPECT_EQ(Card().m_nTextState[1], 0);
}
