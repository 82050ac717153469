#pragma once
// The live text block the postcard view builds from a document record: it owns the text
// (Shift-JIS bytes, lines separated by CR LF), the realised font, the layout rectangles and a
// frame box, and draws itself on the screen, the printer and into a text picture.

#include <QFont>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "imaging/ColorRef.h"
#include "imaging/DibBlock.h"
#include "imaging/Geometry.h"
#include "model/CWaku.h"
#include "model/LogFont.h"
#include "model/TextExtras.h"
#include "text/FontRealization.h"
#include "text/TextBlockPainter.h"
#include "text/TextLayout.h"

class QPainter;

class CClptext {
public:
    // The default position of a block taken from a file or copied: top 50, and the anchor edge
    // at 250 (vertical) or 50 (horizontal).
    static constexpr int kDefaultTop = 50;
    static constexpr int kDefaultVerticalRight = 250;
    static constexpr int kDefaultHorizontalLeft = 50;
    // A text picture never exceeds this size.
    static constexpr int kMaxPictureWidth = 800;
    static constexpr int kMaxPictureHeight = 600;
    // Text files larger than this are refused like a failed allocation.
    static constexpr int64_t kMaxTextFileBytes = 1 << 20;
    // nFrameStyle that draws the selection frame.
    static constexpr int kFrameSelected = 0;

    CClptext();
    ~CClptext();
    CClptext(const CClptext&) = delete;
    CClptext& operator=(const CClptext&) = delete;

    // Taking the text.
    int SetText(const char* text, uint16_t x, uint16_t y);
    int ReplaceText(const char* text);
    int LoadTextFile(const QString& path);
    // 0 when the clipboard holds no text, or text that Shift-JIS cannot hold (the user is told).
    int PasteFromClipboard();
    int CopyToClipboard();
    int CopyFrom(const CClptext* source);

    // Style and layout.
    void ApplyStyle(const LOGFONT* lf, COLORREF color, int tag);
    void CountLines(const char* text);
    void Relayout();
    // Outline, 縦中横 and wrap width; the block is laid out again.
    void SetExtras(const TextExtras& extras);
    // How far the outline may reach past the characters' cells, in whole card units (0 without one).
    int OutlineMargin() const;
    // r grown by the outline's margin on every side.
    RECT WithOutline(const RECT& r) const;
    // Where the text picture starts before its shadow: the frame grown by the outline's margin,
    // or the frame alone when a frame box fills the picture (the box's bands keep their place).
    RECT PictureFrame(const RECT& frame) const;
    bool HitTest(POINT point) const;
    void MoveBy(int dx, int dy, int limitX, int limitY);
    void MoveTo(uint16_t x, uint16_t y);
    int GetAnchorX() const;
    int GetTop() const;
    bool IsVertical() const { return FaceIsVertical(m_lf.FaceName()); }

    // Drawing. The painter's pen, brush and font come back as they went in.
    void Draw(QPainter& painter, int nFrameStyle);
    void Print(QPainter& painter, int nFrameStyle, float xScale, float yScale);
    void DrawToBitmap(QPainter& painter);

    // The block as an 8-bit text picture (text 153, shadow 151, background 255, frame box
    // painted in), at most 800 x 600; null on failure. m_rcFrameSave and m_rcFrame hold the
    // rectangle the picture covers on the card.
    DibBlock RenderToDib();

    // The text bytes without the terminating zero.
    const std::string& Text() const { return m_hText; }
    int Tag() const { return m_nTag; }

    std::string m_hText;
    // The text as it is laid out: m_hText with the line breaks its wrap extent adds.
    std::string m_hShown;
    std::unique_ptr<QFont> m_pFont;
    LOGFONT m_lf = DefaultFont();
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBack = RGB(255, 255, 255);
    COLORREF m_crShadow = RGB(128, 128, 128);
    int m_bOpaque = 0;
    int m_bShadow = 0;
    int m_nShadowAngle = -45;
    int m_nShadowDist = 10;
    RECT m_rcShadow{};
    RECT m_rcText{5, 5, 50, 50};
    RECT m_rcRender{};
    RECT m_rcTextSave{};
    RECT m_rcFrame{};
    RECT m_rcFrameSave{};
    int m_nLines = 1;
    int m_nColumns = 1;
    std::unique_ptr<CWaku> m_pWaku;
    // Outline, 縦中横 and wrap width, from the card's text styles block.
    TextExtras m_extras;

    // 18-pixel bold "ＭＳ 明朝", character set 128.
    static LOGFONT DefaultFont();

private:
    // Where a drawing pass goes and what differs there.
    struct DrawTarget {
        QFont font;
        RECT rect;
        int lineHeight;
        int columnPitch;
        POINT shadowOffset;
        TabStops verticalTabs;
        // Printer columns stand at right + trunc(p x xs) - trunc(p x k x xs); null elsewhere.
        std::optional<float> printerXScale;
    };

    void StoreText(std::string_view text);
    // m_hShown and the line and column counts from the text, the font and the wrap extent.
    void Rewrap();
    void PlaceAtDefaultSpot();
    void DrawBlock(QPainter& painter, const DrawTarget& target, const RECT& rect, COLORREF color, const GlyphInk& ink,
                   bool withBackground) const;
    // The pen of the outline pass for characters of that height; none without an outline.
    std::optional<QPen> OutlinePen(qreal characterHeight) const;
    void DrawPasses(QPainter& painter, const DrawTarget& target, RECT* shadowRect) const;
    QString TextForScreen() const;

    int m_nTag = 0;
};
