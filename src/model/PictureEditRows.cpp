// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
// The rows of the picture operations, in Edit-menu order (the original sixteen first). A
// new operation is one row here, its pixel routine and, only if one value on a scroll bar does
// not do, a dialog of the editor's own.
#include <optional>

#include "imaging/DibAutoLevels.h"
#include "imaging/DibSaturation.h"
#include "imaging/DibWatermark.h"
#include "model/CClipDIB2.h"
#include "model/FramePatterns.h"
#include "model/PictureEdit.h"
#include "model/ToolCommands.h"

namespace {

using Args = std::span<const int>;
using K = PictureEditKind;
using F = OperationFlow;

// The rotate tool always turns at natural size.
constexpr int kRotateAtNaturalSize = 100;

// Shared by the brightness and contrast rows, which each copy it. The record range is left out and
// so follows low and high: a stored value passes from 0 to 200, the same as in the dialog.
// Changing it here changes both operations.
const PictureEditArgument kPercent{.name = "P", .low = 0, .high = 200, .initial = 100};

// Percentages of the bitmap that make the present display size X % and Y % of what it is.
ClipResult ScaleShown(CClipDIB2& clip, int percentX, int percentY)
{
    // The percentages apply to the size shown now, so repeated scalings multiply. A bitmap 400
    // wide that is shown 200 wide and scaled to 50 % gets 25 % of the bitmap, which is half of
    // what was shown, and not 50 %.
    const RECT& shown = clip.ImageRect();
    // An empty clip counts as one pixel each way, which keeps the divisions below from dividing by
    // zero.
    const int width = clip.Width() > 0 ? clip.Width() : 1;
    const int height = clip.Height() > 0 ? clip.Height() : 1;
    // Multiplying before dividing matters in whole numbers: 200 * 50 / 400 is 25, while 50 / 400
    // would already be 0. The remainder is dropped, so a width of 100 shown from a bitmap of 300
    // and scaled to 50 % gives 16, not 16.67. The two axes are worked out apart, so X and Y may
    // differ and change the proportions.
    return clip.SetScale((shown.right - shown.left) * percentX / width, (shown.bottom - shown.top) * percentY / height);
}

// The stored edge number becomes an edge here; an edge no card can have is refused like a bad rate.
ClipResult Trapezoid(CClipDIB2& clip, Args a)
{
    // The row lists RATE before EDGE, so the edge is a[1] and the rate a[0]; the order here must
    // follow the row's.
    const std::optional<TrapezoidEdge> edge = TrapezoidEdgeFromNumber(a[1]);
    // A refused edge returns before any method of the clip is called, so the picture stays as it
    // was. The rate is passed on as it came.
    return edge ? clip.Trapezoid(a[0], *edge) : ClipProblem::ArgumentRefused;
}

// Direction and shape numbers become enumerators here and are refused when no card can have them;
// a channel changes only when its flag is 1.
ClipResult Gradation(CClipDIB2& clip, Args a)
{
    // The indexes follow the row's argument order: DIR, DIST, MAX, MIN, PITCH, then the flags R, G
    // and B. Moving an argument in the row without moving its index here would hand the clip the
    // wrong number, and the compiler would not notice, since they are all ints.
    const std::optional<GradationDirection> direction = GradationDirectionFromNumber(a[0]);
    const std::optional<GradationShape> shape = GradationShapeFromNumber(a[1]);
    if (!direction || !shape)
        return ClipProblem::ArgumentRefused;
    // The row's starting arguments 0, 0, 150, 50, 1, 1, 1, 1 arrive as the first direction and
    // shape numbers, maximum 150, minimum 50, pitch 1 and three channels switched on. With the
    // last three as 1, 0, 1 only red and blue change.
    return clip.Gradation(*direction, *shape, a[2], a[3], a[4], {a[5] == 1, a[6] == 1, a[7] == 1});
}

// The tools that take a copy after their dialog name their operation in the caption; the others
// share one caption, and the RGB shift never asks (shifting again brings the colours round).
constexpr const char* kConfirm = "確認";

// The range in words is text only and limits nothing: the limits are those of kPercent, so a
// change there has to be written here and in the contrast dialog by hand. The unit starts with a
// space to stand clear of the number before it.
const ValueDialogText kBrightnessDialog{"明るさの設定", "明るさ", "(0から200%)", " %"};
const ValueDialogText kContrastDialog{"コントラストの設定", "コントラスト", "(0から200%)", " %"};
// Unlike the two above, the range runs both ways from 0, the row's starting value; the text must
// agree with the low and high written in the saturation row.
const ValueDialogText kSaturationDialog{"彩度の設定", "彩度", "(-100から100%)", " %"};

// A dark stick runs up from the bottom left to a light tip, with yellow sparks around it. The
// array's type lets no more than 15 rows compile, but fewer would leave null pointers at the end,
// and the length of each string is not checked by the compiler, so keep 15 rows of 16 characters.
// A letter used in the rows needs its entry in the legend.
const ToolIcon kAutoLevelsIcon{
    {".............Y..", ".........Y...Y..", "...........YYYYY", ".............Y..", ".........WW..Y..",
     "........WW.....Y", ".......KK.......", "......KK........", ".....KK.........", "....KK..........",
     "...KK...........", "..KK............", ".KK.............", "KK..............", "K..............."},
    {{'Y', 230, 180, 0}, {'W', 250, 250, 250}, {'K', 40, 40, 40}}};

// Three bands of red, green and blue inside a black border, each going from grey on the left
// through a dull shade to the full colour on the right. The keys differ by case: 'g' is the grey
// and 'G' the green, so the letters cannot be changed to one case. The green band is five rows
// high and the others four, which with the two border rows makes 15.
const ToolIcon kSaturationIcon{
    {"KKKKKKKKKKKKKKKK", "KggggmmmmmRRRRRK", "KggggmmmmmRRRRRK", "KggggmmmmmRRRRRK", "KggggmmmmmRRRRRK",
     "KggggnnnnnGGGGGK", "KggggnnnnnGGGGGK", "KggggnnnnnGGGGGK", "KggggnnnnnGGGGGK", "KggggnnnnnGGGGGK",
     "KggggcccccBBBBBK", "KggggcccccBBBBBK", "KggggcccccBBBBBK", "KggggcccccBBBBBK", "KKKKKKKKKKKKKKKK"},
    {{'K', 0, 0, 0},
     {'g', 150, 150, 150},
     {'m', 190, 120, 120},
     {'R', 230, 20, 20},
     {'n', 120, 180, 120},
     {'G', 20, 190, 20},
     {'c', 120, 120, 190},
     {'B', 20, 40, 230}}};

// The frame's shapes by the batch tool's words, in the order of their numbers.
constexpr const char* kFrameShapeWords[] = {"circle", "ellipse", "rounded", "heart", "cloud", "fan",
                                            "flower", "stamp", "polaroid", "border", nullptr};

// The trim's rectangle in source pixels: left, top, right, bottom (right and bottom outside).
ClipResult Crop(CClipDIB2& clip, Args a) { return clip.Crop({a[0], a[1], a[2], a[3]}); }

// Reads all seven arguments, though an edit may be given with the shape alone.
// CompletedPictureEdit has to fill in the rest beforehand, since ApplyPictureEdit refuses a count
// other than the row's seven and does not fill any in.
ClipResult Frame(CClipDIB2& clip, Args a)
{
    // The shape number is turned into an enumerator before anything is asked of the clip, so a
    // number without a shape leaves the picture untouched.
    const std::optional<FrameShape> shape = FrameShapeFromNumber(a[0]);
    if (!shape)
        return ClipProblem::ArgumentRefused;
    // The order is shape, width, feather, red, green, blue, with the pattern passed apart as the
    // second parameter. The casts are needed because braces do not allow an int to be narrowed
    // silently. They keep the value only within the row's 0 to 255: 256 would become 0, so the
    // range has to be checked with IsValidPictureEdit before the edit gets here.
    return clip.Frame({*shape, a[1], a[2], static_cast<uint8_t>(a[3]), static_cast<uint8_t>(a[4]),
                       static_cast<uint8_t>(a[5])},
                      a[6]);
}

// The frame's red; green and blue are written out in the row with the same numbers under their own
// names, so the starting colour is white. It must stay optional: CompletedPictureEdit fills in
// missing arguments only when every one of them is optional, and a required one here would stop
// frames kept with a shape alone from being completed.
const PictureEditArgument kColourChannel{.name = "R", .low = 0, .high = 255, .initial = 255, .optional = true};
// Upper limit of each trim edge. The ranges hold each edge by itself and say nothing of left
// against right: 50 and 10 are both in range. Right and bottom start at 1 because they lie outside
// the rectangle, so the starting 0, 0, 1, 1 is one pixel and not an empty area.
constexpr int kMostPixels = 65535;
// A handle may make a picture as large as the card's area, and a turned picture's box larger.
constexpr int kMostShownUnits = 4096;

// Two crossed corner angles in one dark colour, the usual sign for trimming.
const ToolIcon kCropIcon{
    {"...K............", "...K............", "...K............", "KKKKKKKKKKKK....", "...K.......K....",
     "...K.......K....", "...K.......K....", "...K.......K....", "...K.......K....", "...K.......K....",
     "...K.......K....", "...KKKKKKKKKKKKK", "...........K....", "...........K....", "...........K...."},
    {{'K', 40, 40, 40}}};

// A heart in one colour; the empty rows above and below are part of the 15 and centre it.
const ToolIcon kFrameIcon{
    {"................", "...RRR....RRR...", "..RRRRR..RRRRR..", ".RRRRRRRRRRRRRR.", ".RRRRRRRRRRRRRR.",
     ".RRRRRRRRRRRRRR.", ".RRRRRRRRRRRRRR.", "..RRRRRRRRRRRR..", "...RRRRRRRRRR...", "....RRRRRRRR....",
     ".....RRRRRR.....", "......RRRR......", ".......RR.......", "................", "................"},
    {{'R', 220, 40, 80}}};

}  // namespace

// The table is built on the first call and lives until the program ends, so the pointers and
// references the lookups give out stay good as long as nobody changes the vector, which is const.
// The order of the rows is the menu's and is free of the stored codes: Trapezoid, code 15, stands
// between Flip, 4, and Grayscale, 5.
const std::vector<PictureEditDescriptor>& PictureEditDescriptors()
{
    // Fields must be named in the order the descriptor declares them, or the row does not compile.
    // Those left out take their defaults, so a row without place is appended and one without
    // offeredAsTool is a tool. The apply functions must not capture anything, because they are
    // kept as plain function pointers; whatever an operation needs comes in through its arguments
    // and the limits. Mirror, flip and invert alone set undoesItself, which tells undo to keep no
    // pixels, so set it only where running the operation twice restores the picture exactly.
    static const std::vector<PictureEditDescriptor> rows = {
        {.kind = K::Scale, .name = "scale", .title = "変形", .mode = TOOL_SCALE, .commandId = ID_TOOL_SCALE,
         .menuText = "画像 変形...", .prompt = "画像を変形（領域内でクリックﾞ）\n画像 変形", .cursor = IDC_SCALE,
         .framesEveryItem = false, .flow = F::AskThenBackUp, .confirmCaption = "変形確認", .undoesItself = false,
         .offeredInBatch = false,
         // The dialog offers 20 to 100 %; the clip accepts down to 1 %, which a card's records may hold.
         .arguments = {{.name = "X", .low = 20, .high = 100, .initial = 100, .recordLow = 1},
                       {.name = "Y", .low = 20, .high = 100, .initial = 100, .recordLow = 1}},
         .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args a, PictureLimits) { return ScaleShown(c, a[0], a[1]); }},
        {.kind = K::Rotate, .name = "rotate", .title = "回転", .mode = TOOL_ROTATE, .commandId = ID_TOOL_ROTATE,
         .menuText = "画像 回転...", .prompt = "画像を回転.（領域内でクリックﾞ）\n画像 回転.", .cursor = IDC_ROTATE,
         .framesEveryItem = false, .flow = F::AskThenBackUp, .confirmCaption = "回転確認", .undoesItself = false,
         .offeredInBatch = true,
         .arguments = {{.name = "ANGLE", .low = -180, .high = 180, .initial = 0, .recordLow = -65535,
                        .recordHigh = 65535},
                       {.name = "FILL", .low = 0, .high = 1, .initial = 1}},
         .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args a, PictureLimits limits) {
             // The one row that uses the limits: a turned picture needs a larger box, and the
             // card's area bounds it. FILL counts as on only when it is exactly 1. The angle may
             // lie far outside the dialog's -180 to 180, as with two stored turns of 180 added up
             // to 360, and goes to the clip unreduced.
             return c.Rotate(kRotateAtNaturalSize, a[0], a[1] == 1, limits.width, limits.height);
         }},
        {.kind = K::Mirror, .name = "mirror", .title = "左右反転", .mode = TOOL_MIRROR, .commandId = ID_TOOL_MIRROR,
         .menuText = "画像 左右反転", .prompt = "指定した画像を左右反転します\n画像左右反転", .cursor = IDC_MIRROR,
         .framesEveryItem = false, .flow = F::AtOnce, .confirmCaption = nullptr, .undoesItself = true,
         .offeredInBatch = true, .arguments = {}, .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args, PictureLimits) { return c.MirrorLeftRight(); }},
        {.kind = K::Flip, .name = "flip", .title = "上下反転", .mode = TOOL_FLIP, .commandId = ID_TOOL_FLIP,
         .menuText = "画像 上下反転", .prompt = "指定した画像を上下反転します\n画像上下反転", .cursor = IDC_FLIP,
         .framesEveryItem = false, .flow = F::AtOnce, .confirmCaption = nullptr, .undoesItself = true,
         .offeredInBatch = true, .arguments = {}, .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args, PictureLimits) { return c.FlipUpDown(); }},
        {.kind = K::Trapezoid, .name = "trapezoid", .title = "台形変換", .mode = TOOL_TRAPEZOID,
         .commandId = ID_TOOL_TRAPEZOID, .menuText = "台形変換...", .prompt = "画像を台形変換します\n画像台形変換",
         .cursor = IDC_TRAPEZOID, .framesEveryItem = true, .flow = F::BackUpThenAsk, .confirmCaption = kConfirm,
         .undoesItself = false, .offeredInBatch = true,
         .arguments = {{.name = "RATE", .low = 1, .high = 99, .initial = 50},
                       {.name = "EDGE", .low = 1, .high = 4, .initial = 1}},
         .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args a, PictureLimits) { return Trapezoid(c, a); }},
        {.kind = K::Grayscale, .name = "grayscale", .title = "グレースケール", .mode = TOOL_GRAYSCALE,
         .commandId = ID_TOOL_GRAYSCALE, .menuText = "画像 グレースケール化",
         .prompt = "画像をグレースケール化（領域内でクリックﾞ）\n画像 グレースケール化", .cursor = IDC_COLOUR,
         .framesEveryItem = false, .flow = F::AskThenBackUp, .confirmCaption = "グレースケール確認",
         .undoesItself = false, .offeredInBatch = true, .arguments = {}, .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args, PictureLimits) { return c.ToGrayscale(); }},
        {.kind = K::Watermark, .name = "watermark", .title = "透かし", .mode = TOOL_WATERMARK,
         .commandId = ID_TOOL_WATERMARK, .menuText = "画像 透かし", .prompt = "画像を透かし処理\n画像を透かし",
         .cursor = IDC_WATERMARK, .framesEveryItem = false, .flow = F::AskThenBackUp,
         .confirmCaption = "透明処理確認", .undoesItself = false, .offeredInBatch = true,
         .arguments = {{.name = "TYPE", .low = 0, .high = 7, .initial = 0, .recordLow = -32769, .recordHigh = 32766}},
         .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args a, PictureLimits) { return c.SetPattern(a[0]); }},
        {.kind = K::Brightness, .name = "brightness", .title = "明るさ変換", .mode = TOOL_BRIGHTNESS,
         .commandId = ID_TOOL_BRIGHTNESS, .menuText = "画像 明るさ変換",
         .prompt = "画像の明度変換（領域内でクリックﾞ）\n画像 明度変換", .cursor = IDC_COLOUR,
         .framesEveryItem = false, .flow = F::BackUpThenAsk, .confirmCaption = kConfirm, .undoesItself = false,
         .offeredInBatch = true, .arguments = {kPercent}, .valueDialog = &kBrightnessDialog, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args a, PictureLimits) { return c.Brightness(a[0]); }},
        {.kind = K::Contrast, .name = "contrast", .title = "コントラスト変換", .mode = TOOL_CONTRAST,
         .commandId = ID_TOOL_CONTRAST, .menuText = "画像 コントラスト変換",
         .prompt = "画像のコントラスト変換（領域内でクリックﾞ）\n画像 コントラスト変換", .cursor = IDC_COLOUR,
         .framesEveryItem = false, .flow = F::BackUpThenAsk, .confirmCaption = kConfirm, .undoesItself = false,
         .offeredInBatch = true, .arguments = {kPercent}, .valueDialog = &kContrastDialog, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args a, PictureLimits) { return c.Contrast(a[0]); }},
        {.kind = K::Invert, .name = "invert", .title = "色反転", .mode = TOOL_INVERT, .commandId = ID_TOOL_INVERT,
         .menuText = "画像 色反転", .prompt = "画像の色反転（領域内でクリックﾞ）\n画像 色反転", .cursor = IDC_COLOUR,
         .framesEveryItem = false, .flow = F::AtOnce, .confirmCaption = nullptr, .undoesItself = true,
         .offeredInBatch = true, .arguments = {}, .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args, PictureLimits) { return c.Invert(); }},
        // The hue dialog shows the colours along its bar: a dialog of the editor's own.
        {.kind = K::Colorize, .name = "colorize", .title = "カラーライズ", .mode = TOOL_COLORIZE,
         .commandId = ID_TOOL_COLORIZE, .menuText = "画像 カラーライズ",
         .prompt = "画像のカラーライズ（領域内でクリックﾞ）\n画像 カラーライズ", .cursor = IDC_COLOUR,
         .framesEveryItem = false, .flow = F::BackUpThenAsk, .confirmCaption = kConfirm, .undoesItself = false,
         .offeredInBatch = true, .arguments = {{.name = "H", .low = 0, .high = 255, .initial = 0}},
         .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args a, PictureLimits) { return c.Colorize(a[0]); }},
        {.kind = K::Sepia, .name = "sepia", .title = "セピア化", .mode = TOOL_SEPIA, .commandId = ID_TOOL_SEPIA,
         .menuText = "画像　セピア化", .prompt = "画像のセピア化（領域内でクリックﾞ）\n画像 セピア化",
         .cursor = IDC_COLOUR, .framesEveryItem = true, .flow = F::BackUpThenAsk, .confirmCaption = kConfirm,
         .undoesItself = false, .offeredInBatch = true, .arguments = {}, .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args, PictureLimits) { return c.Sepia(); }},
        {.kind = K::Gold, .name = "gold", .title = "ゴールド化", .mode = TOOL_GOLD, .commandId = ID_TOOL_GOLD,
         .menuText = "画像　ゴールド化", .prompt = "画像のゴールド化（領域内でクリックﾞ）\n画像 ゴールド化",
         .cursor = IDC_COLOUR, .framesEveryItem = true, .flow = F::BackUpThenAsk, .confirmCaption = kConfirm,
         .undoesItself = false, .offeredInBatch = true, .arguments = {}, .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args, PictureLimits) { return c.Gold(); }},
        {.kind = K::Copper, .name = "copper", .title = "銅化", .mode = TOOL_COPPER, .commandId = ID_TOOL_COPPER,
         .menuText = "画像　銅化", .prompt = "画像の銅化（領域内でクリックﾞ）\n画像 銅化", .cursor = IDC_COLOUR,
         .framesEveryItem = true, .flow = F::BackUpThenAsk, .confirmCaption = kConfirm, .undoesItself = false,
         .offeredInBatch = true, .arguments = {}, .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args, PictureLimits) { return c.Copper(); }},
        {.kind = K::RgbShift, .name = "rgbshift", .title = "RGB色のシフト", .mode = TOOL_RGB_SHIFT,
         .commandId = ID_TOOL_RGB_SHIFT, .menuText = "RGB色のシフト", .prompt = "RGB色をシフトします\nRGB色のシフト",
         .cursor = IDC_RGB_SHIFT, .framesEveryItem = true, .flow = F::BackUpThenAsk, .confirmCaption = nullptr,
         .undoesItself = false, .offeredInBatch = true, .arguments = {}, .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args, PictureLimits) { return c.RgbShift(); }},
        {.kind = K::Gradation, .name = "gradation", .title = "グラデーション", .mode = TOOL_GRADATION,
         .commandId = ID_TOOL_GRADATION, .menuText = "グラデｲエーション",
         .prompt = "グラデｲエーション処理\nグラデｲエーション", .cursor = IDC_GRADATION, .framesEveryItem = true,
         .flow = F::BackUpThenAsk, .confirmCaption = kConfirm, .undoesItself = false, .offeredInBatch = true,
         .arguments = {{.name = "DIR", .low = 0, .high = 3, .initial = 0},
                       {.name = "DIST", .low = 0, .high = 3, .initial = 0},
                       {.name = "MAX", .low = 0, .high = 200, .initial = 150},
                       {.name = "MIN", .low = 0, .high = 200, .initial = 50},
                       {.name = "PITCH", .low = 1, .high = 20, .initial = 1},
                       {.name = "R", .low = 0, .high = 1, .initial = 1},
                       {.name = "G", .low = 0, .high = 1, .initial = 1},
                       {.name = "B", .low = 0, .high = 1, .initial = 1}},
         .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args a, PictureLimits) { return Gradation(c, a); }},
        {.kind = PictureEditKind{17}, .name = "autolevels", .title = "自動補正",
         .mode = ToolMode{kFirstAddedToolMode}, .commandId = kFirstAddedToolCommand, .menuText = "画像 自動補正",
         .prompt = "画像の明るさと色を自動補正（領域内でクリック）\n画像 自動補正", .cursor = IDC_COLOUR,
         .framesEveryItem = false, .flow = F::BackUpThenAsk, .confirmCaption = kConfirm, .undoesItself = false,
         .offeredInBatch = true, .arguments = {}, .valueDialog = nullptr, .icon = &kAutoLevelsIcon,
         .apply = [](CClipDIB2& c, Args, PictureLimits) { return c.Recolour(DibAutoLevels); }},
        {.kind = PictureEditKind{18}, .name = "saturation", .title = "彩度",
         .mode = ToolMode{kFirstAddedToolMode + 1}, .commandId = kFirstAddedToolCommand + 1, .menuText = "画像 彩度...",
         .prompt = "画像の彩度を変更（領域内でクリック）\n画像 彩度", .cursor = IDC_COLOUR,
         .framesEveryItem = false, .flow = F::BackUpThenAsk, .confirmCaption = kConfirm, .undoesItself = false,
         .offeredInBatch = true, .arguments = {{.name = "P", .low = -100, .high = 100, .initial = 0}},
         .valueDialog = &kSaturationDialog, .icon = &kSaturationIcon,
         .apply = [](CClipDIB2& c, Args a,
                     PictureLimits) { return c.Recolour([p = a[0]](const DibBlock& b) { return DibSaturation(b, p); }); }},
        // The trim: asked in its own dialog over the whole photo; replayed before every other edit,
        // so it stays in source pixels, and a new trim replaces the old one.
        {.kind = K::Crop, .name = "crop", .title = "トリミング", .mode = ToolMode{kFirstAddedToolMode + 2},
         .commandId = kFirstAddedToolCommand + 2, .menuText = "トリミング...",
         .prompt = "画像の一部を切り取って使います（領域内でクリック）\nトリミング", .cursor = IDC_SCALE,
         .framesEveryItem = false, .flow = F::AskThenBackUp, .confirmCaption = nullptr, .undoesItself = false,
         .offeredInBatch = true,
         .arguments = {{.name = "LEFT", .low = 0, .high = kMostPixels, .initial = 0},
                       {.name = "TOP", .low = 0, .high = kMostPixels, .initial = 0},
                       {.name = "RIGHT", .low = 1, .high = kMostPixels, .initial = 1},
                       {.name = "BOTTOM", .low = 1, .high = kMostPixels, .initial = 1}},
         .valueDialog = nullptr, .icon = &kCropIcon,
         .apply = [](CClipDIB2& c, Args a, PictureLimits) { return Crop(c, a); },
         .place = EditPlace::FirstReplacing},
        // The frame: a new one replaces the old one.
        {.kind = K::Frame, .name = "frame", .title = "フレーム", .mode = ToolMode{kFirstAddedToolMode + 3},
         .commandId = kFirstAddedToolCommand + 3, .menuText = "フレーム...",
         .prompt = "画像を形で切り抜き、縁を付けます（領域内でクリック）\nフレーム", .cursor = IDC_COLOUR,
         .framesEveryItem = false, .flow = F::AskThenBackUp, .confirmCaption = nullptr, .undoesItself = false,
         .offeredInBatch = true,
         .arguments = {{.name = "SHAPE", .low = 0, .high = kFrameShapeCount - 1, .initial = 0,
                        .words = kFrameShapeWords},
                       {.name = "WIDTH", .low = 0, .high = 25, .initial = 0, .optional = true},
                       {.name = "FEATHER", .low = 0, .high = 25, .initial = 0, .optional = true},
                       kColourChannel, {.name = "G", .low = 0, .high = 255, .initial = 255, .optional = true},
                       {.name = "B", .low = 0, .high = 255, .initial = 255, .optional = true},
                       // The border's 和柄 (0: the colour above); frames kept before it read as 0.
                       {.name = "PATTERN", .low = kNoFramePattern, .high = kMostFramePatterns,
                        .initial = kNoFramePattern, .optional = true}},
         .valueDialog = nullptr, .icon = &kFrameIcon,
         .apply = [](CClipDIB2& c, Args a, PictureLimits) { return Frame(c, a); },
         .place = EditPlace::LastReplacing},
        // The size a handle's drag gave: no tool of its own.
        {.kind = K::ShownSize, .name = "size", .title = "拡大・縮小", .mode = TOOL_MOVE, .commandId = 0,
         .menuText = "", .prompt = "", .cursor = 0, .framesEveryItem = false, .flow = F::AtOnce,
         .confirmCaption = nullptr, .undoesItself = false, .offeredInBatch = false,
         .arguments = {{.name = "W", .low = 1, .high = kMostShownUnits, .initial = 100},
                       {.name = "H", .low = 1, .high = kMostShownUnits, .initial = 100}},
         .valueDialog = nullptr, .icon = nullptr,
         .apply = [](CClipDIB2& c, Args a, PictureLimits) { return c.SetShownSize(a[0], a[1]); },
         .offeredAsTool = false},
    };
    return rows;
}
