#pragma once
// The text browser's tree as plain data: built by pure functions, shown by CTextTree and printed
// by the batch tool, so the widget and the printout can never disagree.

#include <string>
#include <string_view>
#include <vector>

#include "browsers/DatePhrases.h"
#include "browsers/TextFileScan.h"

// Indices into the strip of 36 tree images (normal image; the selected one is listed beside it).
namespace TextTreeImage {
inline constexpr int kRoot = 0;  // selected 15
inline constexpr int kKanyoku = 1;  // selected 16
inline constexpr int kFolder = 2;  // selected 17
inline constexpr int kFirstCategory = 3;  // the 12 categories 3..14, selected 18..29
inline constexpr int kSelectedOffset = 15;
inline constexpr int kSubCategory = 30;  // selected 31
inline constexpr int kPhrase = 32;  // selected 33; also a file's preview
inline constexpr int kFile = 34;  // selected 35
inline constexpr int kCount = 36;
}  // namespace TextTreeImage

struct TextTreeNode {
    std::string label;  // UTF-8 as shown (a file node: the file's name as the file system has it)
    std::string shiftJis;  // the item's text as the program holds it: what a pick of it passes on
    int image = 0;
    int selectedImage = 0;
    std::vector<TextTreeNode> children;
};

inline constexpr std::string_view kTextBrowserRootLabel = "テキストブラウザ";
inline constexpr std::string_view kKanyokuLabel = "慣用句";

// "慣用句" with the 12 categories, their sub-categories and the phrases; the date nodes also offer
// the dates of the year a card written on today is for.
TextTreeNode BuildPhraseTree(const CalendarDate& today);

// One node per text file labelled with its name, holding one leaf: the file's preview.
std::vector<TextTreeNode> BuildTextFileNodes(const std::vector<TextFileEntry>& files);

// The whole tree: the root, "慣用句" and the folder node labelled with the folder itself.
TextTreeNode BuildTextBrowserTree(const std::string& folder, const std::vector<TextFileEntry>& files,
                                  const CalendarDate& today);
