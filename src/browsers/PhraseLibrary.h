#pragma once
// The built-in library of stock phrases for letters and greeting cards that the text browser
// offers. The texts are UTF-8 here (the source encoding); they are converted to Shift-JIS where
// they are handed to the editor. A line break inside a phrase is CR LF, as on the card.

#include "browsers/DatePhrases.h"

#include <span>
#include <string_view>
#include <vector>

// A node that holds dates also offers them for the card's year (DatePhrases), after its fixed ones.
struct PhraseSubCategory {
    std::string_view title;
    std::span<const std::string_view> phrases;
    DatePhrases dates = DatePhrases::None;
};

// A category holds either sub-categories or phrases directly, never both.
struct PhraseCategory {
    std::string_view title;
    std::span<const PhraseSubCategory> subCategories;
    std::span<const std::string_view> phrases;
    DatePhrases dates = DatePhrases::None;
};

// The twelve categories in the order the browser shows them.
PhraseCategory NengaPhrases();  // New Year cards
PhraseCategory ShochuPhrases();  // summer greetings
PhraseCategory TogoPhrases();  // opening and closing words, dates
PhraseCategory AitePhrases();  // asking after the addressee
PhraseCategory TohoPhrases();  // news of oneself
PhraseCategory BusataPhrases();  // apologies for a long silence
PhraseCategory OreiPhrases();  // thanks
PhraseCategory MusubiPhrases();  // closing greetings
PhraseCategory HaruPhrases();  // spring
PhraseCategory NatsuPhrases();  // summer
PhraseCategory AkiPhrases();  // autumn
PhraseCategory FuyuPhrases();  // winter

const std::vector<PhraseCategory>& StockPhraseLibrary();
