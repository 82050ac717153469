// background IN.pst OUT.pst GROUND...: gives the card a ground to its edges (or none) and saves
// it, as 「背景…」 does in the window. GROUND is the ground's text form:
//   none | colour #rrggbb | gradient linear|radial #rrggbb #rrggbb [angle=DEG]
//   | pattern NAME [scale=MM] [angle=DEG] [colors=PRESET | #rrggbb #rrggbb [#rrggbb]] [seed=N]
//     [band=top|bottom|left|right:MM]
//   | picture PATH [cover|fit] [#rrggbb]
#include <string>
#include <vector>

#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "design/GroundBlock.h"
#include "design/WagaraKinds.h"
#include "model/CHagiroDoc.h"
#include "platform/CardFileMessages.h"

namespace {

constexpr const char* kUsage =
    "usage: background IN.pst OUT.pst none | colour #rrggbb | gradient linear|radial #rrggbb #rrggbb [angle=DEG]"
    " | pattern NAME [scale=MM] [angle=DEG] [colors=...] [seed=N] [band=EDGE:MM] | picture PATH [cover|fit]";

std::string PatternNames()
{
    std::string names;
    for (const WagaraKindRow& row : WagaraKindTable())
        names += std::string(names.empty() ? "" : ", ") + row.id + " (" + row.name + ")";
    return names;
}

std::string PatternProblemText(WagaraLookProblem problem, const std::string& word)
{
    switch (problem) {
    case WagaraLookProblem::None: return {};
    case WagaraLookProblem::Empty: return "和柄の名前がありません。使える和柄: " + PatternNames();
    case WagaraLookProblem::UnknownPattern: return "知らない和柄です: " + word + "\n使える和柄: " + PatternNames();
    case WagaraLookProblem::UnknownWord: return "和柄の指定が分かりません: " + word;
    case WagaraLookProblem::BadNumber: return "数ではありません: " + word;
    case WagaraLookProblem::OutOfRange: return "範囲の外です: " + word + " (scale は 2～100 mm、angle は -360～360 度)";
    case WagaraLookProblem::BadColour: return "色は #rrggbb か色の組の名前で指定してください: " + word;
    case WagaraLookProblem::ColourCount: return "色は二つか三つ指定してください: " + word;
    }
    return {};
}

std::string GroundProblemText(const GroundLookResult& result)
{
    switch (result.problem) {
    case GroundLookProblem::None: return {};
    case GroundLookProblem::Empty: return kUsage;
    case GroundLookProblem::UnknownKind: return "知らない背景の種類です: " + result.word + "\n" + kUsage;
    case GroundLookProblem::MissingValue: return "値が足りません: " + result.word + "\n" + kUsage;
    case GroundLookProblem::BadColour: return "色は #rrggbb で指定してください: " + result.word;
    case GroundLookProblem::BadNumber: return "値が正しくありません: " + result.word;
    case GroundLookProblem::UnknownWord: return "分からない指定です: " + result.word;
    case GroundLookProblem::Pattern: return PatternProblemText(result.patternProblem, result.word);
    }
    return {};
}

int Background(const std::vector<std::string>& args)
{
    if (args.size() < 3)
        return CliFail(kUsage);
    const GroundLookResult ground = ParseGroundWords(std::vector<std::string>(args.begin() + 2, args.end()));
    if (!ground.look)
        return CliFail("background: " + GroundProblemText(ground));
    CHagiroDoc card;
    std::string error;
    // Only a card read whole is written: a damaged one would be saved with its losses.
    if (!ReadBatchCardFile(args[0], card, error))
        return CliFail(error);
    WriteCardGround(card, *ground.look);
    if (const CardFileResult written = card.WriteFile(args[1]); !written)
        return CliFail(CardFileProblemText(written));
    return 0;
}

const bool registered = RegisterCliCommand("background", {"IN.pst OUT.pst GROUND...", Background});

}  // namespace
