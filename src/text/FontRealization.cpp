#include "text/FontRealization.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/ShiftJis.h"

namespace {

struct FaceStandIn {
    const char* windowsFace;
    const char* installedFamily;
};

// The faces a Japanese Windows card names, in their full-width and ASCII spellings.
constexpr std::array kStandIns = {
    FaceStandIn{"ＭＳ 明朝", "IPAMincho"},         FaceStandIn{"ＭＳ ゴシック", "IPAGothic"},
    FaceStandIn{"ＭＳ Ｐ明朝", "IPAPMincho"},      FaceStandIn{"ＭＳ Ｐゴシック", "IPAPGothic"},
    FaceStandIn{"ＭＳ ＵＩ Gothic", "IPAPGothic"}, FaceStandIn{"MS Mincho", "IPAMincho"},
    FaceStandIn{"MS Gothic", "IPAGothic"},         FaceStandIn{"MS PMincho", "IPAPMincho"},
    FaceStandIn{"MS PGothic", "IPAPGothic"},       FaceStandIn{"MS UI Gothic", "IPAPGothic"},
};

// Japanese text must never fall back to a face without kana and kanji.
constexpr const char* kFallbackFamily = "IPAMincho";

constexpr int kDefaultPixelSize = 16;
constexpr int kStretchMin = 1;
constexpr int kStretchMax = 4000;

}  // namespace

QString InstalledFamilyFor(const QString& face)
{
    QString bare = face.trimmed();
    // A name made only of blanks and '@' ends up empty here and takes the fallback family below.
    while (bare.startsWith(QLatin1Char('@')))
        bare.remove(0, 1);
    for (const FaceStandIn& standIn : kStandIns) {
        if (bare.compare(QString::fromUtf8(standIn.windowsFace), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(standIn.installedFamily);
    }
    return bare.isEmpty() ? QString::fromLatin1(kFallbackFamily) : bare;
}

QString FaceNameOf(const LOGFONT& lf)
{
    return QString::fromStdString(ShiftJisToUtf8Lossy(lf.FaceName()));
}

int FontPixelSize(int32_t lfHeight)
{
    if (lfHeight == 0)
        return kDefaultPixelSize;
    // Widening to 64 bits first keeps the most negative height from overflowing when its sign is
    // dropped. A height of -24 gives 24, and anything above 32767 is capped there.
    return static_cast<int>(std::min<int64_t>(std::llabs(int64_t{lfHeight}), 0x7FFF));
}

QFont RealizeFont(const LOGFONT& lf, GlyphEdges edges)
{
    QFont font;
    font.setFamilies(QStringList{InstalledFamilyFor(FaceNameOf(lf)), QString::fromLatin1(kFallbackFamily)});
    font.setPixelSize(FontPixelSize(lf.lfHeight));
    // Weight 0 means normal; other values are held to 1 to 1000, the range Qt 6 accepts.
    const int weight = lf.lfWeight == 0 ? int{QFont::Normal} : std::clamp<int>(lf.lfWeight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    font.setKerning(false);
    if (edges == GlyphEdges::Aliased)
        font.setStyleStrategy(QFont::NoAntialias);

    if (lf.lfWidth != 0) {
        // The natural width must be read before any stretch is set. With a natural average of 8,
        // lfWidth 12 or -12 gives a stretch of 150; a natural width of 0 leaves the font
        // unstretched, which avoids dividing by it.
        const qreal natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0) {
            const qreal stretch = 100.0 * std::abs(qreal(lf.lfWidth)) / natural;
            font.setStretch(std::clamp(qRound(stretch), kStretchMin, kStretchMax));
        }
    }
    return font;
}
