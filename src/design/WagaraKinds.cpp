/*
 * Keeps one row for each pattern and finds rows by word, name or kind, walking the same table each
 * time. The pointers and references it gives out lead into that table, which is built on the first
 * call and then stays unchanged, so callers needn't copy a row. A row's last word has to be an id
 * in WagaraPresets, where DefaultWagaraLook looks it up.
 */
#include "design/WagaraKinds.h"

const std::vector<WagaraKindRow>& WagaraKindTable()
{
    static const std::vector<WagaraKindRow> table = {
        {WagaraKind::Seigaiha, "seigaiha", "青海波", 10, "ai"},
        {WagaraKind::Asanoha, "asanoha", "麻の葉", 10, "sakura"},
        {WagaraKind::AsanohaIro, "asanoha-iro", "色麻の葉", 10, "kohaku"},
        {WagaraKind::AsanohaHoshi, "asanoha-hoshi", "一つ麻の葉", 8, "konkin"},
        {WagaraKind::Shippo, "shippo", "七宝", 10, "kin"},
        {WagaraKind::Ichimatsu, "ichimatsu", "市松", 8, "wakakusa"},
        {WagaraKind::Kikko, "kikko", "亀甲", 10, "ai"},
        {WagaraKind::Uroko, "uroko", "鱗", 8, "shukin"},
        {WagaraKind::Yagasuri, "yagasuri", "矢絣", 10, "kohaku"},
        {WagaraKind::Kagome, "kagome", "籠目", 8, "sumi"},
        {WagaraKind::Hishi, "hishi", "入子菱", 10, "wakakusa"},
        {WagaraKind::Matsukawabishi, "matsukawabishi", "松皮菱", 12, "konkin"},
        {WagaraKind::Ajiro, "ajiro", "網代", 10, "kin"},
        {WagaraKind::Raimon, "raimon", "雷文", 8, "shukin"},
        {WagaraKind::Sakura, "sakura", "桜散らし", 10, "sakura"},
        {WagaraKind::Ume, "ume", "梅散らし", 10, "kohaku"},
        {WagaraKind::Zuiun, "zuiun", "瑞雲", 14, "konkin"},
        {WagaraKind::Kinpaku, "kinpaku", "金箔", 10, "shukin"},
        {WagaraKind::Washi, "washi", "和紙", 10, "washi"},
    };
    return table;
}

const WagaraKindRow* FindWagaraKind(std::string_view idOrName)
{
    for (const WagaraKindRow& row : WagaraKindTable()) {
        // The whole text must match, capitals included.
        if (idOrName == row.id || idOrName == row.name)
            return &row;
    }
    return nullptr;
}

const WagaraKindRow& WagaraKindOf(WagaraKind kind)
{
    for (const WagaraKindRow& row : WagaraKindTable()) {
        if (row.kind == kind)
            return row;
    }
    // A kind without a row gets the first one, 青海波, so the reference is valid for any number.
    return WagaraKindTable().front();
}
