// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
#include "app/MenuResources.h"

#include "card/ToolTable.h"
#include "platform/CommandIds.h"

#include <initializer_list>

namespace {

// IsSeparator recognises this by its zero id and empty submenu. It can be constexpr because the
// vector is empty: a constexpr vector may not keep heap memory.
constexpr MenuItem kSeparator{};

// The submenu that holds the picture operations, so the Edit menu fits a 768-pixel screen.
constexpr const char* kPictureToolsTitle = "画像の加工";
// The submenu of the selected pictures' order.
constexpr const char* kOrderTitle = "重なり順";

// The tools in table order, a separator between their groups; the picture operations in a
// submenu of their own.
std::vector<MenuItem> ToolItems()
{
    // Each row is compared with the one before it, so the tools of a group must stand next to each
    // other in the table. Rows of groups A, A, Pictures, Pictures, B give six entries: two items,
    // a separator, one submenu holding two items, a separator and one item. A second run of
    // Pictures rows further down would open a second submenu with the same title.
    std::vector<MenuItem> items;
    const ToolDescriptor* previous = nullptr;
    for (const ToolDescriptor& tool : ToolDescriptors()) {
        // The null check keeps a separator off the top, and none is added after the loop.
        // PostcardMenu relies on this: it puts its own separator on either side of a non-empty
        // list without doubling any.
        if (previous != nullptr && previous->group != tool.group)
            items.push_back(kSeparator);
        // Two Pictures rows in a row get no separator between them, so items.back() is still the
        // submenu that the first one opened. MenuItem keeps only the pointer to the text, so the
        // table's strings must outlive the menus.
        if (tool.group != ToolGroup::Pictures)
            items.push_back({tool.commandId, tool.menuText});
        else if (previous != nullptr && previous->group == ToolGroup::Pictures)
            items.back().submenu.push_back({tool.commandId, tool.menuText});
        else
            items.push_back({0, kPictureToolsTitle, {{tool.commandId, tool.menuText}}});
        previous = &tool;
    }
    return items;
}

// Joins the parts in the order given and puts nothing between them, so the parts must bring their
// own separators. Items are copied with their submenus, since an initializer_list gives only const
// access to its elements.
std::vector<MenuItem> Concatenated(std::initializer_list<std::vector<MenuItem>> parts)
{
    std::vector<MenuItem> all;
    for (const std::vector<MenuItem>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The first entries of the card windows' and the main frame's file menus.
std::vector<MenuItem> NewAndOpenItems()
{
    // There is no closing separator: the part that follows has to begin with one, as RecentItems
    // and the lists in MainFrameMenu and PostcardMenu do.
    return {{ID_NEW_VERTICAL_CARD, "縦型の絵はがき新規作成"},
            {ID_NEW_HORIZONTAL_CARD, "横型の絵はがき新規作成"},
            {ID_NEW_FROM_TEMPLATE, "テンプレートから新規作成..."},
            {ID_FILE_OPEN, "既存の絵はがきファイルを開く(&O)...\tCtrl+O"}};
}

// The recently opened cards, numbered, after every file menu's own entries.
std::vector<MenuItem> RecentItems()
{
    // The leading separator means that the part before this one must not end in a separator. No
    // file names are stored here, just one entry with the first recent-file id.
    return {kSeparator, {ID_FILE_MRU_FILE1, "最新のﾌｧｲﾙ"}};
}

// The file menu the windows without one of their own gain, so the user can always make, open and
// quit.
PopupMenu AddedFilePopup()
{
    // The recent cards come before the exit here, while MainFrameMenu and PostcardMenu put them
    // after it. RecentItems does not close with a separator, so the last part brings one ahead of
    // the exit.
    return {"ﾌｧｲﾙ(&F)", true, false,
            Concatenated({NewAndOpenItems(), RecentItems(), {kSeparator, {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"}}})};
}

// The flag goes to the popup as a whole, not to its items. MainFrameMenu is the one caller that
// passes false, and OwnWindowsMenu inherits that popup from it.
PopupMenu ViewPopup(bool enabled)
{
    return {"表示(&V)", enabled, false, {{ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"}, {ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"}}};
}

// The card window's 表示 menu: the bars, then the card's zoom.
PopupMenu CardViewPopup()
{
    PopupMenu view = ViewPopup(true);
    // This extends a copy of the shared popup, so the zoom and stamp entries stay out of the other
    // windows, while a bar added to ViewPopup appears here too.
    view.items.insert(view.items.end(), {kSeparator,
                                         {ID_VIEW_ZOOM_IN, "拡大(&I)\tCtrl++"},
                                         {ID_VIEW_ZOOM_OUT, "縮小(&O)\tCtrl+-"},
                                         {ID_VIEW_ZOOM_ACTUAL, "等倍(100%)(&A)\tCtrl+0"},
                                         {ID_VIEW_ZOOM_FIT, "ウィンドウに合わせる(&W)"},
                                         kSeparator,
                                         {ID_STAMP_PALETTE, "スタンプ..."}});
    return view;
}

// The second true asks for the window list. PostcardMenu and PsbMenu write out their own version:
// the first words the side-by-side entry differently, the second also has entries for a new window
// and for arranging icons.
PopupMenu BrowserWindowPopup()
{
    return {"ｳｨﾝﾄﾞｳ(&W)",
            true,
            true,
            {{ID_WINDOW_CASCADE, "重ねて表示(&C)"}, {ID_WINDOW_TILE_VERT, "縦に並べて表示"}, {ID_WINDOW_TILE_HORZ, "並べて表示(&T)"}}};
}

// Shared by the document windows' menus. MainFrameMenu spells out its own, whose last caption
// differs by a space, so a change to the help entries has to be made in both places.
PopupMenu BrowserHelpPopup()
{
    return {"ﾍﾙﾌﾟ(&H)", true, false,
            {{ID_HELP_FINDER, "ﾄﾋﾟｯｸの検索(&H)"}, kSeparator, {ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(hagiro) (&A)..."}}};
}

// The caption of ID_IMAGE_BROWSER_FOLDER depends on the window: open a new browser here, choose
// the folder in PostcardMenu, change the folder in ImageBrowserMenu. A caption therefore cannot be
// looked up from the id alone.
PopupMenu ImageBrowserStartPopup()
{
    return {"画像ブラウザ", true, false,
            {{ID_IMAGE_BROWSER_FOLDER, "新しい画像ブラウザを開く..."}, {ID_IMAGE_BROWSER_CHANGE, "ブラウザフォルダーの変更..."}}};
}

PopupMenu TextBrowserStartPopup()
{
    return {"テキストブラウザ", true, false,
            {{ID_TEXT_BROWSER_FOLDER, "新しいテキストブラウザを開く..."}, {ID_TEXT_BROWSER_CHANGE, "ブラウザフォルダーの変更..."}}};
}

std::vector<PopupMenu> MainFrameMenu()
{
    // The three commands below are added to a local copy, so of the other menus only
    // OwnWindowsMenu, which reuses this whole result, shows them.
    PopupMenu view = ViewPopup(false);
    // This entry and the next have the same caption; only the id tells the picture command from
    // the text command.
    view.items.push_back({ID_BROWSER_PICTURE, "ブラウザ読み込み"});
    view.items.push_back({ID_BROWSER_TEXT, "ブラウザ読み込み"});
    view.items.push_back({ID_SENDER_REFRESH, "住所、氏名変更セット"});
    // The braces copy view into the result, so its items must be complete by now.
    return {
        {"ﾌｧｲﾙ(&F)",
         true,
         false,
         Concatenated({NewAndOpenItems(),
                       {kSeparator,
                        {ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)..."},
                        kSeparator,
                        {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"}},
                       RecentItems()})},
        view,
        {"ﾍﾙﾌﾟ(&H)", true, false,
         {{ID_HELP_FINDER, "ﾄﾋﾟｯｸの検索(&H)"}, kSeparator, {ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(hagiro)(&A)..."}}},
        ImageBrowserStartPopup(),
        TextBrowserStartPopup(),
    };
}

std::vector<PopupMenu> PostcardMenu()
{
    // In the edit popup the list before ToolItems ends with a separator and the one after it
    // begins with one, because ToolItems supplies none at its ends. The entry titled kOrderTitle
    // has id 0 like a separator; its non-empty submenu is what makes it a title, so emptying that
    // list would turn it into a separator.
    return {
        {"ﾌｧｲﾙ(&F)",
         true,
         false,
         Concatenated({NewAndOpenItems(),
                       {kSeparator,
                        {ID_FILE_CLOSE, "閉じる(&C)"},
                        {ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"},
                        {ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."},
                        {ID_SAVE_AS_TEMPLATE, "テンプレートとして保存..."},
                        {ID_PACK_PHOTOS_DEFAULT, "いつも写真をカードに含めて保存"},
                        kSeparator,
                        {ID_EXPORT_GIF, "GIF画像として保存(インターネット用)..."},
                        {ID_EXPORT_PNG, "PNG画像として保存..."},
                        {ID_EXPORT_JPEG, "JPEG画像として保存..."},
                        {ID_EXPORT_PDF, "PDFとして保存..."},
                        kSeparator,
                        {ID_FILE_PRINT, "印刷(&P)...\tCtrl+P"},
                        {ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"},
                        {ID_PRINT_BOTH_SIDES, "両面を印刷..."},
                        {ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)..."},
                        kSeparator,
                        {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"}},
                       RecentItems()})},
        {"編集(&E)",
         true,
         false,
         Concatenated({{{ID_EDIT_UNDO, "元に戻す\tCtrl+Z"},
                        {ID_EDIT_REDO, "やり直し\tCtrl+Shift+Z"},
                        kSeparator,
                        {ID_INSERT_PICTURE, "画像取り込み..."},
                        {ID_INSERT_TEXT_FILE, "テキストファイルの読み込み..."},
                        kSeparator},
                       ToolItems(),
                       {kSeparator,
                        {ID_CARD_BACKGROUND, "背景…"},
                        {0,
                         kOrderTitle,
                         {{ID_ORDER_TO_FRONT, "最前面へ"},
                          {ID_ORDER_FORWARD, "前面へ"},
                          {ID_ORDER_BACKWARD, "背面へ"},
                          {ID_ORDER_TO_BACK, "最背面へ"}}},
                        kSeparator,
                        {ID_SENDER_POSTAL, "郵便番号表示"},
                        {ID_SENDER_ADDRESS, "住所"},
                        {ID_SENDER_NAME, "氏名"},
                        {ID_SENDER_PHONE, "電話番号"},
                        {ID_SENDER_FAMILY1, "家族１"},
                        {ID_SENDER_FAMILY2, "家族２"},
                        {ID_SENDER_FAMILY3, "家族３"},
                        {ID_SENDER_FAMILY4, "家族４"},
                        {ID_SENDER_FAMILY5, "家族５"},
                        {ID_SENDER_FAMILY6, "家族６"}}})},
        CardViewPopup(),
        {"文字",
         true,
         false,
         {{ID_INSERT_DATE, "日付の挿入..."}, {ID_TEXT_EXTRAS, "文字の飾り（縁取り・縦中横・折り返し）..."}}},
        {"整列",
         true,
         false,
         {{ID_ALIGN_LEFT, "左揃え"},
          {ID_ALIGN_CENTRE, "左右中央揃え"},
          {ID_ALIGN_RIGHT, "右揃え"},
          {ID_ALIGN_TOP, "上揃え"},
          {ID_ALIGN_MIDDLE, "上下中央揃え"},
          {ID_ALIGN_BOTTOM, "下揃え"},
          kSeparator,
          {ID_DISTRIBUTE_ACROSS, "左右に等間隔"},
          {ID_DISTRIBUTE_DOWN, "上下に等間隔"},
          kSeparator,
          {ID_ALIGN_TO_CARD, "はがきに合わせる"}}},
        {"ｳｨﾝﾄﾞｳ(&W)",
         true,
         true,
         {{ID_WINDOW_CASCADE, "重ねて表示(&C)"}, {ID_WINDOW_TILE_VERT, "縦に並べて表示"}, {ID_WINDOW_TILE_HORZ, "横に並べて表示(&T)"}}},
        {"登録", true, false, {{ID_SENDER_REGISTER, "あなたの住所、氏名登録..."}}},
        {"画像ブラウザ", true, false,
         {{ID_IMAGE_BROWSER_FOLDER, "ブラウザフォルダーの選択..."}, {ID_IMAGE_BROWSER_AT_START, "画像ブラウザ起動時の表示"}}},
        {"テキストブラウザ", true, false,
         {{ID_TEXT_BROWSER_FOLDER, "ブラウザフォルダーの選択..."}, {ID_TEXT_BROWSER_AT_START, "テキストブラウザ起動時の表示"}}},
        BrowserHelpPopup(),
        {"印刷設定", true, false,
         {{ID_PRINT_MODE_STANDARD, "標準モード"},
          {ID_PRINT_MODE_CONVERT, "画像変換モード"},
          {ID_AUTO_FIT, "画像自動寸法補正"},
          kSeparator,
          {ID_PRINT_CALIBRATION, "印刷位置の調整..."}}},
    };
}

std::vector<PopupMenu> ImageBrowserMenu()
{
    return {{"画像ブラウザ", true, false, {{ID_IMAGE_BROWSER_FOLDER, "ブラウザフォルダーの変更..."}}},
            ViewPopup(true), BrowserWindowPopup(), BrowserHelpPopup(), AddedFilePopup()};
}

// Matches ImageBrowserMenu popup for popup; only the first one, with its title and command,
// differs.
std::vector<PopupMenu> TextBrowserMenu()
{
    return {{"テキストブラウザ", true, false, {{ID_TEXT_BROWSER_FOLDER, "ブラウザフォルダーの変更..."}}},
            ViewPopup(true), BrowserWindowPopup(), BrowserHelpPopup(), AddedFilePopup()};
}

std::vector<PopupMenu> PsbMenu()
{
    // The file popup is written out because it shares too little with NewAndOpenItems: one
    // ID_FILE_NEW replaces the vertical and horizontal card entries. The recent entry stands
    // between two separators, so RecentItems, which brings just the leading one, is not used
    // either.
    return {
        {"ﾌｧｲﾙ(&F)",
         true,
         false,
         {{ID_FILE_NEW, "新規作成(&N)\tCtrl+N"},
          {ID_NEW_FROM_TEMPLATE, "テンプレートから新規作成..."},
          {ID_FILE_OPEN, "開く(&O)...\tCtrl+O"},
          {ID_FILE_CLOSE, "閉じる(&C)"},
          {ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"},
          {ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."},
          kSeparator,
          {ID_FILE_PRINT, "印刷(&P)...\tCtrl+P"},
          {ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"},
          {ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)..."},
          kSeparator,
          {ID_FILE_MRU_FILE1, "最新のﾌｧｲﾙ"},
          kSeparator,
          {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"}}},
        {"編集(&E)",
         true,
         false,
         {{ID_EDIT_UNDO, "元に戻す(&U)\tCtrl+Z"},
          kSeparator,
          {ID_EDIT_CUT, "切り取り(&T)\tCtrl+X"},
          {ID_EDIT_COPY, "ｺﾋﾟｰ(&C)\tCtrl+C"},
          {ID_EDIT_PASTE, "貼り付け(&P)\tCtrl+V"}}},
        ViewPopup(true),
        {"ｳｨﾝﾄﾞｳ(&W)",
         true,
         true,
         {{ID_WINDOW_NEW, "新しいｳｨﾝﾄﾞｳを開く(&N)"},
          {ID_WINDOW_CASCADE, "重ねて表示(&C)"},
          {ID_WINDOW_TILE_VERT, "縦に並べて表示"},
          {ID_WINDOW_TILE_HORZ, "並べて表示(&T)"},
          {ID_WINDOW_ARRANGE, "ｱｲｺﾝの整列(&A)"}}},
        ImageBrowserStartPopup(),
        TextBrowserStartPopup(),
        BrowserHelpPopup(),
    };
}

// The address book and address side: the menus of the frame without documents, and the window
// list to go back to the cards.
std::vector<PopupMenu> OwnWindowsMenu()
{
    // MainFrameMenu returns a new vector, so the popup appended here does not reach the main
    // frame's own menu.
    std::vector<PopupMenu> menus = MainFrameMenu();
    menus.push_back(BrowserWindowPopup());
    return menus;
}

} // namespace

// Builds the menus anew on each call, so the caller owns the result and can change it without
// affecting later calls. The texts are still shared pointers to constant strings and must not be
// freed.
std::vector<PopupMenu> MenuResource(int menuId)
{
    switch (menuId) {
    case IDR_MAINFRAME: return MainFrameMenu();
    case IDR_HAGIROTYPE: return PostcardMenu();
    case IDR_GRAPHICSTYPE: return ImageBrowserMenu();
    case IDR_TEXTSTYPE: return TextBrowserMenu();
    case IDR_PSBTYPE: return PsbMenu();
    case IDR_OWNWINDOWS: return OwnWindowsMenu();
    default: return {};
    }
}
