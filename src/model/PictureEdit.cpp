#include "model/PictureEdit.h"

#include <optional>

#include "imaging/DibWatermark.h"
#include "model/CClipDIB2.h"

namespace {

using Args = std::span<const int>;

// The rotate tool always turns at natural size.
constexpr int kRotateAtNaturalSize = 100;

const PictureEditArgument kPercent{"P", 0, 200};

// Percentages of the bitmap that make the present display size X % and Y % of what it is.
int ScaleShown(CClipDIB2& clip, int percentX, int percentY)
{
    const RECT& shown = clip.ImageRect();
    const int width = clip.Width() > 0 ? clip.Width() : 1;
    const int height = clip.Height() > 0 ? clip.Height() : 1;
    return clip.SetScale((shown.right - shown.left) * percentX / width, (shown.bottom - shown.top) * percentY / height);
}

// The stored edge number becomes an edge here; an edge no card can have is refused like a bad rate.
int Trapezoid(CClipDIB2& clip, Args a)
{
    const std::optional<TrapezoidEdge> edge = TrapezoidEdgeFromNumber(a[1]);
    return edge ? clip.Trapezoid(a[0], *edge) : 0;
}

// Direction and shape numbers become enumerators here and are refused when no card can have them;
// a channel changes only when its flag is 1.
int Gradation(CClipDIB2& clip, Args a)
{
    const std::optional<GradationDirection> direction = GradationDirectionFromNumber(a[0]);
    const std::optional<GradationShape> shape = GradationShapeFromNumber(a[1]);
    if (!direction || !shape)
        return 0;
    return clip.Gradation(*direction, *shape, a[2], a[3], a[4], {a[5] == 1, a[6] == 1, a[7] == 1});
}

}  // namespace

const std::vector<PictureEditDescriptor>& PictureEditDescriptors()
{
    using K = PictureEditKind;
    static const std::vector<PictureEditDescriptor> descriptors = {
        {K::Grayscale, "grayscale", "グレースケール", true, {}, [](CClipDIB2& c, Args, PictureLimits) { return c.ToGrayscale(); }},
        {K::Brightness, "brightness", "明るさ変換", true, {kPercent},
         [](CClipDIB2& c, Args a, PictureLimits) { return c.Brightness(a[0]); }},
        {K::Contrast, "contrast", "コントラスト変換", true, {kPercent},
         [](CClipDIB2& c, Args a, PictureLimits) { return c.Contrast(a[0]); }},
        {K::Invert, "invert", "色反転", true, {}, [](CClipDIB2& c, Args, PictureLimits) { return c.Invert(); }},
        {K::Colorize, "colorize", "カラーライズ", true, {{"H", 0, 255}},
         [](CClipDIB2& c, Args a, PictureLimits) { return c.Colorize(a[0]); }},
        {K::Sepia, "sepia", "セピア化", true, {}, [](CClipDIB2& c, Args, PictureLimits) { return c.Sepia(); }},
        {K::Gold, "gold", "ゴールド化", true, {}, [](CClipDIB2& c, Args, PictureLimits) { return c.Gold(); }},
        {K::Copper, "copper", "銅化", true, {}, [](CClipDIB2& c, Args, PictureLimits) { return c.Copper(); }},
        {K::RgbShift, "rgbshift", "RGB色のシフト", true, {}, [](CClipDIB2& c, Args, PictureLimits) { return c.RgbShift(); }},
        {K::Mirror, "mirror", "左右反転", true, {}, [](CClipDIB2& c, Args, PictureLimits) { return c.MirrorLeftRight(); }},
        {K::Flip, "flip", "上下反転", true, {}, [](CClipDIB2& c, Args, PictureLimits) { return c.FlipUpDown(); }},
        {K::Trapezoid, "trapezoid", "台形変換", true, {{"RATE", 1, 99}, {"EDGE", 1, 4}},
         [](CClipDIB2& c, Args a, PictureLimits) { return Trapezoid(c, a); }},
        {K::Rotate, "rotate", "回転", true, {{"ANGLE", -180, 180, -65535, 65535}, {"FILL", 0, 1}},
         [](CClipDIB2& c, Args a, PictureLimits limits) {
             return c.Rotate(kRotateAtNaturalSize, a[0], a[1] == 1, limits.width, limits.height);
         }},
        {K::Gradation, "gradation", "グラデーション", true,
         {{"DIR", 0, 3}, {"DIST", 0, 3}, {"MAX", 0, 200}, {"MIN", 0, 200}, {"PITCH", 1, 20}, {"R", 0, 1}, {"G", 0, 1},
          {"B", 0, 1}},
         [](CClipDIB2& c, Args a, PictureLimits) { return Gradation(c, a); }},
        // Type 7 removes the watermark, which the clip reports as 0 without failing.
        {K::Watermark, "watermark", "透かし", true, {{"TYPE", 0, 7, -32769, 32766}},
         [](CClipDIB2& c, Args a, PictureLimits) { return c.SetPattern(a[0]) == 1 || a[0] == kNoWatermark ? 1 : 0; }},
        {K::Scale, "scale", "変形", false, {{"X", 1, 100}, {"Y", 1, 100}},
         [](CClipDIB2& c, Args a, PictureLimits) { return ScaleShown(c, a[0], a[1]); }},
    };
    return descriptors;
}

const PictureEditDescriptor* FindPictureEdit(PictureEditKind kind)
{
    for (const PictureEditDescriptor& descriptor : PictureEditDescriptors())
        if (descriptor.kind == kind)
            return &descriptor;
    return nullptr;
}

const PictureEditDescriptor* FindPictureEdit(std::string_view name)
{
    for (const PictureEditDescriptor& descriptor : PictureEditDescriptors())
        if (name == descriptor.name)
            return &descriptor;
    return nullptr;
}

bool IsValidPictureEdit(const PictureEdit& edit)
{
    const PictureEditDescriptor* descriptor = FindPictureEdit(edit.kind);
    if (!descriptor || descriptor->arguments.size() != edit.arguments.size())
        return false;
    for (size_t i = 0; i < edit.arguments.size(); ++i) {
        const PictureEditArgument& range = descriptor->arguments[i];
        if (edit.arguments[i] < range.recordLow || edit.arguments[i] > range.recordHigh)
            return false;
    }
    return true;
}

int ApplyPictureEdit(CClipDIB2& clip, const PictureEdit& edit, PictureLimits limits)
{
    const PictureEditDescriptor* descriptor = FindPictureEdit(edit.kind);
    if (!descriptor || descriptor->arguments.size() != edit.arguments.size())
        return 0;
    return descriptor->apply(clip, edit.arguments, limits);
}

bool IsSelfInverse(PictureEditKind kind)
{
    return kind == PictureEditKind::Mirror || kind == PictureEditKind::Flip || kind == PictureEditKind::Invert;
}
