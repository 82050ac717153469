#pragma once
// Postal-code data files: the SKK postal-code dictionary shipped by skkdic-extra
// ("1000001 /東京都千代田区千代田/", EUC-JIS-2004) and Japan Post's KEN_ALL file, either the
// current UTF-8 one-record-per-line CSV or the older Shift-JIS file whose long town names run
// over several lines.

#include <string>
#include <string_view>
#include <vector>

#include "address/ImportProblem.h"

// One town (or area) under one postal code: the address from the prefecture to the town.
struct PostalRecord {
    std::string code;  // seven ASCII digits
    std::string address;

    bool operator==(const PostalRecord&) const = default;
};

// Where skkdic-extra installs its dictionary.
inline constexpr const char* kPackagedPostalDictionary = "/usr/share/skk/SKK-JISYO.zipcode";

std::vector<PostalRecord> ParseSkkPostalDictionary(std::string_view bytes, ImportProblems& problems);
std::vector<PostalRecord> ParseJapanPostFile(std::string_view bytes, ImportProblems& problems);

// The town name as an address line wants it: Japan Post's notes ("以下に掲載がない場合",
// "（次のビルを除く）", "○○の次に番地がくる場合") removed.
std::string TownForAddress(std::string_view town);
