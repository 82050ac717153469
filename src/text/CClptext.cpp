/*
 * Holds a block of Shift-JIS text with its font, colours and border, and keeps its rectangles in
 * step with them. New text enters through StoreText, which wraps m_hText into m_hShown and counts
 * the lines and columns of the result. Relayout then sizes m_rcText from those counts, starting at
 * the anchor (top right for vertical text, top left otherwise), and derives m_rcFrame. After a
 * change to m_lf, m_pFont has to be rebuilt as well.
 */
#include "text/CClptext.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "model/ClipMessage.h"
#include "model/ShiftJis.h"
#include "platform/MessageService.h"

namespace {

// "ＭＳ 明朝" in Shift-JIS.
const char kDefaultFace[] = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
constexpr int32_t kDefaultHeight = 18;
constexpr int32_t kDefaultWeight = 700;

// Line breaks inside the program are CR LF; the desktop clipboard carries LF.
std::string ToProgramLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops the CR of a pair because the LF brings its own below: "a\r\nb\nc" becomes
        // "a\r\nb\r\nc". A lone CR is copied unchanged.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n')
            out += '\r';
        out += text[i];
    }
    return out;
}

QString ToDesktopLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

bool PointInRect(const RECT& rect, POINT point)
{
    // Right and bottom edges lie outside: a span from 0 to 10 contains 9 but not 10.
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

RECT Offset(const RECT& rect, int dx, int dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace

LOGFONT CClptext::DefaultFont()
{
    LOGFONT lf;
    lf.lfHeight = kDefaultHeight;
    lf.lfWeight = kDefaultWeight;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.SetFaceName(kDefaultFace);
    return lf;
}

CClptext::CClptext() : m_pWaku(std::make_unique<CWaku>())
{
    // m_lf is declared after m_pFont, so the font is made once the record holds the default.
    m_pFont = std::make_unique<QFont>(RealizeFont(m_lf));
    m_rcFrame = m_rcText;
}

CClptext::~CClptext() = default;

void CClptext::StoreText(std::string_view text)
{
    // The block is zero-terminated: whatever follows a zero byte is not text.
    m_hText.assign(text.substr(0, text.find('\0')));
    Rewrap();
}

// Starts from the unwrapped m_hText each time, so breaks made for a narrower extent vanish when it
// grows. An extent of 0 turns wrapping off.
void CClptext::Rewrap()
{
    const int columns = m_extras.wrapExtent == 0 ? 0 : ColumnsWithin(m_extras.wrapExtent, m_lf.lfHeight, m_lf.lfWidth);
    m_hShown = WrapText(m_hText, columns);
    // The wrapped text is counted, since the rectangle has to fit what is shown.
    CountLines(m_hShown.c_str());
}

// Sets only the two anchor edges; the opposite ones are out of date until the caller runs
// Relayout.
void CClptext::PlaceAtDefaultSpot()
{
    m_rcText.top = kDefaultTop;
    if (IsVertical())
        m_rcText.right = kDefaultVerticalRight;
    else
        m_rcText.left = kDefaultHorizontalLeft;
}

// x is the right edge of vertical text and the left edge otherwise. A null text counts as empty.
int CClptext::SetText(const char* text, uint16_t x, uint16_t y)
{
    StoreText(text != nullptr ? text : "");
    m_rcText.top = y;
    if (IsVertical())
        m_rcText.right = x;
    else
        m_rcText.left = x;
    Relayout();
    return 1;
}

int CClptext::ReplaceText(const char* text)
{
    StoreText(text != nullptr ? text : "");
    // Unlike Relayout this ignores the baseline angle: the frame is the text rectangle.
    GrowFromAnchor(m_rcText, IsVertical(), m_lf.lfHeight, m_lf.lfWidth, {m_nLines, m_nColumns});
    m_rcFrame = m_rcText;
    return 1;
}

int CClptext::LoadTextFile(const QString& path)
{
    // Only regular files (or links to them): opening a named pipe would wait for a writer.
    if (!QFileInfo(path).isFile())
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > kMaxTextFileBytes)
        return 0;
    const QByteArray bytes = file.readAll();
    // readAll cannot report failure itself; without this check a partly read file would replace
    // the text.
    if (file.error() != QFileDevice::NoError)
        return 0;
    StoreText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    PlaceAtDefaultSpot();
    Relayout();
    return 1;
}

int CClptext::PasteFromClipboard()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return 0;
    const QString text = clipboard->text();
    if (text.isEmpty())
        return 0;
    // Converted before anything is stored, so a failure leaves both text and layout untouched.
    const std::optional<std::string> shiftJis = Utf8ToShiftJis(text.toStdString());
    if (!shiftJis) {
        // Never replace a character silently: the card keeps its text as it was.
        ReportClipMessage(ClipMessage::PasteNotShiftJis);
        return 0;
    }
    StoreText(ToProgramLineBreaks(*shiftJis));
    Relayout();
    return 1;
}

int CClptext::CopyToClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return 0;
    // Uses m_hText, not m_hShown, so breaks added by wrapping stay out of the clipboard.
    clipboard->setText(ToDesktopLineBreaks(QString::fromStdString(ShiftJisToUtf8Lossy(m_hText))));
    return 1;
}

// Takes over text, style and border but neither position nor m_nTag: the copy lands at the default
// spot.
int CClptext::CopyFrom(const CClptext* source)
{
    if (source == nullptr)
        return 0;
    m_crBack = source->m_crBack;
    m_crText = source->m_crText;
    m_crShadow = source->m_crShadow;
    m_bOpaque = source->m_bOpaque;
    m_bShadow = source->m_bShadow;
    m_nShadowAngle = source->m_nShadowAngle;
    m_nShadowDist = source->m_nShadowDist;
    m_nLines = source->m_nLines;
    m_nColumns = source->m_nColumns;
    m_lf = source->m_lf;
    m_hText = source->m_hText;
    m_hShown = source->m_hShown;
    m_extras = source->m_extras;
    PlaceAtDefaultSpot();
    // m_pFont is derived from m_lf, so this block builds its own from the copied record.
    m_pFont = std::make_unique<QFont>(RealizeFont(m_lf));
    Relayout();
    // Values go into this block's own CWaku, so a later change to one border does not show in the
    // other.
    m_pWaku->m_nType = source->m_pWaku->m_nType;
    m_pWaku->m_nBevelWidth = source->m_pWaku->m_nBevelWidth;
    m_pWaku->m_byRed = source->m_pWaku->m_byRed;
    m_pWaku->m_byGreen = source->m_pWaku->m_byGreen;
    m_pWaku->m_byBlue = source->m_pWaku->m_byBlue;
    return 1;
}

// A null lf keeps the current font, yet the direction rules below are applied to it again.
void CClptext::ApplyStyle(const LOGFONT* lf, COLORREF color, int tag)
{
    if (lf != nullptr)
        m_lf = *lf;
    m_crText = color;
    m_nTag = tag;
    if (IsVertical()) {
        // Vertical text has one fixed angle, so an angle or italic flag of 1 brought in by lf is
        // overridden.
        m_lf.lfEscapement = kVerticalEscapement;
        m_lf.lfOrientation = kVerticalEscapement;
        if (m_lf.lfItalic == 1)
            m_lf.lfItalic = 0;
    } else {
        // lfEscapement is left alone here: Relayout passes it to FrameForEscapement for a slanted
        // baseline.
        m_lf.lfOrientation = 0;
    }
    // Built after the adjustments above, or the font would still carry the old angle and italic.
    m_pFont = std::make_unique<QFont>(RealizeFont(m_lf));
    Relayout();
}

void CClptext::CountLines(const char* text)
{
    const TextCounts counts = CountTextLines(text != nullptr ? std::string_view(text) : std::string_view());
    m_nLines = counts.lines;
    m_nColumns = counts.columns;
}

void CClptext::Relayout()
{
    // Has to come first, because it sets m_nLines and m_nColumns, from which the rectangle is
    // sized.
    Rewrap();
    const bool vertical = IsVertical();
    GrowFromAnchor(m_rcText, vertical, m_lf.lfHeight, m_lf.lfWidth, {m_nLines, m_nColumns});
    m_rcFrame = vertical ? m_rcText : FrameForEscapement(m_rcText, m_lf.lfEscapement, m_lf.lfHeight);
}

void CClptext::SetExtras(const TextExtras& extras)
{
    m_extras = extras;
    Relayout();
}

// Integer division drops the fraction before 2 is added: height 48 at 30 permille gives 1440 /
// 1000 = 1, so the margin is 3.
int CClptext::OutlineMargin() const
{
    if (m_extras.outline == TextOutline::None)
        return 0;
    // Half an edge's stroke reaches outwards from the glyph (the whole width of 縁取り's), and
    // a glyph may touch its cell: rounded up, and one more for the pixels the edge smooths.
    return m_lf.lfHeight * m_extras.outlinePermille / 1000 + 2;
}

RECT CClptext::WithOutline(const RECT& r) const
{
    const int m = OutlineMargin();
    return {r.left - m, r.top - m, r.right + m, r.bottom + m};
}

RECT CClptext::PictureFrame(const RECT& frame) const
{
    // Only text without a border is widened by its outline; with one, the given frame stands.
    return m_pWaku->m_nType != 0 ? frame : WithOutline(frame);
}

bool CClptext::HitTest(POINT point) const
{
    return PointInRect(m_rcFrame, point);
}

void CClptext::MoveBy(int dx, int dy, int limitX, int limitY)
{
    // The whole move is refused when either axis fails. With limitX 400 and left 380, dx 9 gives
    // 389 and passes, while dx 10 gives 390 and beeps.
    if (m_rcText.left + dx < limitX - 10 && m_rcText.top + dy < limitY - 10) {
        m_rcText = Offset(m_rcText, dx, dy);
        // Shifting both rectangles equally keeps them matched without a new layout.
        m_rcFrame = Offset(m_rcFrame, dx, dy);
        if (m_bShadow == 1)
            m_rcShadow = Offset(m_rcShadow, dx, dy);
    } else {
        MessageBeep(BeepKind::Default);
    }
}

// x means the left edge even for vertical text, unlike in SetText, and no limit is checked.
void CClptext::MoveTo(uint16_t x, uint16_t y)
{
    const int dx = int{x} - m_rcText.left;
    const int dy = int{y} - m_rcText.top;
    m_rcText = Offset(m_rcText, dx, dy);
    m_rcFrame = Offset(m_rcFrame, dx, dy);
}

// Gives the edge that SetText takes as x, so this and GetTop describe the position in SetText's
// terms.
int CClptext::GetAnchorX() const
{
    return IsVertical() ? m_rcText.right : m_rcText.left;
}

int CClptext::GetTop() const
{
    return m_rcText.top;
}
