// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
// The built-in templates. Vertical card area 282 x 410, horizontal 410 x 282; the sender's three
// lines take the bottom 50 units. Year words are fields: {和暦} 令和九年, {西暦} 2027年,
// {西暦数字} 2027, {西暦漢数字} 二〇二七年, {干支年} 未年, {干支} 未, {前年和暦} the year before.
#include "design/CardTemplates.h"

#include <array>

namespace {

using enum TemplateFace;
using K = StampKind;

// Text colours as 0xRRGGBB. kGrey colours every line of the two mourning cards and is used nowhere
// else, so changing it touches only those.
constexpr uint32_t kRed = 0xB5222A;
constexpr uint32_t kSumi = 0x2B2B2B;
constexpr uint32_t kGold = 0x8C6A1E;
constexpr uint32_t kAi = 0x24497E;
constexpr uint32_t kGrey = 0x5A5A5A;
constexpr uint32_t kGreen = 0x2F6B3A;
constexpr uint32_t kPink = 0xC2456A;
constexpr uint32_t kSky = 0x2A7FB8;

// Each sender block starts inside the bottom 50 units: from 360 on a vertical card (410 - 50) and
// from 232 on a horizontal one (282 - 50). Designs have to end their own texts and photos above
// that.
constexpr TemplateSender kVerticalSender{10, 364, 9, 0x303030};
constexpr TemplateSender kHorizontalSender{14, 232, 10, 0x303030};

// 年賀状 ------------------------------------------------------------------------------------------

constexpr TemplateStamp kN1Stamps[] = {{K::Eto, 250, 46, 44, 44}, {K::Matsu, 262, 334, 32, 32}};
// Text x is a left edge, so centring is worked out by hand. Counting square cells, the 19
// characters of the greeting at height 12 take 228 units, and (282 - 228) / 2 gives x = 27.
// Changing the wording or the height means working x out again.
constexpr TemplateText kN1Texts[] = {
    {"謹賀新年", 30, 24, 38, Brush, kRed},
    {"本年もどうぞよろしくお願い申し上げます", 27, 306, 12, Mincho, kSumi},
    {"{和暦} 元旦", 120, 326, 13, Brush, kSumi}};
// The photo is centred the same way: (282 - 220) / 2 = 31. It runs from y 84 to 292, between the
// heading, which ends at 62, and the greeting at 306.
constexpr TemplatePhoto kN1Photos[] = {{31, 84, 220, 208}};

// Stamps are placed by their centre, unlike texts and photos. The sun at 348 with width 70 covers
// x 313 to 383, clear of the photo's right edge at 260.
constexpr TemplateStamp kN2Stamps[] = {{K::Hinode, 348, 48, 70, 70}, {K::Eto, 350, 140, 60, 60}};
constexpr TemplateText kN2Texts[] = {
    {"あけましておめでとうございます", 20, 18, 17, Brush, kRed},
    {"今年もよろしく\r\nお願い致します", 272, 178, 10, Mincho, kSumi},
    {"{西暦} 元旦", 300, 210, 12, Brush, kSumi}};
constexpr TemplatePhoto kN2Photos[] = {{20, 48, 240, 172}};

constexpr TemplateStamp kN3Stamps[] = {{K::Eto, 250, 322, 44, 44}, {K::Ume, 40, 36, 40, 40}};
constexpr TemplateText kN3Texts[] = {
    {"賀正", 150, 16, 46, Brush, kRed},
    {"{西暦漢数字} 元旦", 30, 300, 14, Brush, kSumi},
    {"皆様のご多幸をお祈り申し上げます", 20, 324, 11, Mincho, kSumi}};
// Two photos of 118 with a gap of 6 leave 20 units on either side: 20 to 138, then 144 to 262 of
// 282.
constexpr TemplatePhoto kN3Photos[] = {{20, 74, 118, 216}, {144, 74, 118, 216}};

constexpr TemplateStamp kN4Stamps[] = {{K::Eto, 376, 36, 50, 50}};
constexpr TemplateText kN4Texts[] = {
    {"Happy New Year {西暦数字}", 20, 16, 20, Klee, kRed},
    {"新しい年がよい年でありますように", 200, 206, 11, Klee, kSumi}};
// The third photo starts 14 units lower and is 14 shorter, so all three end at y 196. That leaves
// room for the animal above it, whose box ends at y 61.
constexpr TemplatePhoto kN4Photos[] = {{20, 56, 120, 140}, {146, 56, 120, 140}, {272, 70, 118, 126}};

// The text is the eighth member of a stamp, so a seal spells out angle 0 and colour 0 to reach it.
// The field {干支} becomes a single character such as 未, which suits a square box.
constexpr TemplateStamp kN5Stamps[] = {
    {K::Eto, 141, 170, 150, 150}, {K::Kumo, 84, 62, 70, 40}, {K::Kumo, 212, 266, 70, 40},
    {K::Seal, 236, 318, 34, 34, 0, 0, "{干支}"}};
// With the last member true the text is vertical and x is its right edge. The heading at 268 with
// height 34 fills the column from 234 to 268 and runs down from y 30 to 166.
constexpr TemplateText kN5Texts[] = {
    {"謹賀新年", 268, 30, 34, Brush, kRed, true},
    {"{和暦} 元旦", 52, 160, 15, Brush, kSumi, true},
    {"{干支年}", 34, 284, 12, Brush, kSumi}};

constexpr TemplateStamp kN6Stamps[] = {{K::Fuji, 200, 130, 200, 130}, {K::Tsuru, 150, 50, 60, 50},
                                       {K::Eto, 80, 200, 54, 54}};
// Vertical texts also work on a horizontal card, but they have less height. The 16 characters at
// height 11 take 176 units, from y 18 to 194, which stays above the sender block at 232.
constexpr TemplateText kN6Texts[] = {
    {"謹賀新年", 390, 18, 28, Brush, kRed, true},
    {"謹んで新春のお慶びを申し上げます", 40, 18, 11, Mincho, kSumi, true},
    {"{和暦} 元旦", 250, 206, 13, Brush, kSumi}};

constexpr TemplateStamp kN7Stamps[] = {{K::Matsu, 70, 80, 100, 100}, {K::Ume, 150, 300, 56, 56},
                                       {K::Kadomatsu, 60, 262, 80, 100}, {K::Eto, 150, 80, 44, 44}};
// Columns are read from right to left, so the x values fall from row to row: 256, 210, 186. Each
// gap must be wider than the next column's height, because a column extends to the left of its x.
constexpr TemplateText kN7Texts[] = {
    {"謹んで新春のお慶びを申し上げます", 256, 26, 19, Brush, kSumi, true},
    {"本年も相変わらずよろしくお願い申し上げます", 210, 26, 11, Mincho, kSumi, true},
    {"{和暦} 元旦", 186, 26, 13, Brush, kRed, true}};

constexpr TemplateStamp kN8Stamps[] = {{K::Tsuru, 110, 96, 150, 120}, {K::Kumo, 270, 130, 100, 56},
                                       {K::Kumo, 70, 190, 90, 48}, {K::Hinode, 330, 60, 70, 60},
                                       {K::Seal, 388, 200, 30, 30, 0, 0, "{干支}"}};
constexpr TemplateText kN8Texts[] = {
    {"迎春", 280, 176, 30, Brush, kRed},
    {"{和暦} 元旦", 186, 214, 12, Brush, kSumi}};

// The emoji stand in pairs at x 44 and 240, about evenly around the card's middle at 141, where
// the animal is centred. Their colour stays 0, so nothing overrides the glyph's own colours.
constexpr TemplateStamp kN9Stamps[] = {{K::Eto, 141, 180, 160, 160}, {K::Emoji, 44, 66, 48, 48, 0, 0, "🎍"},
                                       {K::Emoji, 240, 66, 48, 48, 0, 0, "🌅"}, {K::Emoji, 44, 300, 40, 40, 0, 0, "🎌"},
                                       {K::Emoji, 240, 300, 40, 40, 0, 0, "🌸"}};
constexpr TemplateText kN9Texts[] = {
    {"HAPPY NEW YEAR", 34, 16, 17, Klee, kPink},
    {"{西暦} {干支年}", 84, 272, 16, Klee, kSky},
    {"ことしもよろしくね！", 80, 328, 12, Klee, kSumi}};

// The animal's box begins at x 321, one unit right of the photo's edge at 320. Widening either one
// makes them overlap.
constexpr TemplateStamp kN10Stamps[] = {{K::Emoji, 376, 32, 42, 42, 0, 0, "🎍"},
                                        {K::Emoji, 376, 82, 42, 42, 0, 0, "🐑"}, {K::Eto, 356, 168, 70, 70}};
constexpr TemplateText kN10Texts[] = {
    {"あけましておめでとう！", 20, 14, 20, Klee, kPink},
    {"{西暦} 元旦", 20, 206, 12, Klee, kSky}};
constexpr TemplatePhoto kN10Photos[] = {{20, 44, 300, 158}};

constexpr TemplateStamp kN11Stamps[] = {{K::Seal, 250, 328, 30, 30, 0, 0, "{干支}"}};
constexpr TemplateText kN11Texts[] = {
    {"謹賀新年", 22, 14, 22, Brush, kRed},
    {"{和暦} 元旦", 120, 322, 12, Brush, kSumi}};
constexpr TemplatePhoto kN11Photos[] = {{10, 44, 262, 270}};

constexpr TemplateStamp kN12Stamps[] = {{K::Seal, 388, 32, 28, 28, 0, 0, "{干支}"}};
constexpr TemplateText kN12Texts[] = {
    {"賀正", 12, 10, 22, Brush, kRed},
    {"{西暦} 元旦", 300, 210, 12, Brush, kSumi}};
// The photo keeps 10 units free on both sides (10 + 390 = 400 of 410) and ends at y 204, just
// above the date at 210.
constexpr TemplatePhoto kN12Photos[] = {{10, 40, 390, 164}};

constexpr TemplateStamp kN13Stamps[] = {{K::Mizuhiki, 205, 92, 150, 36}};
// The heading is centred on the 410 width: four cells of 36 make 144, and (410 - 144) / 2 = 133.
// The cord below has its centre at 205, half the width.
constexpr TemplateText kN13Texts[] = {
    {"謹賀新年", 133, 18, 36, Mincho, kSumi},
    {"旧年中は格別のご厚情を賜り、厚く御礼申し上げます\r\n本年も変わらぬご指導ご鞭撻のほどお願い申し上げます", 52, 130, 12,
     Mincho, kSumi},
    {"{和暦} 元旦", 290, 186, 12, Mincho, kSumi}};

constexpr TemplateStamp kN14Stamps[] = {{K::Noshi, 244, 50, 30, 70}};
// The greeting is split into two rows here, where the horizontal business card has one text with a
// line break, so each column has its own x. The longest has 25 characters and ends at y 328 (28 +
// 25 x 12), above the sender at 364.
constexpr TemplateText kN14Texts[] = {
    {"謹賀新年", 212, 28, 32, Mincho, kSumi, true},
    {"旧年中は格別のご厚情を賜り、厚く御礼申し上げます", 150, 28, 12, Mincho, kSumi, true},
    {"本年も変わらぬご指導ご鞭撻のほどお願い申し上げます", 128, 28, 12, Mincho, kSumi, true},
    {"{和暦} 元旦", 96, 28, 12, Mincho, kSumi, true}};

// The seal names its shape because the default is Square. The ink after it is left out and stays
// WhiteOnRed.
constexpr TemplateStamp kN15Stamps[] = {{K::Kagamimochi, 141, 210, 160, 160},
                                        {K::Seal, 238, 320, 40, 40, 0, 0, "{干支}", SealShape::Round}};
constexpr TemplateText kN15Texts[] = {
    {"寿", 116, 20, 52, Brush, kRed},
    {"{和暦} 元旦", 24, 318, 13, Brush, kSumi}};

// Angles are in tenths of a degree, clockwise when positive: -120 leans the kite 12 degrees to the
// left, and 100 leans the battledore 10 degrees to the right.
constexpr TemplateStamp kN16Stamps[] = {{K::Tako, 70, 100, 90, 110, -120}, {K::Hagoita, 340, 110, 80, 120, 100},
                                        {K::Hamaya, 206, 150, 100, 80}, {K::Eto, 206, 60, 54, 54}};
constexpr TemplateText kN16Texts[] = {
    {"あけましておめでとうございます", 70, 190, 18, Brush, kRed},
    {"{西暦漢数字} 元旦", 270, 212, 11, Brush, kSumi}};

// Three stamps share the centre line x = 141 and are stacked without touching: the fan ends at y
// 160, the cord covers 171 to 221, and the animal 224 to 276. The heading follows at 286.
constexpr TemplateStamp kN17Stamps[] = {{K::Ougi, 141, 100, 170, 120}, {K::Mizuhiki, 141, 196, 200, 50},
                                        {K::Eto, 141, 250, 52, 52}};
constexpr TemplateText kN17Texts[] = {
    {"謹賀新年", 53, 286, 44, Brush, kRed},
    {"{和暦} 元旦", 96, 336, 12, Brush, kSumi}};

constexpr TemplateStamp kN18Stamps[] = {{K::Suzu, 356, 60, 60, 60}, {K::Hamaya, 356, 150, 70, 60},
                                        {K::Eto, 262, 196, 44, 44}};
constexpr TemplateText kN18Texts[] = {
    {"謹賀新年", 20, 14, 24, Brush, kRed},
    {"よき新年をお迎えのことと存じます", 20, 206, 11, Mincho, kSumi},
    {"{和暦} 元旦", 300, 210, 11, Brush, kSumi}};
// The photo ends at x 310, and the bells and the arrow on its right begin at 326 and 321.
constexpr TemplatePhoto kN18Photos[] = {{20, 46, 290, 150}};

// 年賀状じまい -------------------------------------------------------------------------------------

constexpr TemplateStamp kJ1Stamps[] = {{K::Ume, 250, 100, 40, 40}};
// The message is broken by hand into seven short lines. C++ joins the two adjacent literals with
// nothing between them, so the \r\n that ends the first one is what keeps the fourth line from
// running into the third.
constexpr TemplateText kJ1Texts[] = {
    {"謹賀新年", 56, 24, 40, Brush, kRed},
    {"誠に勝手ながら 本年をもちまして\r\n年始のご挨拶を控えさせて\r\nいただくことにいたしました\r\n"
     "これまでのご厚情に\r\n心より御礼申し上げます\r\n今後とも変わらぬお付き合いを\r\nお願い申し上げます",
     14, 110, 11, Mincho, kSumi},
    {"{和暦} 元旦", 150, 300, 12, Mincho, kSumi}};

constexpr TemplateStamp kJ2Stamps[] = {{K::Matsu, 60, 70, 70, 70}};
// A text with a line break takes two columns, the second to the left of the first. The anchors
// therefore step by 40 units, 320, 280, 240, 200, where two columns of height 11 need at least 22.
constexpr TemplateText kJ2Texts[] = {
    {"謹賀新年", 380, 20, 30, Brush, kRed, true},
    {"誠に勝手ながら本年をもちまして\r\n年始のご挨拶を控えさせていただきます", 320, 20, 11, Mincho, kSumi, true},
    {"これまでのご厚情に\r\n心より御礼申し上げます", 280, 20, 11, Mincho, kSumi, true},
    {"今後とも変わらぬお付き合いを\r\nお願い申し上げます", 240, 20, 11, Mincho, kSumi, true},
    {"{和暦} 元旦", 200, 20, 11, Mincho, kSumi, true}};

// 寒中見舞い ---------------------------------------------------------------------------------------

constexpr TemplateStamp kK1Stamps[] = {{K::Ume, 110, 290, 80, 80, 0, 0xD98BA0}, {K::Kumo, 70, 60, 80, 40, 0, 0x9DB4CC}};
constexpr TemplateText kK1Texts[] = {
    {"寒中お見舞い申し上げます", 250, 30, 20, Brush, kAi, true},
    {"寒さ厳しき折 皆様いかがお過ごしでしょうか\r\nどうぞ暖かくしてお過ごしください", 190, 30, 11, Mincho, kSumi,
     true},
    {"{和暦} 一月", 60, 120, 12, Mincho, kSumi, true}};

constexpr TemplateStamp kK2Stamps[] = {{K::Kumo, 358, 60, 96, 46, 0, 0xA9BFD6}, {K::Ume, 60, 170, 60, 60, 0, 0xD98BA0}};
constexpr TemplateText kK2Texts[] = {
    {"寒中お見舞い申し上げます", 30, 30, 20, Brush, kAi},
    {"寒さ厳しき折 皆様いかがお過ごしでしょうか\r\nどうぞご自愛ください", 60, 110, 12, Mincho, kSumi},
    {"{和暦} 一月", 300, 206, 11, Mincho, kSumi}};

// 喪中はがき ---------------------------------------------------------------------------------------

constexpr TemplateStamp kM1Stamps[] = {{K::Kumo, 70, 300, 90, 44, 0, 0xB8B8B8}};
// The date uses {前年和暦} because the card goes out in December, before the year it is made for: when
// {和暦} would give 令和九年, this gives 令和八年 十二月.
constexpr TemplateText kM1Texts[] = {
    {"喪中につき年末年始の\r\nご挨拶をご遠慮申し上げます", 250, 30, 16, Mincho, kGrey, true},
    {"本年中に賜りましたご厚情を深謝いたしますとともに", 200, 30, 11, Mincho, kGrey, true},
    {"明くる年も変わらぬご厚誼のほどお願い申し上げます", 180, 30, 11, Mincho, kGrey, true},
    {"{前年和暦} 十二月", 130, 30, 11, Mincho, kGrey, true}};

// This design has no stamps, and C++ has no arrays of length zero, so there is no stamp array and
// its row in kTemplates passes {} instead.
constexpr TemplateText kM2Texts[] = {
    {"喪中につき年末年始のご挨拶をご遠慮申し上げます", 20, 30, 15, Mincho, kGrey},
    {"本年中に賜りましたご厚情を深謝いたしますとともに\r\n明くる年も変わらぬご厚誼のほどお願い申し上げます", 40, 90,
     11, Mincho, kGrey},
    {"{前年和暦} 十二月", 300, 200, 11, Mincho, kGrey}};

// 暑中見舞い・残暑見舞い ----------------------------------------------------------------------------

constexpr TemplateStamp kS1Stamps[] = {{K::Emoji, 230, 60, 60, 60, 0, 0, "🎐"}, {K::Emoji, 56, 290, 56, 56, 0, 0, "🍉"},
                                       {K::Emoji, 230, 300, 50, 50, 0, 0, "🌻"}};
// The season word after the year is fixed text. Only the part in braces changes with the year, so
// 盛夏 here and 晩夏 on the late summer cards stay as typed.
constexpr TemplateText kS1Texts[] = {
    {"暑中お見舞い申し上げます", 160, 30, 22, Brush, kSky, true},
    {"暑い日が続きますが お元気でお過ごしでしょうか", 106, 30, 11, Mincho, kSumi, true},
    {"{和暦} 盛夏", 60, 120, 12, Mincho, kSumi, true}};

// The two rows show both uses of the later members: the emoji leaves colour at 0 and gives a text,
// while the cloud gives a colour and no text.
constexpr TemplateStamp kS2Stamps[] = {{K::Emoji, 380, 34, 44, 44, 0, 0, "🌊"}, {K::Kumo, 340, 180, 80, 40, 0, 0xBFD9EE}};
constexpr TemplateText kS2Texts[] = {
    {"暑中お見舞い申し上げます", 20, 14, 20, Brush, kSky},
    {"{和暦} 盛夏", 300, 206, 11, Mincho, kSumi}};
constexpr TemplatePhoto kS2Photos[] = {{20, 46, 270, 170}};

constexpr TemplateStamp kZ1Stamps[] = {{K::Emoji, 60, 300, 56, 56, 0, 0, "🎆"}, {K::Emoji, 130, 300, 50, 50, 0, 0, "🍧"}};
constexpr TemplateText kZ1Texts[] = {
    {"残暑お見舞い申し上げます", 250, 30, 20, Brush, kAi, true},
    {"残暑厳しき折、皆様のご健勝をお祈り申し上げます", 200, 30, 11, Mincho, kSumi, true},
    {"{和暦} 晩夏", 150, 30, 12, Mincho, kSumi, true}};

constexpr TemplateStamp kZ2Stamps[] = {{K::Emoji, 375, 80, 48, 48, 0, 0, "🎐"}};
// The date stands at y 218, lower than on the other summer card, because it begins below the
// second photo, which ends at y 216. At height 11 it ends at 229, three units above the sender.
constexpr TemplateText kZ2Texts[] = {
    {"残暑お見舞い申し上げます", 20, 14, 20, Brush, kAi},
    {"{和暦} 晩夏", 300, 218, 11, Mincho, kSumi}};
constexpr TemplatePhoto kZ2Photos[] = {{20, 46, 160, 170}, {188, 46, 160, 170}};

// 引越し・結婚報告・出産報告 -------------------------------------------------------------------------

constexpr TemplateStamp kH1Stamps[] = {{K::Emoji, 262, 40, 36, 36, 0, 0, "🏠"}};
// The word 下記 points to the sender's lines, which print below this text. The message has to stay
// above them and makes little sense on a card without them.
constexpr TemplateText kH1Texts[] = {
    {"引越しました", 30, 20, 30, Brush, kGreen},
    {"このたび下記に転居いたしました\r\nお近くにお越しの際はぜひお立ち寄りください", 24, 300, 11, Mincho, kSumi},
    {"{和暦} 春", 200, 334, 11, Mincho, kSumi}};
constexpr TemplatePhoto kH1Photos[] = {{31, 70, 220, 220}};

constexpr TemplateStamp kH2Stamps[] = {{K::Emoji, 370, 40, 48, 48, 0, 0, "🚚"}, {K::Matsu, 60, 170, 70, 70}};
constexpr TemplateText kH2Texts[] = {
    {"転居のお知らせ", 20, 20, 26, Brush, kGreen},
    {"このたび下記に転居いたしました\r\n新しい住所は下記のとおりです", 120, 120, 12, Mincho, kSumi},
    {"{西暦}", 320, 206, 11, Mincho, kSumi}};

// From top to bottom the parts follow closely: cord to y 85, heading 92 to 122, photo 130 to 310,
// message from 318, date from 342, sender at 364. Making one taller means moving those below it.
constexpr TemplateStamp kW1Stamps[] = {{K::Mizuhiki, 141, 60, 180, 50}, {K::Ume, 258, 150, 36, 36}};
constexpr TemplateText kW1Texts[] = {
    {"結婚しました", 51, 92, 30, Brush, kRed},
    {"未熟なふたりですが\r\n今後ともよろしくお願いいたします", 14, 318, 10, Mincho, kSumi},
    {"{和暦}", 200, 342, 11, Mincho, kSumi}};
constexpr TemplatePhoto kW1Photos[] = {{41, 130, 200, 180}};

constexpr TemplateStamp kW2Stamps[] = {{K::Tsuru, 360, 70, 80, 70}, {K::Emoji, 360, 160, 40, 40, 0, 0, "💐"}};
constexpr TemplateText kW2Texts[] = {
    {"Just Married", 20, 14, 24, Klee, kPink},
    {"{西暦} 結婚いたしました", 20, 208, 12, Mincho, kSumi}};
constexpr TemplatePhoto kW2Photos[] = {{20, 48, 150, 150}, {176, 48, 150, 150}};

constexpr TemplateStamp kB1Stamps[] = {{K::Emoji, 265, 34, 30, 30, 0, 0, "👶"}, {K::Emoji, 258, 318, 30, 30, 0, 0, "🍼"}};
constexpr TemplateText kB1Texts[] = {
    {"赤ちゃんが生まれました", 14, 22, 19, Klee, kPink},
    {"家族が増えました\r\nどうぞよろしくお願いします", 14, 306, 10, Klee, kSumi},
    {"{西暦}", 180, 330, 11, Klee, kSumi}};
constexpr TemplatePhoto kB1Photos[] = {{31, 60, 220, 236}};

constexpr TemplateStamp kB2Stamps[] = {{K::Emoji, 370, 40, 46, 46, 0, 0, "🎀"}, {K::Ume, 370, 170, 50, 50, 0, 0xE9A0B4}};
constexpr TemplateText kB2Texts[] = {
    {"誕生のお知らせ", 20, 14, 24, Klee, kPink},
    {"{和暦} 家族が増えました", 20, 208, 12, Klee, kSumi}};
constexpr TemplatePhoto kB2Photos[] = {{20, 48, 310, 152}};

// Short names keep the rows of the table narrow. The orientation decides which card area the
// coordinates of a row are meant for, 282 x 410 or 410 x 282.
constexpr auto V = CardOrientation::Vertical;
constexpr auto H = CardOrientation::Horizontal;
using enum TemplateKind;

// Each row ties together the arrays above. The spans only point at them, which works because they
// are constants that live as long as the program. The sender must match the orientation:
// kVerticalSender's y of 364 would lie below a horizontal card, which is 282 high. Rows of a kind
// stand together, but the kinds are not in enum order (NengaJimai comes before Kanchu), so read a
// row's kind from its member and not from its position.
constexpr std::array kTemplates = {
    CardTemplate{"年賀 写真一枚 縦", Nenga, V, "pattern washi", kN1Stamps, kN1Texts, kN1Photos, kVerticalSender},
    CardTemplate{"年賀 写真一枚 横", Nenga, H, "", kN2Stamps, kN2Texts, kN2Photos, kHorizontalSender},
    CardTemplate{"年賀 写真二枚", Nenga, V, "", kN3Stamps, kN3Texts, kN3Photos, kVerticalSender},
    CardTemplate{"年賀 写真三枚", Nenga, H, "", kN4Stamps, kN4Texts, kN4Photos, kHorizontalSender},
    CardTemplate{"年賀 干支 写真なし", Nenga, V, "pattern asanoha colors=sakura band=right:5", kN5Stamps, kN5Texts, {}, kVerticalSender},
    CardTemplate{"年賀 和風 富士と日の出", Nenga, H, "pattern seigaiha colors=ai scale=7 band=top:7", kN6Stamps, kN6Texts, {}, kHorizontalSender},
    CardTemplate{"年賀 和風 松と梅", Nenga, V, "pattern asanoha-iro colors=kohaku scale=6 band=right:5", kN7Stamps, kN7Texts, {}, kVerticalSender},
    CardTemplate{"年賀 和風 鶴と瑞雲", Nenga, H, "pattern shippo colors=konkin scale=6 band=top:8", kN8Stamps, kN8Texts, {}, kHorizontalSender},
    CardTemplate{"年賀 ポップ 干支", Nenga, V, "gradient linear #fff1f5 #e8f5ff", kN9Stamps, kN9Texts, {}, kVerticalSender},
    CardTemplate{"年賀 ポップ 写真", Nenga, H, "gradient radial #fffdf3 #ffe4ec", kN10Stamps, kN10Texts, kN10Photos, kHorizontalSender},
    CardTemplate{"年賀 写真を大きく 縦", Nenga, V, "", kN11Stamps, kN11Texts, kN11Photos, kVerticalSender},
    CardTemplate{"年賀 写真を大きく 横", Nenga, H, "", kN12Stamps, kN12Texts, kN12Photos, kHorizontalSender},
    CardTemplate{"年賀 ビジネス 横", Nenga, H, "colour #f8f6f0", kN13Stamps, kN13Texts, {}, kHorizontalSender},
    CardTemplate{"年賀 ビジネス 縦", Nenga, V, "", kN14Stamps, kN14Texts, {}, kVerticalSender},
    CardTemplate{"年賀 鏡餅と落款", Nenga, V, "pattern washi", kN15Stamps, kN15Texts, {}, kVerticalSender},
    CardTemplate{"年賀 凧と羽子板", Nenga, H, "pattern ichimatsu colors=kohaku scale=3 band=right:6", kN16Stamps, kN16Texts, {}, kHorizontalSender},
    CardTemplate{"年賀 扇と水引", Nenga, V, "pattern kikko colors=kin scale=7 band=top:7", kN17Stamps, kN17Texts, {}, kVerticalSender},
    CardTemplate{"年賀 鈴と破魔矢 写真", Nenga, H, "", kN18Stamps, kN18Texts, kN18Photos, kHorizontalSender},
    CardTemplate{"年賀状じまい 縦", NengaJimai, V, "pattern washi", kJ1Stamps, kJ1Texts, {}, kVerticalSender},
    CardTemplate{"年賀状じまい 横", NengaJimai, H, "", kJ2Stamps, kJ2Texts, {}, kHorizontalSender},
    CardTemplate{"寒中見舞い 梅", Kanchu, V, "colour #f2f5f9", kK1Stamps, kK1Texts, {}, kVerticalSender},
    CardTemplate{"寒中見舞い 雲", Kanchu, H, "gradient linear #e9f0f7 #fbfcfe", kK2Stamps, kK2Texts, {}, kHorizontalSender},
    CardTemplate{"喪中 縦書き", Mochu, V, "colour #f3f3f1", kM1Stamps, kM1Texts, {}, kVerticalSender},
    CardTemplate{"喪中 横書き", Mochu, H, "", {}, kM2Texts, {}, kHorizontalSender},
    CardTemplate{"暑中見舞い 風鈴", Shochu, V, "gradient linear #dff1fa #ffffff", kS1Stamps, kS1Texts, {}, kVerticalSender},
    CardTemplate{"暑中見舞い 写真", Shochu, H, "gradient linear #eaf7fc #d3ecf7", kS2Stamps, kS2Texts, kS2Photos, kHorizontalSender},
    CardTemplate{"残暑見舞い 花火", Zansho, V, "gradient linear #fdf2e6 #efe6f6", kZ1Stamps, kZ1Texts, {}, kVerticalSender},
    CardTemplate{"残暑見舞い 写真二枚", Zansho, H, "", kZ2Stamps, kZ2Texts, kZ2Photos, kHorizontalSender},
    CardTemplate{"引越し 写真", Hikkoshi, V, "colour #f1f7ec", kH1Stamps, kH1Texts, kH1Photos, kVerticalSender},
    CardTemplate{"引越し 転居のお知らせ", Hikkoshi, H, "", kH2Stamps, kH2Texts, {}, kHorizontalSender},
    CardTemplate{"結婚報告 写真", Kekkon, V, "gradient radial #ffffff #fbe6ee", kW1Stamps, kW1Texts, kW1Photos, kVerticalSender},
    CardTemplate{"結婚報告 写真二枚", Kekkon, H, "", kW2Stamps, kW2Texts, kW2Photos, kHorizontalSender},
    CardTemplate{"出産報告 写真", Shussan, V, "gradient linear #fff3f7 #ecf6ff", kB1Stamps, kB1Texts, kB1Photos, kVerticalSender},
    CardTemplate{"出産報告 写真横", Shussan, H, "colour #fff7ec", kB2Stamps, kB2Texts, kB2Photos, kHorizontalSender},
};

// Indexed by the value of TemplateKind, so the order must follow the enum: NengaJimai is 3 and
// finds 年賀状じまい. A name too many fails to compile, but a missing one leaves an empty name at the
// end.
constexpr std::array<std::string_view, kTemplateKindCount> kKindNames = {
    "年賀状", "寒中見舞い", "喪中はがき", "年賀状じまい", "暑中見舞い", "残暑見舞い", "引越し", "結婚報告", "出産報告"};

} // namespace

// The kind must be one of the enumerators, as it is used directly as an index. The view refers to
// a string literal and stays valid.
std::string_view TemplateKindName(TemplateKind kind) { return kKindNames[static_cast<size_t>(kind)]; }

// This concerns greetings and the animal, not the year itself: Kanchu gives false, yet its designs
// still print {和暦}.
bool KindCarriesNewYearWords(TemplateKind kind) { return kind == Nenga || kind == NengaJimai; }

std::span<const CardTemplate> BuiltInTemplates() { return kTemplates; }

// Compares the whole name byte for byte, spaces included, so renaming a row breaks lookups by its
// old name. The pointer refers into the constant table: it stays valid and the caller must not
// free it.
const CardTemplate* FindBuiltInTemplate(std::string_view name)
{
    for (const CardTemplate& row : kTemplates)
        if (row.name == name)
            return &row;
    // An unknown or empty name ends here, so callers have to check for null.
    return nullptr;
}
