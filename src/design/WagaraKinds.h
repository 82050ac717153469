#pragma once
// The 和柄 patterns the program draws, one row each: the word of the text form, the name the
// user reads, the usual size of the motif and the colours it starts in.

#include <string_view>
#include <vector>

// A frame's 和柄 border is kept in the card by this number (design/FrameWagara): add new
// patterns at the end, never between.
enum class WagaraKind {
    Seigaiha,
    Asanoha,
    AsanohaIro,
    AsanohaHoshi,
    Shippo,
    Ichimatsu,
    Kikko,
    Uroko,
    Yagasuri,
    Kagome,
    Hishi,
    Matsukawabishi,
    Ajiro,
    Raimon,
    Sakura,
    Ume,
    Zuiun,
    Kinpaku,
    Washi,
};

struct WagaraKindRow {
    WagaraKind kind;
    const char* id;  // in the text form
    const char* name;  // as the user reads it
    double scaleMm;  // usual motif size
    const char* preset;  // usual colours
};

// Every pattern, in the order the dialog lists them.
const std::vector<WagaraKindRow>& WagaraKindTable();
// By the word of the text form or by the name.
const WagaraKindRow* FindWagaraKind(std::string_view idOrName);
const WagaraKindRow& WagaraKindOf(WagaraKind kind);
