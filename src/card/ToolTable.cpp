#include "card/ToolTable.h"

#include <array>

#include "platform/CommandIds.h"

namespace {

constexpr ItemKinds kNone{};
constexpr ItemKinds kEveryItem{true, true, true};
constexpr ItemKinds kPicturesAndTexts{true, true, false};
constexpr ItemKinds kPictures{true, false, false};
constexpr ItemKinds kTextsAndSenders{false, true, true};
constexpr ItemKinds kTexts{false, true, false};

// A picture tool: a press tests pictures only.
constexpr ToolDescriptor PictureTool(int commandId, ToolMode mode, const char* menuText, const char* prompt,
                                     int cursor, ItemKinds frames = kPictures)
{
    return {commandId, mode, ToolGroup::Pictures, menuText, prompt, cursor, kPictures, frames};
}

// In Edit-menu order. The trapezoid and the later colour tools show every item's frame.
constexpr std::array kTools = {
    ToolDescriptor{ID_TOOL_DISPLAY, TOOL_DISPLAY, ToolGroup::Items, "絵はがき表示", "普通（印刷時)の表示\n通常表示", 0,
                   kNone, kNone},
    ToolDescriptor{ID_TOOL_MOVE, TOOL_MOVE, ToolGroup::Items, "移動", "画像、テキストを移動（領域内でﾄﾞﾗｯｸﾞ）\n移動",
                   IDC_MOVE, kEveryItem, kEveryItem},
    ToolDescriptor{ID_TOOL_COPY, TOOL_COPY, ToolGroup::Items, "複写", "画像、テキストを複写（領域内でクリックﾞ）\n複写",
                   IDC_COPY, kPicturesAndTexts, kPicturesAndTexts},
    ToolDescriptor{ID_TOOL_REMOVE, TOOL_REMOVE, ToolGroup::Items, "除去", "画像、テキストを除去（領域内でクリックﾞ）\n除去",
                   IDC_REMOVE, kEveryItem, kEveryItem},
    PictureTool(ID_TOOL_SCALE, TOOL_SCALE, "画像 変形...", "画像を変形（領域内でクリックﾞ）\n画像 変形", IDC_SCALE),
    PictureTool(ID_TOOL_ROTATE, TOOL_ROTATE, "画像 回転...", "画像を回転.（領域内でクリックﾞ）\n画像 回転.", IDC_ROTATE),
    PictureTool(ID_TOOL_MIRROR, TOOL_MIRROR, "画像 左右反転", "指定した画像を左右反転します\n画像左右反転", IDC_MIRROR),
    PictureTool(ID_TOOL_FLIP, TOOL_FLIP, "画像 上下反転", "指定した画像を上下反転します\n画像上下反転", IDC_FLIP),
    PictureTool(ID_TOOL_TRAPEZOID, TOOL_TRAPEZOID, "台形変換...", "画像を台形変換します\n画像台形変換", IDC_TRAPEZOID,
                kEveryItem),
    PictureTool(ID_TOOL_GRAYSCALE, TOOL_GRAYSCALE, "画像 グレースケール化",
                "画像をグレースケール化（領域内でクリックﾞ）\n画像 グレースケール化", IDC_COLOUR),
    PictureTool(ID_TOOL_WATERMARK, TOOL_WATERMARK, "画像 透かし", "画像を透かし処理\n画像を透かし", IDC_WATERMARK),
    PictureTool(ID_TOOL_BRIGHTNESS, TOOL_BRIGHTNESS, "画像 明るさ変換", "画像の明度変換（領域内でクリックﾞ）\n画像 明度変換",
                IDC_COLOUR),
    PictureTool(ID_TOOL_CONTRAST, TOOL_CONTRAST, "画像 コントラスト変換",
                "画像のコントラスト変換（領域内でクリックﾞ）\n画像 コントラスト変換", IDC_COLOUR),
    PictureTool(ID_TOOL_INVERT, TOOL_INVERT, "画像 色反転", "画像の色反転（領域内でクリックﾞ）\n画像 色反転", IDC_COLOUR),
    PictureTool(ID_TOOL_COLORIZE, TOOL_COLORIZE, "画像 カラーライズ",
                "画像のカラーライズ（領域内でクリックﾞ）\n画像 カラーライズ", IDC_COLOUR),
    PictureTool(ID_TOOL_SEPIA, TOOL_SEPIA, "画像　セピア化", "画像のセピア化（領域内でクリックﾞ）\n画像 セピア化", IDC_COLOUR,
                kEveryItem),
    PictureTool(ID_TOOL_GOLD, TOOL_GOLD, "画像　ゴールド化", "画像のゴールド化（領域内でクリックﾞ）\n画像 ゴールド化",
                IDC_COLOUR, kEveryItem),
    PictureTool(ID_TOOL_COPPER, TOOL_COPPER, "画像　銅化", "画像の銅化（領域内でクリックﾞ）\n画像 銅化", IDC_COLOUR,
                kEveryItem),
    PictureTool(ID_TOOL_RGB_SHIFT, TOOL_RGB_SHIFT, "RGB色のシフト", "RGB色をシフトします\nRGB色のシフト", IDC_RGB_SHIFT,
                kEveryItem),
    PictureTool(ID_TOOL_GRADATION, TOOL_GRADATION, "グラデｲエーション", "グラデｲエーション処理\nグラデｲエーション",
                IDC_GRADATION, kEveryItem),
    ToolDescriptor{ID_TOOL_TEXT_EDIT, TOOL_TEXT_EDIT, ToolGroup::Texts, "テキスト 編集...",
                   "表示しているテキストの編集及び新規作成（領域内でクリックﾞ）\nテキスト 編集", IDC_TEXT_EDIT,
                   kTextsAndSenders, kTextsAndSenders},
    ToolDescriptor{ID_TOOL_FONT, TOOL_FONT, ToolGroup::Texts, "テキスト フォント設定...",
                   "フォントの変更設定（領域内でクリックﾞ）\nフォント設定", IDC_FONT, kTextsAndSenders, kTextsAndSenders},
    ToolDescriptor{ID_TOOL_FONT_STYLE, TOOL_FONT_STYLE, ToolGroup::Texts, "テキスト フォントスタイル設定...",
                   "フォントのスタイル変更設定（領域内でクリックﾞ）\nフォントスタイル設定", IDC_FONT_STYLE, kTexts, kTexts},
};

} // namespace

std::span<const ToolDescriptor> ToolDescriptors() { return kTools; }

const ToolDescriptor* ToolForMode(ToolMode mode)
{
    for (const ToolDescriptor& tool : kTools)
        if (tool.mode == mode)
            return &tool;
    return nullptr;
}

const ToolDescriptor* ToolForCommand(int commandId)
{
    for (const ToolDescriptor& tool : kTools)
        if (tool.commandId == commandId)
            return &tool;
    return nullptr;
}
