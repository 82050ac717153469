/*
 * Gathers the twelve categories into one vector, built on the first call and shared by later ones.
 */
#include "browsers/PhraseLibrary.h"

const std::vector<PhraseCategory>& StockPhraseLibrary()
{
    static const std::vector<PhraseCategory> library = {
        NengaPhrases(), ShochuPhrases(), TogoPhrases(), AitePhrases(),  TohoPhrases(), BusataPhrases(),
        OreiPhrases(),  MusubiPhrases(), HaruPhrases(), NatsuPhrases(), AkiPhrases(),  FuyuPhrases(),
    };
    return library;
}
