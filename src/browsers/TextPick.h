#pragma once
// What a double-click in the text browser hands to the postcard editor.

#include <functional>
#include <string>
#include <string_view>

enum class TextPickKind { Phrase, File };

struct TextPick {
    TextPickKind kind = TextPickKind::Phrase;
    // Shift-JIS text to place (a phrase pick only).
    std::string phraseText;
    // A file pick: the file to read. A phrase pick: the folder followed by the marker name
    // "intext.ixt", whose extension tells the editor to take phraseText; no such file exists.
    std::string textPath;
};

// Receives a pick; returns true when a postcard editor took it (the browser then beeps).
using TextPickHandler = std::function<bool(const TextPick&)>;

inline constexpr std::string_view kPhraseMarkerName = "intext.ixt";

// folder + "/" + name, without doubling a separator the folder already ends in.
std::string JoinFolderPath(std::string_view folder, std::string_view name);

// True when label holds ".txt" or ".TXT" anywhere (case-sensitive: ".Txt" does not count).
bool NamesTextFile(std::string_view label);

// The pick for a double-clicked leaf whose parent is labelled parentLabel: a file's preview when
// the parent names a text file, otherwise a phrase with the leaf's own text.
TextPick PickForLeaf(std::string_view folder, std::string_view leafShiftJis, std::string_view parentLabel);
