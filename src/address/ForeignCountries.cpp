// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
#include "address/ForeignCountries.h"

#include <algorithm>
#include <string>

#include "address/ContactText.h"

namespace {

// The short forms the post of these countries asks for, "name=SHORT", compared as CountryKey
// compares (spaces and dots left out).
constexpr std::string_view kUsStates =
    "alabama=AL|alaska=AK|arizona=AZ|arkansas=AR|california=CA|colorado=CO|connecticut=CT|delaware=DE|"
    "districtofcolumbia=DC|washingtondc=DC|florida=FL|georgia=GA|hawaii=HI|idaho=ID|illinois=IL|indiana=IN|"
    "iowa=IA|kansas=KS|kentucky=KY|louisiana=LA|maine=ME|maryland=MD|massachusetts=MA|michigan=MI|minnesota=MN|"
    "mississippi=MS|missouri=MO|montana=MT|nebraska=NE|nevada=NV|newhampshire=NH|newjersey=NJ|newmexico=NM|"
    "newyork=NY|northcarolina=NC|northdakota=ND|ohio=OH|oklahoma=OK|oregon=OR|pennsylvania=PA|rhodeisland=RI|"
    "southcarolina=SC|southdakota=SD|tennessee=TN|texas=TX|utah=UT|vermont=VT|virginia=VA|washington=WA|"
    "westvirginia=WV|wisconsin=WI|wyoming=WY|puertorico=PR|guam=GU|カリフォルニア州=CA|ニューヨーク州=NY|"
    "ハワイ州=HI|ワシントン州=WA|テキサス州=TX";
// Quebec has two entries so that the spelling with the accent finds QC as well as the one without.
// NextItem cuts this text at '|' and RegionAsWritten cuts each entry at '=', so neither sign can
// stand inside a name.
constexpr std::string_view kCanadianProvinces =
    "alberta=AB|britishcolumbia=BC|manitoba=MB|newbrunswick=NB|newfoundlandandlabrador=NL|novascotia=NS|"
    "ontario=ON|princeedwardisland=PE|quebec=QC|québec=QC|saskatchewan=SK|northwestterritories=NT|nunavut=NU|"
    "yukon=YT";
// Short forms repeat between countries: WA is Western Australia here and Washington in the list
// for the USA, and NT is in Canada's list too. They do not clash because RegionAsWritten searches
// the list of one country only.
constexpr std::string_view kAustralianStates =
    "newsouthwales=NSW|victoria=VIC|queensland=QLD|southaustralia=SA|westernaustralia=WA|tasmania=TAS|"
    "northernterritory=NT|australiancapitalterritory=ACT";

// The values go by position: names, printed, locality, ownScript, regions. A row that stops after
// ownScript has empty regions, and RegionAsWritten then gives the region back unchanged. The first
// row holding a spelling wins, so a new spelling belongs in one row only. Punctuation and spaces
// in a pattern are part of the layout: Springfield, Illinois, 62701 is meant to read "Springfield,
// IL 62701" by the first row, while Canada has two spaces before the code and Hong Kong has no
// {code}.
const ForeignCountry kCountries[] = {
    {"us|usa|unitedstates|unitedstatesofamerica|america|アメリカ|アメリカ合衆国|米国",
     U"USA",              U"{city}, {region} {code}",  {},                         kUsStates},
    {"ca|can|canada|カナダ",
     U"CANADA",           U"{city} {region}  {code}",  {},                         kCanadianProvinces},
    {"gb|gbr|uk|unitedkingdom|greatbritain|england|scotland|wales|イギリス|英国|イングランド|スコットランド",
     U"UNITED KINGDOM",   U"{city}\n{region}\n{code}",  {}},
    {"ie|irl|ireland|Éire|アイルランド",
     U"IRELAND",          U"{city}\n{region}\n{code}",  {}},
    {"au|aus|australia|オーストラリア|豪州",
     U"AUSTRALIA",        U"{city} {region} {code}",   {},                         kAustralianStates},
    {"nz|nzl|newzealand|ニュージーランド",
     U"NEW ZEALAND",      U"{city} {code}",            {}},
    {"de|deu|germany|deutschland|ドイツ",
     U"GERMANY",          U"{code} {city}",            {}},
    {"fr|fra|france|フランス",
     U"FRANCE",           U"{code} {city}",            {}},
    {"it|ita|italy|italia|イタリア",
     U"ITALY",            U"{code} {city} {region}",   {}},
    {"es|esp|spain|españa|espana|スペイン",
     U"SPAIN",            U"{code} {city}\n{region}",  {}},
    {"pt|prt|portugal|ポルトガル",
     U"PORTUGAL",         U"{code} {city}",            {}},
    {"nl|nld|netherlands|thenetherlands|holland|nederland|オランダ",
     U"NETHERLANDS",      U"{code} {city}",            {}},
    {"be|bel|belgium|belgique|belgië|ベルギー",
     U"BELGIUM",          U"{code} {city}",            {}},
    {"ch|che|switzerland|schweiz|suisse|svizzera|スイス",
     U"SWITZERLAND",      U"{code} {city}",            {}},
    {"at|aut|austria|Österreich|オーストリア",
     U"AUSTRIA",          U"{code} {city}",            {}},
    {"se|swe|sweden|sverige|スウェーデン",
     U"SWEDEN",           U"{code} {city}",            {}},
    {"no|nor|norway|norge|ノルウェー",
     U"NORWAY",           U"{code} {city}",            {}},
    {"dk|dnk|denmark|danmark|デンマーク",
     U"DENMARK",          U"{code} {city}",            {}},
    {"fi|fin|finland|suomi|フィンランド",
     U"FINLAND",          U"{code} {city}",            {}},
    {"pl|pol|poland|polska|ポーランド",
     U"POLAND",           U"{code} {city}",            {}},
    {"br|bra|brazil|brasil|ブラジル",
     U"BRAZIL",           U"{city} - {region}\n{code}", {}},
    {"mx|mex|mexico|méxico|メキシコ",
     U"MEXICO",           U"{code} {city}, {region}",  {}},
    {"ru|rus|russia|russianfederation|ロシア",
     U"RUSSIA",           U"{city}\n{region}\n{code}",  {}},
    {"cn|chn|china|prc|peoplesrepublicofchina|中国|中華人民共和国|中华人民共和国",
     U"CHINA",            U"{city}, {region} {code}",  U"{code}\n{region}{city}"},
    {"tw|twn|taiwan|台湾|臺灣|台灣",
     U"TAIWAN",           U"{city}, {region} {code}",  U"{code}\n{region}{city}"},
    {"kr|kor|korea|southkorea|republicofkorea|韓国|大韓民国|한국|대한민국",
     U"KOREA",            U"{city}, {region} {code}",  U"{code}\n{region} {city}"},
    {"hk|hkg|hongkong|香港",
     U"HONG KONG",        U"{city}\n{region}",         U"{region}{city}"},
    {"sg|sgp|singapore|シンガポール",
     U"SINGAPORE",        U"{city} {code}",            {}},
    {"th|tha|thailand|タイ",
     U"THAILAND",         U"{city}, {region} {code}",  {}},
    {"in|ind|india|インド",
     U"INDIA",            U"{city} {code}\n{region}",  {}},
    {"ph|phl|philippines|フィリピン",
     U"PHILIPPINES",      U"{city}\n{code} {region}",  {}},
    {"vn|vnm|vietnam|ベトナム",
     U"VIET NAM",         U"{city}\n{region} {code}",  {}},
    {"id|idn|indonesia|インドネシア",
     U"INDONESIA",        U"{city} {code}\n{region}",  {}},
    {"my|mys|malaysia|マレーシア",
     U"MALAYSIA",         U"{code} {city}\n{region}",  {}},
};

// The empty printed is how a caller can tell that the country was not found. This row stands
// outside kCountries, so the search never looks at it.
const ForeignCountry kDefault = {{}, {}, U"{code} {city}\n{region}", {}};

// The next item of a '|' list, taken off its front.
std::string_view NextItem(std::string_view& list)
{
    // Without a bar, find gives npos and substr(0, npos) is the whole list, so the last item needs
    // no case of its own.
    const size_t bar = list.find('|');
    const std::string_view item = list.substr(0, bar);
    // The bar itself is skipped. After the last item the list is empty, which is what ends the
    // callers' loops: "us|usa" gives "us", then "usa", then nothing is left.
    list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
    return item;
}

// Whether one item of names has this key. The key must already have been through CountryKey, since
// only the items are folded here. Items are compared whole, so "indonesia" does not stop at
// India's "ind".
bool Names(std::string_view names, std::string_view key)
{
    // names is this function's own copy of the view, so using it up leaves the table row as it
    // was.
    while (!names.empty()) {
        if (CountryKey(NextItem(names)) == key)
            return true;
    }
    return false;
}

}  // namespace

// The result is a view: into the country's list on a match, otherwise into the caller's own text.
// That text must therefore live as long as the result is used.
std::string_view RegionAsWritten(const ForeignCountry& country, std::string_view region)
{
    const std::string key = CountryKey(region);
    for (std::string_view rest = country.regions; !rest.empty();) {
        const std::string_view row = NextItem(rest);
        const size_t equals = row.find('=');
        // An entry without '=' is passed over. Both names are folded and must be equal in full, so
        // "New York" gives NY, and "Washington DC" gives DC rather than the WA of "washington".
        if (equals != std::string_view::npos && CountryKey(row.substr(0, equals)) == key)
            return row.substr(equals + 1);
    }
    // A region already in its short form ends here too: "CA" is not a name in the list, so it
    // comes back exactly as typed.
    return region;
}

// The reference is to a constant row that lives as long as the program, so callers may keep it and
// have nothing to free.
const ForeignCountry& ForeignCountryOf(std::string_view country)
{
    // Folded once here; Names folds the table's spellings again at each search.
    const std::string key = CountryKey(country);
    // The row inside the lambda is a table entry; the row outside is the iterator that find_if
    // returns.
    const auto row = std::find_if(std::begin(kCountries), std::end(kCountries),
                                  [&](const ForeignCountry& row) { return Names(row.names, key); });
    return row == std::end(kCountries) ? kDefault : *row;
}
