/*
 * Builds a single list of tools on first use and searches it by mode or by command. The list joins
 * the fixed item tools, the picture edit rows marked as tools, and the fixed text tools, and
 * callers see it in that order. It is not changed once built, so the span and the pointers handed
 * out stay valid while the program runs.
 */
#include "card/ToolTable.h"

#include <array>
#include <vector>

#include "model/PictureEdit.h"
#include "platform/CommandIds.h"

namespace {

// The three flags are pictures, texts and senders, in the order ItemKinds declares them.
constexpr ItemKinds kNone{};
constexpr ItemKinds kEveryItem{true, true, true};
constexpr ItemKinds kPicturesAndTexts{true, true, false};
constexpr ItemKinds kPictures{true, false, false};
constexpr ItemKinds kTextsAndSenders{false, true, true};
constexpr ItemKinds kTexts{false, true, false};

// The tools before and after the picture tools, in Edit-menu order.
constexpr std::array kItemTools = {
    ToolDescriptor{ID_TOOL_DISPLAY, TOOL_DISPLAY, ToolGroup::Items, "絵はがき表示", "普通（印刷時)の表示\n通常表示", 0,
                   kNone, kNone},
    ToolDescriptor{ID_TOOL_MOVE, TOOL_MOVE, ToolGroup::Items, "移動", "画像、テキストを移動（領域内でﾄﾞﾗｯｸﾞ）\n移動",
                   IDC_MOVE, kEveryItem, kEveryItem},
    ToolDescriptor{ID_TOOL_COPY, TOOL_COPY, ToolGroup::Items, "複写", "画像、テキストを複写（領域内でクリックﾞ）\n複写",
                   IDC_COPY, kPicturesAndTexts, kPicturesAndTexts},
    ToolDescriptor{ID_TOOL_REMOVE, TOOL_REMOVE, ToolGroup::Items, "除去",
                   "画像、テキストを除去（領域内でクリックﾞ）\n除去", IDC_REMOVE, kEveryItem, kEveryItem},
};

// The font style tool takes texts only; the other two take sender items as well.
constexpr std::array kTextTools = {
    ToolDescriptor{ID_TOOL_TEXT_EDIT, TOOL_TEXT_EDIT, ToolGroup::Texts, "テキスト 編集...",
                   "表示しているテキストの編集及び新規作成（領域内でクリックﾞ）\nテキスト 編集", IDC_TEXT_EDIT,
                   kTextsAndSenders, kTextsAndSenders},
    ToolDescriptor{ID_TOOL_FONT, TOOL_FONT, ToolGroup::Texts, "テキスト フォント設定...",
                   "フォントの変更設定（領域内でクリックﾞ）\nフォント設定", IDC_FONT, kTextsAndSenders,
                   kTextsAndSenders},
    ToolDescriptor{ID_TOOL_FONT_STYLE, TOOL_FONT_STYLE, ToolGroup::Texts, "テキスト フォントスタイル設定...",
                   "フォントのスタイル変更設定（領域内でクリックﾞ）\nフォントスタイル設定", IDC_FONT_STYLE, kTexts,
                   kTexts},
};

// A picture tool, from its operation's row: a press tests pictures only.
ToolDescriptor PictureTool(const PictureEditDescriptor& row)
{
    // The values are matched by position, so they must follow the field order of ToolDescriptor.
    // framesEveryItem widens only what is framed, not what a press tests.
    return {row.commandId, row.mode,   ToolGroup::Pictures, row.menuText,
            row.prompt,    row.cursor, kPictures,           row.framesEveryItem ? kEveryItem : kPictures};
}

const std::vector<ToolDescriptor>& Tools()
{
    // Built at the first call and not at program start, so it does not depend on the order in
    // which other files set up their globals. The language runs this once, even with several
    // threads calling.
    static const std::vector<ToolDescriptor> tools = [] {
        std::vector<ToolDescriptor> all(kItemTools.begin(), kItemTools.end());
        for (const PictureEditDescriptor& row : PictureEditDescriptors())
            if (row.offeredAsTool)
                all.push_back(PictureTool(row));
        all.insert(all.end(), kTextTools.begin(), kTextTools.end());
        return all;
    }();
    return tools;
}

}  // namespace

std::span<const ToolDescriptor> ToolDescriptors()
{
    return Tools();
}

const ToolDescriptor* ToolForMode(ToolMode mode)
{
    // The first match wins, so a second row with the same mode would never be found.
    for (const ToolDescriptor& tool : Tools())
        if (tool.mode == mode)
            return &tool;
    return nullptr;
}

const ToolDescriptor* ToolForCommand(int commandId)
{
    // Commands that select no tool pass through to null, so callers must test the result.
    for (const ToolDescriptor& tool : Tools())
        if (tool.commandId == commandId)
            return &tool;
    return nullptr;
}
