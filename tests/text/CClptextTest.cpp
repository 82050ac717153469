/*
 * Drives text blocks through styling, placing, moving, copying, file loading and the clipboard,
 * then checks the rectangles, style fields and return codes they leave behind. The style goes in
 * before the text, because the extent follows from the font height, column width and writing
 * direction. A horizontal block is anchored at its left edge and grows right, a vertical one at
 * its right edge and grows left, so several tests check both directions. Loading, copying and
 * pasting answer 1 or 0, and a refused load or paste keeps the old text. Beeps and messages are
 * read back from a scripted message service.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/ClipMessages.h"
#include "platform/MessageService.h"
#include "text/CClptext.h"

namespace {

// "@ＭＳ 明朝" and "ＭＳ 明朝" in Shift-JIS.
const char kVerticalFace[] = "@\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
// The two names differ only in the leading '@', and that sign is what makes a block vertical.
const char kHorizontalFace[] = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";

// Fields without a parameter keep the values of DefaultFont(). Width 0 lets the column width
// follow from the height. The escapement is in tenths of a degree, so 450 is 45 degrees.
LOGFONT Font(const char* face, int height, int width = 0, int escapement = 0)
{
    LOGFONT lf = CClptext::DefaultFont();
    lf.SetFaceName(face);
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    return lf;
}

TEST(CClptext, DefaultBlock)
{
    CClptext clip;
    EXPECT_EQ(clip.m_lf.lfHeight, 18);
    EXPECT_EQ(clip.m_lf.lfWeight, 700);
    EXPECT_EQ(clip.m_lf.lfCharSet, 128);
    EXPECT_EQ(clip.m_lf.FaceName(), kHorizontalFace);
    EXPECT_EQ(clip.m_rcText, (RECT{5, 5, 50, 50}));
    EXPECT_EQ(clip.m_crShadow, RGB(128, 128, 128));
    // Angle -45 at distance 10 puts the shadow 7 pixels to the right and 7 down.
    EXPECT_EQ(clip.m_nShadowAngle, -45);
    EXPECT_EQ(clip.m_nShadowDist, 10);
    EXPECT_EQ(clip.m_pWaku->m_nType, 0);
    // m_lf keeps the Windows face name, while the realized font carries the family installed in
    // its place.
    EXPECT_EQ(clip.m_pFont->family(), QStringLiteral("IPAMincho"));
}

TEST(CClptext, SetTextAnchorsByWritingDirection)
{
    CClptext horizontal;
    horizontal.SetText("ABC", 5, 5);
    EXPECT_EQ(horizontal.m_nLines, 1);
    EXPECT_EQ(horizontal.m_nColumns, 4);
    // Three characters and the spare column of a one-line text make four columns: (18 + 1) x 4 / 2
    // = 38 wide, so the right edge is 5 + 38 = 43.
    EXPECT_EQ(horizontal.m_rcText, (RECT{5, 5, 43, 23}));
    EXPECT_EQ(horizontal.m_rcFrame, horizontal.m_rcText);

    CClptext vertical;
    const LOGFONT lf = Font(kVerticalFace, 18);
    // The vertical face has to be set before the text, or SetText would take 250 as the left edge
    // and not as the right one.
    vertical.ApplyStyle(&lf, RGB(0, 0, 0), 0);
    vertical.SetText("AB\r\nCD\r\nEF", 250, 50);
    EXPECT_EQ(vertical.m_rcText.right, 250);
    EXPECT_EQ(vertical.m_rcText.top, 50);
    // Each line becomes a column as wide as the font is high, so three lines take 54 and the left
    // edge is 196.
    EXPECT_EQ(vertical.m_rcText.left, 250 - 3 * 18);
    EXPECT_EQ(vertical.GetAnchorX(), 250);
    EXPECT_EQ(vertical.GetTop(), 50);
}

TEST(CClptext, ReplaceTextKeepsAnchorAndIgnoresAngle)
{
    CClptext clip;
    const LOGFONT lf = Font(kHorizontalFace, 16, 0, 450);
    clip.ApplyStyle(&lf, RGB(0, 0, 0), 0);
    clip.SetText("X", 30, 40);
    // The style still says 45 degrees, but ReplaceText lays the frame flat on the text rectangle,
    // where SetText would have worked out a turned frame.
    clip.ReplaceText("123456789");
    EXPECT_EQ(clip.m_nLines, 1);
    EXPECT_EQ(clip.m_nColumns, 10);
    // Nine characters and the spare column give 17 x 10 / 2 = 85, so the right edge is 30 + 85 =
    // 115.
    EXPECT_EQ(clip.m_rcText, (RECT{30, 40, 115, 56}));
    EXPECT_EQ(clip.m_rcFrame, clip.m_rcText);

    CClptext vertical;
    const LOGFONT vf = Font(kVerticalFace, 16);
    vertical.ApplyStyle(&vf, RGB(0, 0, 0), 0);
    vertical.SetText("X", 300, 40);
    vertical.ReplaceText("AB\r\nCDEF");
    // The right edge stays at 300 and two columns of 16 reach left to 268. The longest line has
    // four bytes, which gives 34 downwards.
    EXPECT_EQ(vertical.m_rcText, (RECT{268, 40, 300, 40 + 17 * 4 / 2}));
}

// A vertical face overrules the caller: escapement and orientation both become 270 degrees and
// italics are dropped. A horizontal face keeps its angle and italics, but its orientation is
// cleared.
TEST(CClptext, ApplyStyleVerticalRule)
{
    CClptext clip;
    LOGFONT lf = Font(kVerticalFace, 20, 0, 450);
    lf.lfItalic = 1;
    lf.lfOrientation = 123;
    clip.ApplyStyle(&lf, RGB(1, 2, 3), 7);
    EXPECT_EQ(clip.m_lf.lfEscapement, 2700);
    EXPECT_EQ(clip.m_lf.lfOrientation, 2700);
    EXPECT_EQ(clip.m_lf.lfItalic, 0);
    EXPECT_EQ(clip.m_crText, RGB(1, 2, 3));
    EXPECT_EQ(clip.Tag(), 7);
    EXPECT_EQ(clip.m_lf.FaceName(), kVerticalFace);  // stored byte for byte

    // The same block is styled again, so a 2700 left over from the vertical style would show up
    // here.
    lf = Font(kHorizontalFace, 20, 0, 450);
    lf.lfItalic = 1;
    lf.lfOrientation = 123;
    clip.ApplyStyle(&lf, RGB(0, 0, 0), 0);
    EXPECT_EQ(clip.m_lf.lfEscapement, 450);
    EXPECT_EQ(clip.m_lf.lfOrientation, 0);
    EXPECT_EQ(clip.m_lf.lfItalic, 1);
    EXPECT_TRUE(clip.m_pFont->italic());
}

TEST(CClptext, TurnedBlockFrameTakesHits)
{
    // One line, 100 wide (width 10 x 10 columns) and 18 high, turned 45 degrees.
    CClptext clip;
    const LOGFONT lf = Font(kHorizontalFace, 18, 10, 450);
    clip.ApplyStyle(&lf, RGB(0, 0, 0), 0);
    clip.SetText("ABCDEFGHI", 100, 200);
    EXPECT_EQ(clip.m_rcText, (RECT{100, 200, 200, 218}));
    // 100 x sin 45 and 100 x cos 45 are both 70 after truncation. The top rises from 200 to 130,
    // and the right edge is 100 + 70 + 18 = 188.
    EXPECT_EQ(clip.m_rcFrame, (RECT{100, 130, 188, 218}));
    EXPECT_TRUE(clip.HitTest({150, 190}));  // above the text rectangle, inside the frame
    EXPECT_TRUE(clip.HitTest({100, 130}));  // left and top inclusive
    EXPECT_FALSE(clip.HitTest({188, 150}));  // right exclusive
    EXPECT_FALSE(clip.HitTest({150, 218}));  // bottom exclusive
}

TEST(CClptext, MoveByStopsShortOfTheLimit)
{
    ScriptedMessageService messages;
    InstallClipMessageSink();
    CClptext clip;
    clip.SetText("ABC", 100, 100);
    // The block starts at {100, 100, 138, 118}. A step of 190 brings its left edge to 290, which
    // is 300 - 10 and refused; a step of 189 ends at 289 and is allowed.
    const RECT before = clip.m_rcText;

    // Target left edge exactly limitX - 10: refused with a beep.
    clip.MoveBy(190, 0, 300, 400);
    EXPECT_EQ(clip.m_rcText, before);
    ASSERT_EQ(messages.Beeps().size(), 1u);
    EXPECT_EQ(messages.Beeps()[0], BeepKind::Default);

    // Target top edge limitY - 10: refused too.
    clip.MoveBy(0, 290, 300, 400);
    EXPECT_EQ(clip.m_rcText, before);
    EXPECT_EQ(messages.Beeps().size(), 2u);

    // One short of both: moves text, frame and the shadow rectangle of a shadowed block.
    clip.m_bShadow = 1;
    // These numbers match no real shadow, so the check below shows that the rectangle is shifted
    // and not worked out anew: 1 + 189 = 190 and 2 + 289 = 291.
    clip.m_rcShadow = {1, 2, 3, 4};
    clip.MoveBy(189, 289, 300, 400);
    EXPECT_EQ(clip.m_rcText, (RECT{289, 389, 327, 407}));
    EXPECT_EQ(clip.m_rcFrame, clip.m_rcText);
    EXPECT_EQ(clip.m_rcShadow, (RECT{190, 291, 192, 293}));
    // The count is still two because an accepted move does not beep.
    EXPECT_EQ(messages.Beeps().size(), 2u);
}

TEST(CClptext, MoveToPutsTopLeftCornerOnThePoint)
{
    CClptext clip;
    const LOGFONT lf = Font(kVerticalFace, 18);
    clip.ApplyStyle(&lf, RGB(0, 0, 0), 0);
    clip.SetText("AB\r\nCD", 250, 50);
    // MoveTo takes the top left corner even for a vertical block, where SetText takes the right
    // edge. The anchor therefore ends at 20 + 36 = 56.
    clip.MoveTo(20, 30);
    EXPECT_EQ(clip.m_rcText.left, 20);
    EXPECT_EQ(clip.m_rcText.top, 30);
    EXPECT_EQ(clip.GetAnchorX(), 20 + 2 * 18);
    EXPECT_EQ(clip.m_rcFrame, clip.m_rcText);
}

// Text, style, shadow and frame settings are copied, but not the position: a vertical copy lands
// at right edge 250 and top 50 wherever its source stands. A null source gives 0.
TEST(CClptext, CopyFromGoesToTheDefaultSpot)
{
    CClptext source;
    const LOGFONT lf = Font(kVerticalFace, 24, 0, 0);
    source.ApplyStyle(&lf, RGB(10, 20, 30), 0);
    source.SetText("ABC\r\nDE", 120, 300);
    source.m_bShadow = 1;
    source.m_nShadowAngle = 135;
    source.m_crShadow = RGB(1, 1, 1);
    source.m_pWaku->Init(2, 5, 10, 20, 30);

    CClptext copy;
    ASSERT_EQ(copy.CopyFrom(&source), 1);
    EXPECT_EQ(copy.Text(), source.Text());
    EXPECT_EQ(copy.m_lf, source.m_lf);
    EXPECT_EQ(copy.m_crText, RGB(10, 20, 30));
    EXPECT_EQ(copy.m_bShadow, 1);
    EXPECT_EQ(copy.m_nShadowAngle, 135);
    EXPECT_EQ(copy.m_crShadow, RGB(1, 1, 1));
    EXPECT_EQ(copy.m_rcText.right, 250);
    EXPECT_EQ(copy.m_rcText.top, 50);
    EXPECT_EQ(copy.m_rcText.left, 250 - 2 * 24);
    EXPECT_EQ(copy.m_pWaku->m_nType, 2);
    EXPECT_EQ(copy.m_pWaku->m_nBevelWidth, 5);
    EXPECT_EQ(copy.m_pWaku->m_byBlue, 30);
    EXPECT_EQ(copy.CopyFrom(nullptr), 0);
}

TEST(CClptext, LoadTextFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("greeting.txt"));
    {
        // The inner scope closes the file, so its bytes are written out before LoadTextFile opens
        // it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // "あけまして" CR LF "おめでとう" in Shift-JIS.
        file.write("\x82\xa0\x82\xaf\x82\xdc\x82\xb5\x82\xc4\r\n\x82\xa8\x82\xdf\x82\xc5\x82\xc6\x82\xa4");
    }
    CClptext horizontal;
    // Loading does not keep this position; a horizontal text goes to 50, 50.
    horizontal.m_rcText = {300, 300, 301, 301};
    ASSERT_EQ(horizontal.LoadTextFile(path), 1);
    EXPECT_EQ(horizontal.m_nLines, 2);
    EXPECT_EQ(horizontal.m_nColumns, 11);  // ten bytes and the CR
    // 19 x 11 / 2 is 104 in whole numbers, so the right edge is 154.
    EXPECT_EQ(horizontal.m_rcText, (RECT{50, 50, 50 + 19 * 11 / 2, 50 + 2 * 18}));
    // Two lines of ten bytes and the CR LF between them, which is stored as it came.
    EXPECT_EQ(horizontal.Text().size(), 22u);

    CClptext vertical;
    const LOGFONT lf = Font(kVerticalFace, 18);
    vertical.ApplyStyle(&lf, RGB(0, 0, 0), 0);
    ASSERT_EQ(vertical.LoadTextFile(path), 1);
    EXPECT_EQ(vertical.m_rcText.right, 250);
    EXPECT_EQ(vertical.m_rcText.top, 50);

    CClptext missing;
    missing.SetText("kept", 10, 10);
    EXPECT_EQ(missing.LoadTextFile(dir.filePath(QStringLiteral("absent.txt"))), 0);
    EXPECT_EQ(missing.Text(), "kept");
    // Neither a folder nor a named pipe is read (the pipe would wait for a writer).
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(missing.LoadTextFile(pipe), 0);
    EXPECT_EQ(missing.LoadTextFile(dir.path()), 0);
}

TEST(CClptext, LoadTextFileRefusesAnOversizedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte above the limit is enough for a refusal; the text is not cut to fit.
        file.write(QByteArray(CClptext::kMaxTextFileBytes + 1, 'A'));
    }
    CClptext clip;
    clip.SetText("kept", 10, 10);
    EXPECT_EQ(clip.LoadTextFile(path), 0);
    EXPECT_EQ(clip.Text(), "kept");
}

// A block holds Shift-JIS with CR LF, while the clipboard gets Unicode with LF alone, so both
// encoding and line breaks are converted on each trip.
TEST(CClptext, ClipboardRoundTripConvertsLineBreaks)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    CClptext source;
    // "春" CR LF "夏"
    source.SetText("\x8f\x74\r\n\x89\xc4", 10, 10);
    ASSERT_EQ(source.CopyToClipboard(), 1);
    EXPECT_EQ(clipboard->text(), QStringLiteral("春\n夏"));

    clipboard->setText(QStringLiteral("秋\n冬\r\nA"));
    CClptext target;
    target.SetText("X", 60, 70);
    ASSERT_EQ(target.PasteFromClipboard(), 1);
    // The lone LF becomes CR LF, and the CR LF that was already there is not doubled.
    EXPECT_EQ(target.Text(), "\x8f\x48\r\n\x93\x7e\r\nA");
    EXPECT_EQ(target.m_nLines, 3);
    EXPECT_EQ(target.m_rcText.left, 60);  // the anchor stays
    EXPECT_EQ(target.m_rcText.top, 70);
}

TEST(CClptext, PasteRefusesWhatShiftJisCannotHold)
{
    ScriptedMessageService messages;
    InstallClipMessageSink();
    QClipboard* clipboard = QGuiApplication::clipboard();
    CClptext clip;
    clip.SetText("kept", 10, 10);

    // An empty clipboard is refused without a word. It is tried first, so the single message
    // counted at the end belongs to the emoji.
    clipboard->clear();
    EXPECT_EQ(clip.PasteFromClipboard(), 0);
    EXPECT_TRUE(messages.Texts().empty());

    clipboard->setText(QStringLiteral("emoji \U0001F600"));
    EXPECT_EQ(clip.PasteFromClipboard(), 0);
    EXPECT_EQ(clip.Text(), "kept");
    EXPECT_EQ(messages.Texts().size(), 1u);
}

}  // namespace
