// Opening and closing words of a letter, and dates.
#include "browsers/PhraseLibrary.h"

namespace {

// The lists below are constants at namespace scope because the spans in kSubCategories point at
// them without copying; a list local to a function would leave its span dangling.
constexpr std::string_view kIppan[] = {
    "拝啓", "拝呈", "啓上", "啓白", "呈上", "一筆啓上", "拝進", "粛啓",
};
constexpr std::string_view kIppanJosei[] = {"一筆申し上げます"};
constexpr std::string_view kKetsugo[] = {"敬具", "敬白", "拝具"};
constexpr std::string_view kKetsugoJosei[] = {
    "かしこ", "あなかしこ", "かしく", "めでたくかしこ", "ではごきげんよう",
};
constexpr std::string_view kTeicho[] = {"謹啓", "謹呈", "恭啓"};
constexpr std::string_view kTeichoJosei[] = {"謹んで申し上げます"};
constexpr std::string_view kKetsugoTeicho[] = {"謹言", "謹白", "頓首"};
constexpr std::string_view kShoryaku[] = {"前略", "冠省", "略啓"};
constexpr std::string_view kShoryakuJosei[] = {"前文お許し下さい"};
constexpr std::string_view kKetsugoShoryaku[] = {"草々", "早々", "不一", "不備", "不尽"};
constexpr std::string_view kIsogi[] = {"急白", "急啓", "急呈"};
constexpr std::string_view kIsogiJosei[] = {"とり急ぎ申し上げます"};
constexpr std::string_view kHenshin[] = {"拝復", "拝答", "復啓"};
constexpr std::string_view kHenshinTeicho[] = {"謹復"};
constexpr std::string_view kHenshinJosei[] = {"お手紙拝見致しました"};
constexpr std::string_view kSaishin[] = {"再啓", "再呈", "追啓"};
constexpr std::string_view kSaishinJosei[] = {"重ねて申し上げます"};
constexpr std::string_view kShitashii[] = {"啓", "こんにちわ", "ごきげんいかがですか"};
constexpr std::string_view kKetsugoShitashii[] = {"さようなら", "ではまた"};
// These are fixed texts for August 2002, in the same five styles and order as LetterPhrases writes
// for the current date. 平成 十四年 agrees with the era count there: 2002 - 1989 + 1 = 14.
constexpr std::string_view kHizuke[] = {
    "平成 １４年 ８月 ８日", "２００２年 ８月 ８日", "二〇〇二年 八月 八日", "平成 十四年 八月 吉日", "2002年 8月 8日",
};

// A row with no third value takes DatePhrases::None; only the 日付 row asks for computed dates as
// well.
constexpr PhraseSubCategory kSubCategories[] = {
    {"頭語(一般的)", kIppan},
    {"頭語(一般的、女性用)", kIppanJosei},
    {"結語", kKetsugo},
    {"結語(女性用)", kKetsugoJosei},
    {"頭語(丁重な場合)", kTeicho},
    {"頭語(丁重な場合、女性用)", kTeichoJosei},
    {"結語(丁重な場合)", kKetsugoTeicho},
    {"頭語(前文省略の場合)", kShoryaku},
    {"頭語(前文省略の場合、女性用)", kShoryakuJosei},
    {"結語(前文省略の場合)", kKetsugoShoryaku},
    {"頭語(急ぎの場合)", kIsogi},
    {"頭語(急ぎの場合、女性用)", kIsogiJosei},
    {"頭語(返信の場合)", kHenshin},
    {"頭語(返信の場合、丁重)", kHenshinTeicho},
    {"頭語(返信の場合、女性用)", kHenshinJosei},
    {"頭語(再信の場合)", kSaishin},
    {"頭語(再信の場合、女性用)", kSaishinJosei},
    {"頭語(親しい人の場合)", kShitashii},
    {"結語(親しい人の場合)", kKetsugoShitashii},
    {"日付", kHizuke, DatePhrases::Letter},
};

}  // namespace

// The category has sub-categories, so its own phrase list stays empty. The result holds only views
// of constants that last as long as the program, so it can be copied and kept freely.
PhraseCategory TogoPhrases()
{
    return {"慣用句：頭語、結語、日付", kSubCategories, {}};
}
