/*
 * Looks up the status-bar prompt and tool tip for a command id. PromptFor gets one combined string
 * from PromptTextFor, which asks the tool table first and then the list here, and splits it at the
 * line break. The data is constant and no state is kept between calls, so lookups can come in any
 * order.
 */
#include "app/CommandTable.h"

#include "card/ToolTable.h"
#include "platform/CommandIds.h"

#include <array>

namespace {

// Both texts share one UTF-8 literal, so an entry needs a single string and the split is left to
// PromptFor.
struct PromptEntry {
    int id;
    const char* text;  // status prompt, then "\n" and the tool tip when there is one
};

// The array takes its size from the list, so a new command needs only a new line. Order has no
// effect unless an id appears twice, when the first entry wins. Matching is exact: the entry for
// ID_FILE_MRU_FILE1 serves that one id and no neighbouring ones. Entries without a line break,
// such as ID_SENDER_POSTAL, have a status prompt but no tool tip.
constexpr std::array kPrompts = {
    PromptEntry{ID_NEW_VERTICAL_CARD, "縦型の絵はがき新規作成\n縦型の新規作成"},
    PromptEntry{ID_NEW_HORIZONTAL_CARD, "横型の絵はがき新規作成\n横型の新規作成"},
    PromptEntry{ID_NEW_FROM_TEMPLATE, "年賀状などのテンプレートから新しい絵はがきを作ります\nテンプレートから新規作成"},
    PromptEntry{ID_STAMP_PALETTE, "正月の飾りや干支、落款、絵文字のスタンプをはがきに置きます\nスタンプ"},
    PromptEntry{ID_SAVE_AS_TEMPLATE,
                "この絵はがきをテンプレートとして保存し、テンプレートの一覧に加えます\nテンプレートとして保存"},
    PromptEntry{ID_FILE_OPEN, "既存の絵はがきファイル(.pst)を開く\n絵はがきファイルを開く"},
    PromptEntry{ID_FILE_NEW, "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ"},
    PromptEntry{ID_FILE_CLOSE, "作業中のﾌｧｲﾙを閉じる\n閉じる"},
    PromptEntry{ID_FILE_SAVE, "作業中のﾌｧｲﾙを保存\n保存"},
    PromptEntry{ID_FILE_SAVE_AS, "作業中のﾌｧｲﾙに名前を付けて保存\n名前をつけて保存"},
    PromptEntry{ID_EXPORT_GIF, "インターネットメール用のGIF画像として保存\nGIF画像として保存"},
    PromptEntry{ID_EXPORT_PNG, "印刷と同じ解像度のPNG画像として保存\nPNG画像として保存"},
    PromptEntry{ID_EXPORT_JPEG, "印刷と同じ解像度のJPEG画像として保存\nJPEG画像として保存"},
    PromptEntry{ID_EXPORT_PDF, "印刷と同じレイアウトのPDFとして保存\nPDFとして保存"},
    PromptEntry{ID_FILE_PRINT, "作業中のﾌｧｲﾙを印刷\n印刷"},
    PromptEntry{ID_FILE_PRINT_PREVIEW, "ﾌﾙｽｸﾘｰﾝで表示\n印刷ﾌﾟﾚﾋﾞｭｰ"},
    PromptEntry{ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀ/印刷設定の変更\nﾌﾟﾘﾝﾀの設定"},
    PromptEntry{ID_FILE_MRU_FILE1, "このﾌｧｲﾙを開く"},
    PromptEntry{ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
    PromptEntry{ID_EDIT_UNDO, "直前に行った動作を元に戻す\n元に戻す"},
    PromptEntry{ID_EDIT_REDO, "元に戻した動作をやり直す\nやり直し"},
    PromptEntry{ID_EDIT_CUT, "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに移動する\n切り取り"},
    PromptEntry{ID_EDIT_COPY, "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存する\nｺﾋﾟｰ"},
    PromptEntry{ID_EDIT_PASTE, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付ける\n貼り付け"},
    PromptEntry{ID_INSERT_PICTURE, "画像ファイルを取り込む\n画像取り込み"},
    PromptEntry{ID_INSERT_TEXT_FILE, "テキストファイルの読み込み\nテキスト読み込み"},
    PromptEntry{ID_INSERT_DATE, "今日の日付や元旦の日付を選んだ書き方でテキストとして置く\n日付の挿入"},
    PromptEntry{ID_ALIGN_LEFT, "選んだものの左端を揃える（一つだけのときは、はがきの左端に）\n左揃え"},
    PromptEntry{ID_ALIGN_CENTRE, "選んだものの左右の中央を揃える\n左右中央揃え"},
    PromptEntry{ID_ALIGN_RIGHT, "選んだものの右端を揃える\n右揃え"},
    PromptEntry{ID_ALIGN_TOP, "選んだものの上端を揃える\n上揃え"},
    PromptEntry{ID_ALIGN_MIDDLE, "選んだものの上下の中央を揃える\n上下中央揃え"},
    PromptEntry{ID_ALIGN_BOTTOM, "選んだものの下端を揃える\n下揃え"},
    PromptEntry{ID_DISTRIBUTE_ACROSS, "選んだ三つ以上のものを左右に等しい間隔で並べる\n左右に等間隔"},
    PromptEntry{ID_DISTRIBUTE_DOWN, "選んだ三つ以上のものを上下に等しい間隔で並べる\n上下に等間隔"},
    PromptEntry{ID_ALIGN_TO_CARD, "揃えるとき、選んだもの同士でなく、はがきの端や中央に合わせる\nはがきに合わせる"},
    PromptEntry{ID_TEXT_EXTRAS, "選んだテキストの縁取り・袋文字、縦中横、折り返す長さを設定\n文字の飾り"},
    PromptEntry{ID_SENDER_POSTAL, "あなたの郵便番号の表示・非表示"},
    PromptEntry{ID_SENDER_ADDRESS, "あなたの住所の表示・非表示"},
    PromptEntry{ID_SENDER_NAME, "あなたの氏名の表示・非表示"},
    PromptEntry{ID_SENDER_PHONE, "あなたの電話番号の表示・非表示"},
    PromptEntry{ID_SENDER_FAMILY1, "あなたの家族の表示・非表示"},
    PromptEntry{ID_SENDER_FAMILY2, "あなたの家族の表示・非表示"},
    PromptEntry{ID_SENDER_FAMILY3, "あなたの家族の表示・非表示"},
    PromptEntry{ID_SENDER_FAMILY4, "あなたの家族の表示・非表示"},
    PromptEntry{ID_SENDER_FAMILY5, "あなたの家族の表示・非表示"},
    PromptEntry{ID_SENDER_FAMILY6, "あなたの家族の表示・非表示"},
    PromptEntry{ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示"},
    PromptEntry{ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
    PromptEntry{ID_VIEW_ZOOM_IN, "絵はがきを拡大して表示\n拡大"},
    PromptEntry{ID_VIEW_ZOOM_OUT, "絵はがきを縮小して表示\n縮小"},
    PromptEntry{ID_VIEW_ZOOM_ACTUAL, "絵はがきを等倍(100%)で表示\n等倍"},
    PromptEntry{ID_CARD_BACKGROUND, "はがきの端まで届く背景（色、グラデーション、和柄、画像）を選びます\n背景"},
    PromptEntry{ID_VIEW_ZOOM_FIT, "絵はがき全体がウィンドウに収まるように表示\nウィンドウに合わせる"},
    PromptEntry{ID_BROWSER_PICTURE, "画像を左右反転（領域内でクリックﾞ）\n画像 左右反転"},
    PromptEntry{ID_WINDOW_NEW, "作業中のｳｨﾝﾄﾞｳを複写して表示\n新しいｳｨﾝﾄﾞｳ"},
    PromptEntry{ID_WINDOW_CASCADE, "ｳｨﾝﾄﾞｳを重ねて表示\n重ねて表示"},
    PromptEntry{ID_WINDOW_TILE_VERT, "ｳｨﾝﾄﾞｳを左右に並べて表示\n左右に並べて表示"},
    PromptEntry{ID_WINDOW_TILE_HORZ, "ｳｨﾝﾄﾞｳを上下に並べて表示\n上下に並べて表示"},
    PromptEntry{ID_WINDOW_ARRANGE, "ｳｨﾝﾄﾞｳの下にｱｲｺﾝを整列\nｱｲｺﾝの整列"},
    PromptEntry{ID_SENDER_REGISTER, "あなたの住所、氏名、家族等を登録して下さい"},
    PromptEntry{ID_IMAGE_BROWSER_FOLDER, "新しいフォルダーで画像ブラウザを開く..."},
    PromptEntry{ID_IMAGE_BROWSER_CHANGE, "現在のフォルダーを閉じて新しいフォルダーをブラウザします"},
    PromptEntry{ID_TEXT_BROWSER_FOLDER, "新しいフォルダーでテキストブラウザを開く..."},
    PromptEntry{ID_TEXT_BROWSER_CHANGE, "現在のフォルダーを閉じて新しいフォルダーをブラウザします"},
    PromptEntry{ID_IMAGE_BROWSER_AT_START, "画像ブラウザの起動時の表示・非表示"},
    PromptEntry{ID_TEXT_BROWSER_AT_START, "テキストブラウザの起動時の表示・非表示"},
    PromptEntry{ID_PACK_PHOTOS_DEFAULT, "名前を付けて保存で、写真をカードに含めて保存することを最初から選んでおきます"},
    PromptEntry{ID_AUTO_FIT, "画像読み込み時、縦横寸法をはがきサイズに自動調整します"},
    PromptEntry{ID_PRINT_BOTH_SIDES, "絵柄面を印刷してから、同じ宛名の宛名面を同じ順番で印刷します\n両面を印刷"},
    PromptEntry{ID_PRINT_CALIBRATION, "調整用シートを印刷し、プリンタごとの印刷位置のずれを補正します\n印刷位置の調整"},
    PromptEntry{ID_HELP_FINDER, "ﾄﾋﾟｯｸの検索\nﾄﾋﾟｯｸの検索"},
    PromptEntry{ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
    PromptEntry{ID_CONTEXT_HELP, "ﾎﾞﾀﾝ、ﾒﾆｭｰ、ｳｨﾝﾄﾞｳのﾍﾙﾌﾟを表示\nﾍﾙﾌﾟ"},
    PromptEntry{ID_HELP, "ﾍﾙﾌﾟ ﾄﾋﾟｯｸを表示\nﾍﾙﾌﾟ"},
};

// The tools' prompts are in the tool table; these are the other commands'.
const char* PromptTextFor(int commandId)
{
    // The tool table takes precedence, so an entry in kPrompts for an id that is also a tool's
    // command would never be used. The tool's prompt is returned unchanged and must follow the
    // same layout, status text first and then the tip after a line break.
    if (const ToolDescriptor* tool = ToolForCommand(commandId))
        return tool->prompt;
    // A plain linear search, which stops at the first entry with this id.
    for (const PromptEntry& entry : kPrompts)
        if (entry.id == commandId)
            return entry.text;
    // A null pointer tells PromptFor that the command has no prompt; it is not an error.
    return nullptr;
}

}  // namespace

// The returned strings are decoded copies, so callers do not depend on the tables' literals.
CommandPrompt PromptFor(int commandId)
{
    const char* entry = PromptTextFor(commandId);
    // Checked before decoding, so an unknown command ends with both texts empty.
    if (entry == nullptr)
        return {};
    const QString text = QString::fromUtf8(entry);
    // Searching the decoded text makes the position count QString units and not UTF-8 bytes, as
    // left() and mid() below expect.
    const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
    // The whole text is then the status prompt, and the tool tip stays empty.
    if (lineBreak < 0)
        return {text, QString()};
    // The break itself belongs to neither part: the ID_FILE_SAVE entry gives "作業中のﾌｧｲﾙを保存" as
    // status and "保存" as tip. Only the first break splits, so a second one would stay inside the
    // tip.
    return {text.left(lineBreak), text.mid(lineBreak + 1)};
}

// A fixed text, independent of the prompts above.
QString IdleStatusText()
{
    return QStringLiteral("ﾍﾙﾌﾟを表示するには [F1] を押してください。");
}
