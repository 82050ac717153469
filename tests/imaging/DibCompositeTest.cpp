/*
 * Checks how a clip is drawn onto a canvas: scaling into a rectangle, cutting at the canvas edges,
 * hiding by mask and pattern, and mapping colours onto an 8-bit canvas. Every source pixel is a
 * different letter, so a failed comparison shows which pixel landed where. Composite draws the
 * clip on a fresh 6 x 6 canvas and CanvasGrid turns the outcome back into text, top line first.
 * DIB rows count from the bottom, so the helpers flip the vertical index whenever they pass
 * between text and pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PictureOpsFixture.h"
#include "imaging/DibComposite.h"
#include "imaging/DibPalette.h"
#include "imaging/DibWatermark.h"

namespace {
using Grid = std::vector<std::string>;

// Picture pixels are letters: colour (letter, 0, 0). The canvas starts as '*'.
const Grid kLetters{"abcd", "efgh", "ijkl", "mnop"};
// Green and blue are not zero here, so an untouched pixel can't be mistaken for a letter colour,
// whatever the letter.
const Rgb kStar{1, 2, 3};

Rgb LetterColour(char c)
{
    // The cast to unsigned char matters where char is signed: the palette table passes codes 128
    // to 255, which turn negative and must come back as the same number.
    return {static_cast<unsigned char>(c), 0, 0};
}

char LetterAt(const Grid& grid, int x, int row)
{
    // Row 0 is the bottom line, the last string: in a grid of four, row 0 reads string 3 and row 3
    // reads string 0.
    return grid[grid.size() - 1 - static_cast<size_t>(row)][static_cast<size_t>(x)];
}

DibBlock LetterPicture()
{
    return MakeTrueColour(4, 4, [](int x, int row) { return LetterColour(LetterAt(kLetters, x, row)); });
}

// The same letters as indices into a table whose entry i is letter colour i.
DibBlock LetterPalettePicture()
{
    // A full table of 256 lets a letter's own code serve as its index: 'a' is 97 and entry 97 is
    // colour (97, 0, 0). Both picture forms therefore show the same colours, and one expected grid
    // fits both.
    std::vector<Rgb> table;
    for (int i = 0; i < 256; ++i)
        table.push_back(LetterColour(static_cast<char>(i)));
    return MakePalette(4, 4, table, [](int x, int row) { return static_cast<uint8_t>(LetterAt(kLetters, x, row)); });
}

Grid CanvasGrid(const DibBlock& canvas)
{
    const int w = DibGetWidth(canvas.Data());
    const int h = DibGetHeight(canvas.Data());
    Grid grid;
    for (int y = 0; y < h; ++y) {
        std::string line;
        for (int x = 0; x < w; ++x) {
            const Rgb c = ColourAt(canvas, x, h - 1 - y);
            // A '?' marks a colour that is neither background nor letter, so blended or wrongly
            // ordered channels show up in the grid instead of passing as a letter.
            line += c == kStar ? '*' : (c.g == 0 && c.b == 0) ? static_cast<char>(c.r) : '?';
        }
        grid.push_back(line);
    }
    return grid;
}

Grid Composite(const DibBlock& picture, const DibBlock& mask, const DibBlock* pattern, RECT rect)
{
    // The canvas is new for each call, so nothing drawn by one case can show through in the next.
    DibBlock canvas = MakeSolid(6, 6, kStar);
    CompositeClip clip;
    clip.picture = &picture;
    clip.mask = &mask;
    clip.pattern = pattern;
    clip.rect = rect;
    // An EXPECT, not an ASSERT: a wrong return value is recorded and the grid is still returned,
    // so the caller's comparison also reports what was drawn. The canvas is true colour, and an
    // empty palette is enough for it.
    EXPECT_EQ(DibCompositeClip(canvas, clip, CPalette{}), 1);
    return CanvasGrid(canvas);
}

const Grid kShowAll{"####", "####", "####", "####"};
}  // namespace

TEST(DibCompositeClip, ScalesIntoTheRectangleAsTheScreenDoesAndCutsAtTheEdges)
{
    struct Case {
        const char* name;
        RECT rect;
        Grid want;
    };
    const Case cases[] = {
        {"natural size", {1, 1, 5, 5}, {"******", "*abcd*", "*efgh*", "*ijkl*", "*mnop*", "******"}},
        {"shown at 50 %: every other column and line from the top left",
         {1, 1, 3, 3},
         {"******", "*ac***", "*ik***", "******", "******", "******"}},
        {"shown 3 x 2: column x takes floor(4x / 3)",
         {0, 0, 3, 2},
         {"abc***", "ijk***", "******", "******", "******", "******"}},
        {"past the left and top edges", {-1, -2, 3, 2}, {"jkl***", "nop***", "******", "******", "******", "******"}},
        {"past the right and bottom edges", {4, 4, 8, 8}, {"******", "******", "******", "******", "****ab", "****ef"}},
        {"rectangle larger than the picture",
         {0, 0, 6, 6},
         {"aabccd", "aabccd", "eefggh", "iijkkl", "iijkkl", "mmnoop"}},
        {"wholly right and below", {6, 6, 10, 10}, Grid(6, "******")},
        {"wholly left and above", {-4, -4, 0, 0}, Grid(6, "******")},
        {"empty rectangle", {3, 3, 3, 3}, Grid(6, "******")},
    };
    const DibBlock picture = LetterPicture();
    const DibBlock palettePicture = LetterPalettePicture();
    const DibBlock mask = MaskFromGrid(kShowAll);
    for (const auto& c : cases) {
        EXPECT_EQ(Composite(picture, mask, nullptr, c.rect), c.want) << c.name;
        EXPECT_EQ(Composite(palettePicture, mask, nullptr, c.rect), c.want) << c.name << ", palette picture";
    }
}

TEST(DibCompositeClip, CopiesOnlyWhereMaskAndPatternShow)
{
    const DibBlock picture = LetterPicture();
    // The holes lie at f, g and p, away from any symmetry, so a mask read upside down or mirrored
    // would hide other letters.
    const DibBlock mask = MaskFromGrid({"####", "#..#", "####", "###."});
    EXPECT_EQ(Composite(picture, mask, nullptr, {0, 0, 4, 4}),
              (Grid{"abcd**", "e**h**", "ijkl**", "mno***", "******", "******"}));
    // Shown smaller, the mask is picked with the same columns and lines as the picture.
    EXPECT_EQ(Composite(picture, mask, nullptr, {0, 0, 3, 3}),
              (Grid{"abc***", "e*****", "ijk***", "******", "******", "******"}));

    // Type 3 is a checkerboard whose bottom row starts shown; rows are matched from the bottom.
    const DibBlock pattern = DibWatermarkPattern(picture, 3);
    EXPECT_EQ(Composite(picture, mask, &pattern, {0, 0, 4, 4}),
              (Grid{"*b*d**", "e*****", "*j*l**", "m*o***", "******", "******"}));
    // Cut on the left: pattern columns follow the picture, not the canvas.
    EXPECT_EQ(Composite(picture, MaskFromGrid(kShowAll), &pattern, {-1, 0, 3, 4}),
              (Grid{"b*d***", "*g****", "j*l***", "*o****", "******", "******"}));
}

TEST(DibCompositeClip, MapsPaletteColoursOntoAnEightBitCanvas)
{
    // Canvas entry j has colour (255 - j, 0, 0): letter c lands as index 255 - c.
    PaletteEntries entries{};
    // The reversed table keeps index and colour apart: copying the picture's index unchanged would
    // store 105 for 'i', while matching by colour must store 255 - 105 = 150.
    for (int j = 0; j < 256; ++j)
        entries[static_cast<size_t>(j)] = {static_cast<uint8_t>(255 - j), 0, 0, 0};
    CPalette canvasPalette;
    canvasPalette.CreatePalette(entries.data(), 256);
    DibBlock canvas = DibNew8FromEntries(3, 2, entries);

    const DibBlock picture = LetterPalettePicture();
    const DibBlock mask = MaskFromGrid(kShowAll);
    // The rectangle is 4 x 4 and starts two lines above the canvas, so the upper half of the
    // picture is cut off; on the right only two of its four columns fit.
    CompositeClip clip{&picture, &mask, nullptr, nullptr, {1, -2, 5, 2}};
    ASSERT_EQ(DibCompositeClip(canvas, clip, canvasPalette), 1);
    // Canvas lines 0 and 1 take picture rows 1 ("ijkl") and 0 ("mnop"), columns 0 and 1.
    EXPECT_EQ(*FixturePixel(canvas, 0, 1), 0);
    EXPECT_EQ(*FixturePixel(canvas, 1, 1), 255 - 'i');
    EXPECT_EQ(*FixturePixel(canvas, 2, 1), 255 - 'j');
    EXPECT_EQ(*FixturePixel(canvas, 1, 0), 255 - 'm');
    EXPECT_EQ(*FixturePixel(canvas, 2, 0), 255 - 'n');

    // A true-colour picture is not copied onto an 8-bit canvas.
    const DibBlock before = DibDuplicate(canvas);
    const DibBlock trueColour = LetterPicture();
    clip.picture = &trueColour;
    ASSERT_EQ(DibCompositeClip(canvas, clip, canvasPalette), 1);
    EXPECT_EQ(0, std::memcmp(before.Data(), canvas.Data(), canvas.Size()));
}

TEST(DibCompositeClip, SurvivesTinyAndUnusableBlocks)
{
    // On a 1 x 1 canvas a 4 x 4 rectangle leaves one visible pixel, the picture's top left.
    DibBlock dot = MakeSolid(1, 1, kStar);
    const DibBlock picture = LetterPicture();
    const DibBlock mask = MaskFromGrid(kShowAll);
    CompositeClip clip{&picture, &mask, nullptr, nullptr, {0, 0, 4, 4}};
    ASSERT_EQ(DibCompositeClip(dot, clip, CPalette{}), 1);
    EXPECT_EQ(CanvasGrid(dot), Grid{"a"});

    // A mask smaller than the picture limits what is read.
    const DibBlock smallMask = MaskFromGrid({"##", "##"});
    EXPECT_EQ(Composite(picture, smallMask, nullptr, {0, 0, 4, 4}),
              (Grid{"******", "******", "ij****", "mn****", "******", "******"}));

    DibBlock nothing;
    EXPECT_EQ(DibCompositeClip(nothing, clip, CPalette{}), 0);
    // A clip left at its defaults returns 1 and is simply not drawn, whereas the canvas without a
    // block above returns 0.
    CompositeClip empty;
    DibBlock canvas = MakeSolid(2, 2, kStar);
    EXPECT_EQ(DibCompositeClip(canvas, empty, CPalette{}), 1);
}
