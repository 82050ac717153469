/*
 * Turns the stock phrases and a list of scanned text files into one tree of plain nodes. A node
 * carries two texts, the UTF-8 label that is shown and the Shift-JIS bytes that a pick passes on,
 * plus its two image indices. BuildTextBrowserTree joins the two halves: the phrase tree, made
 * category by category, and the file nodes, which hang under the folder node. A subtree is filled
 * before it is moved into its parent, and no state is kept between calls.
 */
#include <optional>

#include "browsers/PhraseLibrary.h"
#include "browsers/TextTreeNode.h"
#include "model/ShiftJis.h"

namespace {

// The length of the well-formed UTF-8 sequence at the start of text; 1 for a stray byte.
size_t Utf8SequenceLength(std::string_view text)
{
    // Reads the first byte unchecked, so text must not be empty; the loop in LabelToShiftJis
    // guarantees that.
    const auto lead = static_cast<unsigned char>(text[0]);
    // The top bits of the lead byte give the length: 0xE3 masked with 0xF0 is 0xE0, so 3 bytes.
    // ASCII and continuation bytes match no pattern and count as 1.
    const size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
    // A sequence cut off by the end of the text is taken as a stray byte, so the check below stays
    // inside the text.
    if (length > text.size())
        return 1;
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

// Labels come from the file system too (the folder, file names), which may hold characters
// Shift-JIS lacks; those become '?' one character at a time instead of losing the whole label.
std::string LabelToShiftJis(std::string_view utf8)
{
    if (std::optional<std::string> whole = Utf8ToShiftJis(utf8))
        return *whole;
    std::string out;
    size_t at = 0;
    while (at < utf8.size()) {
        const size_t length = Utf8SequenceLength(utf8.substr(at));
        // One '?' stands for the whole piece, so a three-byte character that does not convert
        // leaves a single mark, not three.
        const std::optional<std::string> converted = Utf8ToShiftJis(utf8.substr(at, length));
        out += converted ? *converted : std::string("?");
        // The length is at least 1, so the loop moves on even over malformed bytes.
        at += length;
    }
    return out;
}

TextTreeNode LabelNode(std::string_view label, int image, int selectedImage)
{
    return {std::string(label), LabelToShiftJis(label), image, selectedImage, {}};
}

void AppendPhrases(TextTreeNode& parent, std::span<const std::string_view> phrases)
{
    for (std::string_view phrase : phrases)
        parent.children.push_back(LabelNode(phrase, TextTreeImage::kPhrase, TextTreeImage::kPhrase + 1));
}

void AppendDates(TextTreeNode& parent, DatePhrases dates, const CalendarDate& today)
{
    for (const std::string& phrase : DatePhrasesFor(dates, today))
        parent.children.push_back(LabelNode(phrase, TextTreeImage::kPhrase, TextTreeImage::kPhrase + 1));
}

TextTreeNode CategoryNode(const PhraseCategory& category, int index, const CalendarDate& today)
{
    // Category 0 gets image 3 and selected image 18, category 11 gets 14 and 29. An index above 11
    // would run into the selected images.
    const int image = TextTreeImage::kFirstCategory + index;
    TextTreeNode node = LabelNode(category.title, image, image + TextTreeImage::kSelectedOffset);
    for (const PhraseSubCategory& sub : category.subCategories) {
        TextTreeNode subNode = LabelNode(sub.title, TextTreeImage::kSubCategory, TextTreeImage::kSubCategory + 1);
        AppendPhrases(subNode, sub.phrases);
        AppendDates(subNode, sub.dates, today);
        node.children.push_back(std::move(subNode));
    }
    // The category's own phrases come after its sub-categories, and the dates of today's card year
    // after the fixed phrases.
    AppendPhrases(node, category.phrases);
    AppendDates(node, category.dates, today);
    return node;
}

}  // namespace

TextTreeNode BuildPhraseTree(const CalendarDate& today)
{
    TextTreeNode kanyoku =
        LabelNode(kKanyokuLabel, TextTreeImage::kKanyoku, TextTreeImage::kKanyoku + TextTreeImage::kSelectedOffset);
    const std::vector<PhraseCategory>& library = StockPhraseLibrary();
    // The position in the library picks the category's image, so reordering the library also moves
    // the icons.
    for (size_t i = 0; i < library.size(); ++i)
        kanyoku.children.push_back(CategoryNode(library[i], static_cast<int>(i), today));
    return kanyoku;
}

std::vector<TextTreeNode> BuildTextFileNodes(const std::vector<TextFileEntry>& files)
{
    std::vector<TextTreeNode> nodes;
    for (const TextFileEntry& file : files) {
        TextTreeNode fileNode = LabelNode(file.name, TextTreeImage::kFile, TextTreeImage::kFile + 1);
        // Shown without a lone lead byte left by the cut; a pick passes the bytes as read.
        fileNode.children.push_back({ShiftJisToUtf8Lossy(ShiftJisPrefix(file.preview, file.preview.size())),
                                     file.preview,
                                     TextTreeImage::kPhrase,
                                     TextTreeImage::kPhrase + 1,
                                     {}});
        nodes.push_back(std::move(fileNode));
    }
    return nodes;
}

TextTreeNode BuildTextBrowserTree(const std::string& folder, const std::vector<TextFileEntry>& files,
                                  const CalendarDate& today)
{
    TextTreeNode root =
        LabelNode(kTextBrowserRootLabel, TextTreeImage::kRoot, TextTreeImage::kRoot + TextTreeImage::kSelectedOffset);
    // The phrase tree is the root's first child and the folder its second; the folder node is
    // there even when files is empty.
    root.children.push_back(BuildPhraseTree(today));
    TextTreeNode folderNode =
        LabelNode(folder, TextTreeImage::kFolder, TextTreeImage::kFolder + TextTreeImage::kSelectedOffset);
    folderNode.children = BuildTextFileNodes(files);
    root.children.push_back(std::move(folderNode));
    return root;
}
