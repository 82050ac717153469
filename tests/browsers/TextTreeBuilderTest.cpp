#include <gtest/gtest.h>

#include "browsers/TextTreeNode.h"
#include "model/ShiftJis.h"

namespace {

std::string Sjis(std::string_view utf8)
{
    return Utf8ToShiftJis(utf8).value();
}

TEST(TextTreeBuilder, FolderLabelKeepsWhatShiftJisCanHold)
{
    // Characters without a Shift-JIS form ("é", an emoji) and bytes that are not UTF-8 become one
    // '?' each; the rest of the path survives around them.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/u/日本/", Sjis("/home/u/日本/")},
        {"/home/u/日本é😀/", Sjis("/home/u/日本") + "?" + "?/"},
        {"/home/\xff\xe6\x97u/", "/home/" + std::string(3, '?') + "u/"},
    };
    for (const auto& [label, want] : cases) {
        const TextTreeNode root = BuildTextBrowserTree(label, {}, CalendarDate{2026, 12, 15});
        ASSERT_EQ(root.children.size(), 2u);
        const TextTreeNode& folder = root.children[1];
        EXPECT_EQ(folder.label, label);
        EXPECT_EQ(folder.shiftJis, want) << label;
        EXPECT_TRUE(folder.children.empty());
    }
}

TEST(TextTreeBuilder, PreviewShowsWholeCharactersAndKeepsTheBytesItRead)
{
    // A preview cut inside a two-byte character: the tree shows no half character, a pick passes
    // the bytes as read.
    const std::string cut = Sjis("謹賀新年") + "\x90";
    const std::vector<TextTreeNode> nodes = BuildTextFileNodes({{"card.txt", cut}});
    ASSERT_EQ(nodes.size(), 1u);
    ASSERT_EQ(nodes[0].children.size(), 1u);
    EXPECT_EQ(nodes[0].children[0].label, "謹賀新年");
    EXPECT_EQ(nodes[0].children[0].shiftJis, cut);
}

}  // namespace
