/*
 * Builds a CTextTree over a temporary folder and checks the phrase and file nodes it makes, the
 * image numbers they carry and what a double click hands on. The fixture collects the picks in a
 * vector and answers the tree with m_editorOpen, so a test can play a card window that takes the
 * text or the lack of one. Files have to be in the folder before OnInitialUpdate, which reads it
 * and builds the nodes. Expected phrases go through Sjis, because a pick carries Shift_JIS bytes
 * while the labels are Unicode. The last test looks at the node images alone, without a tree.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <optional>
#include <set>

#include "browsers/CTextTree.h"
#include "browsers/TextTreeImages.h"
#include "model/ShiftJis.h"
#include "platform/MessageService.h"
#include "support/TreeClicks.h"

using test_support::DoubleClick;

namespace {

// value() throws when the conversion yields nothing, so a literal without a Shift_JIS form ends
// the test instead of being compared as empty text.
std::string Sjis(std::string_view utf8)
{
    return Utf8ToShiftJis(utf8).value();
}

// Looks through the direct children and returns the first match, or null when there is none, so
// callers check the result before using it.
QTreeWidgetItem* ChildLabelled(QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    }
    return nullptr;
}

// A node without children counts as one leaf itself. A category gives the same total whether its
// phrases hang straight under it or in subcategories, but an empty category would give 1, not 0.
int CountLeaves(QTreeWidgetItem* item)
{
    if (item->childCount() == 0)
        return 1;
    int leaves = 0;
    for (int i = 0; i < item->childCount(); ++i)
        leaves += CountLeaves(item->child(i));
    return leaves;
}

// The pair is the normal image, then the selected one. A role that holds no data reads as 0.
std::pair<int, int> Images(QTreeWidgetItem* item)
{
    return {item->data(0, CTextTree::kImageRole).toInt(), item->data(0, CTextTree::kSelectedImageRole).toInt()};
}

class CTextTreeTest : public ::testing::Test {
protected:
    // The handler notes how many beeps had sounded when it was called, which later shows the order
    // of pick and beep. Its return value tells the tree whether a card took the text. The widget
    // is made tall so that many rows are in view without scrolling.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The trailing slash is part of the folder's name here: file names are appended to it
        // directly, and the folder node's label is compared with it as it stands.
        m_folder = m_dir.path().toStdString() + "/";
        m_tree.resize(400, 2000);
        m_tree.show();
        m_tree.SetPickHandler([this](const TextPick& pick) {
            m_picks.push_back(pick);
            m_beepsWhenHandled.push_back(m_messages.Beeps().size());
            return m_editorOpen;
        });
    }

    // Binary mode keeps "\r\n" and Shift_JIS bytes as given. The stream is a temporary, so the
    // file is closed and complete when the statement ends.
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(m_folder + name, std::ios::binary) << bytes;
    }

    // With a subcategory the index counts inside it, without one it counts the category's own
    // children. Phrase(0, 5, 3) is the fourth phrase in the sixth subcategory of the first
    // category.
    QTreeWidgetItem* Phrase(int category, std::optional<int> subCategory, int index) const
    {
        QTreeWidgetItem* parent = m_tree.CategoryItem(category);
        if (subCategory)
            parent = parent->child(*subCategory);
        return parent->child(index);
    }

    QTemporaryDir m_dir;
    std::string m_folder;
    // Declared before the tree: members are destroyed in reverse order, so the tree goes first,
    // then the service that records its beeps, then the directory.
    ScriptedMessageService m_messages;
    CTextTree m_tree;
    bool m_editorOpen = true;
    std::vector<TextPick> m_picks;
    // Runs parallel to m_picks: entry i is the number of beeps heard before pick i was handled.
    std::vector<size_t> m_beepsWhenHandled;
};

TEST_F(CTextTreeTest, BuildsRootPhrasesAndFolderWithImagesAndExpansion)
{
    m_tree.OnInitialUpdate(m_folder);
    ASSERT_EQ(m_tree.topLevelItemCount(), 1);
    QTreeWidgetItem* root = m_tree.RootItem();
    EXPECT_EQ(root->text(0), "テキストブラウザ");
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(m_tree.KanyokuItem()->text(0), "慣用句");
    EXPECT_EQ(m_tree.FolderItem()->text(0), QString::fromStdString(m_folder));
    // From the root to the twelfth category the selected image is the normal one plus 15: (0, 15)
    // here, (14, 29) for the last category. From 30 on, the two images of a pair lie side by side.
    EXPECT_EQ(Images(root), std::make_pair(0, 15));
    EXPECT_EQ(Images(m_tree.KanyokuItem()), std::make_pair(1, 16));
    EXPECT_EQ(Images(m_tree.FolderItem()), std::make_pair(2, 17));
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(m_tree.KanyokuItem()->isExpanded());
    EXPECT_TRUE(m_tree.FolderItem()->isExpanded());

    ASSERT_EQ(m_tree.KanyokuItem()->childCount(), 12);
    // The fixed phrases, and after them in the three date nodes those of the card's year: 7 for New
    // Year cards, 3 for summer greetings, 5 for letters.
    const int totals[] = {95 + 7, 23 + 3, 56 + 5, 22, 11, 19, 12, 24, 51, 46, 49, 31};
    // Zero means that the phrases hang straight under the category, so its child count equals its
    // total: the second category has 26 children, while the first has 7 children holding 102
    // phrases.
    const int subCategories[] = {7, 0, 20, 0, 0, 0, 0, 4, 4, 4, 4, 4};
    int phrases = 0;
    for (int c = 0; c < 12; ++c) {
        QTreeWidgetItem* category = m_tree.CategoryItem(c);
        EXPECT_EQ(category, m_tree.KanyokuItem()->child(c));
        EXPECT_EQ(Images(category), std::make_pair(3 + c, 18 + c)) << c;
        EXPECT_FALSE(category->isExpanded()) << c;
        EXPECT_EQ(CountLeaves(category), totals[c]) << category->text(0).toStdString();
        phrases += CountLeaves(category);
        const int subs = subCategories[c];
        EXPECT_EQ(category->childCount(), subs ? subs : totals[c]);
        for (int s = 0; s < category->childCount(); ++s) {
            QTreeWidgetItem* child = category->child(s);
            if (subs) {
                EXPECT_EQ(Images(child), std::make_pair(30, 31));
                EXPECT_FALSE(child->isExpanded());
                for (int p = 0; p < child->childCount(); ++p)
                    EXPECT_EQ(Images(child->child(p)), std::make_pair(32, 33));
            } else {
                EXPECT_EQ(Images(child), std::make_pair(32, 33));
            }
        }
    }
    // The fixed phrases add up to 439, and the card year's dates add 7 + 3 + 5.
    EXPECT_EQ(phrases, 439 + 15);
    EXPECT_EQ(m_tree.FolderItem()->childCount(), 0);
}

TEST_F(CTextTreeTest, FileNodesHoldTheirPreview)
{
    // Longer than a preview on purpose. The label must stop after 80 bytes, which is the alphabet
    // three times and then "AB".
    std::string twoHundred;
    for (int i = 0; i < 200; ++i)
        twoHundred += static_cast<char>('A' + i % 26);
    Write("long.txt", twoHundred);
    Write("short.txt", "ten bytes!");
    Write("greeting.txt", Sjis("謹賀新年\r\n本年もよろしく"));
    m_tree.OnInitialUpdate(m_folder);

    QTreeWidgetItem* folder = m_tree.FolderItem();
    ASSERT_EQ(folder->childCount(), 3);
    // In name order, which differs from the order in which the files were written above.
    const QStringList want = {"greeting.txt", "long.txt", "short.txt"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(folder->child(i)->text(0), want[i]);
        EXPECT_EQ(Images(folder->child(i)), std::make_pair(34, 35));
        ASSERT_EQ(folder->child(i)->childCount(), 1);
        EXPECT_EQ(Images(folder->child(i)->child(0)), std::make_pair(32, 33));
    }
    EXPECT_EQ(folder->child(1)->child(0)->text(0).toStdString(), twoHundred.substr(0, 80));
    EXPECT_EQ(folder->child(2)->child(0)->text(0), "ten bytes!");
    // The label is decoded to Unicode, and the file's "\r\n" becomes a single line feed.
    EXPECT_EQ(folder->child(0)->child(0)->text(0), "謹賀新年\n本年もよろしく");
}

TEST_F(CTextTreeTest, DoubleClickedPhraseGoesToTheEditorThenBeeps)
{
    m_tree.OnInitialUpdate(m_folder);
    QTreeWidgetItem* kinga = Phrase(0, 0, 0);
    ASSERT_EQ(kinga->text(0), "謹賀新年");
    DoubleClick(m_tree, kinga);

    ASSERT_EQ(m_picks.size(), 1u);
    EXPECT_EQ(m_picks[0].kind, TextPickKind::Phrase);
    EXPECT_EQ(m_picks[0].phraseText, Sjis("謹賀新年"));
    // A phrase comes from no file of the folder, yet its pick still carries this path, so the
    // receiver has to tell the cases apart by kind.
    EXPECT_EQ(m_picks[0].textPath, m_folder + "intext.ixt");
    // The editor has handled the pick before the beep sounds.
    EXPECT_EQ(m_beepsWhenHandled[0], 0u);
    EXPECT_EQ(m_messages.Beeps(), std::vector<BeepKind>{BeepKind::Default});
    EXPECT_TRUE(m_messages.Boxes().empty());
}

TEST_F(CTextTreeTest, PhraseWithALineBreakPassesBothLines)
{
    m_tree.OnInitialUpdate(m_folder);
    QTreeWidgetItem* henrei = Phrase(0, 5, 3);
    DoubleClick(m_tree, henrei);
    ASSERT_EQ(m_picks.size(), 1u);
    const std::string& text = m_picks[0].phraseText;
    EXPECT_TRUE(text.starts_with(Sjis("年賀状を頂戴いたしまして恐縮しております．\r\n")))
        << henrei->text(0).toStdString();
    // The check above would also pass for a text cut off right after the break, so something must
    // follow it.
    EXPECT_GT(text.size(), Sjis("年賀状を頂戴いたしまして恐縮しております．\r\n").size());
}

TEST_F(CTextTreeTest, FilePreviewPassesTheFileAndMixedCasePassesThePreview)
{
    Write("letter.txt", "Dear friend, this is the whole letter and more than eighty bytes long, surely enough.");
    // 79 single bytes and one two-byte character make 81 bytes, so a cut at 80 falls inside the
    // character. The pick must carry its lone first byte unchanged, which a text rebuilt from the
    // decoded label might not.
    const std::string mixedPreview = std::string(79, 'x') + Sjis("あ");
    Write("mixed.Txt", mixedPreview);
    m_tree.OnInitialUpdate(m_folder);
    QTreeWidgetItem* letter = ChildLabelled(m_tree.FolderItem(), "letter.txt");
    QTreeWidgetItem* mixed = ChildLabelled(m_tree.FolderItem(), "mixed.Txt");
    ASSERT_TRUE(letter && mixed);

    DoubleClick(m_tree, letter->child(0));
    DoubleClick(m_tree, mixed->child(0));
    ASSERT_EQ(m_picks.size(), 2u);
    // The letter is 85 bytes long, more than a preview holds, so the pick names the file and the
    // receiver can read the whole text.
    EXPECT_EQ(m_picks[0].kind, TextPickKind::File);
    EXPECT_EQ(m_picks[0].textPath, m_folder + "letter.txt");
    // ".Txt" is neither ".txt" nor ".TXT": the preview travels as a phrase, cut where it was read.
    EXPECT_EQ(m_picks[1].kind, TextPickKind::Phrase);
    EXPECT_EQ(m_picks[1].phraseText, mixedPreview.substr(0, 80));
    EXPECT_EQ(m_picks[1].textPath, m_folder + "intext.ixt");
}

TEST_F(CTextTreeTest, DoubleClickOnABranchOnlyTogglesIt)
{
    Write("letter.txt", "hello");
    m_tree.OnInitialUpdate(m_folder);
    // The category is opened first, which brings its child into view. The phrase root comes last
    // because it starts expanded, and closing it hides the categories.
    QTreeWidgetItem* branches[] = {m_tree.CategoryItem(0), m_tree.CategoryItem(0)->child(0),
                                   ChildLabelled(m_tree.FolderItem(), "letter.txt"), m_tree.KanyokuItem()};
    for (QTreeWidgetItem* branch : branches) {
        const bool expanded = branch->isExpanded();
        DoubleClick(m_tree, branch);
        EXPECT_NE(branch->isExpanded(), expanded) << branch->text(0).toStdString();
    }
    EXPECT_TRUE(m_picks.empty());
    EXPECT_TRUE(m_messages.Beeps().empty());
}

// What counts as a leaf is the lack of children, not the kind of node: a folder without text files
// passes its own path as the phrase.
TEST_F(CTextTreeTest, EmptyFolderNodeIsALeafPassedAsAPhrase)
{
    m_tree.OnInitialUpdate(m_folder);
    DoubleClick(m_tree, m_tree.FolderItem());
    ASSERT_EQ(m_picks.size(), 1u);
    EXPECT_EQ(m_picks[0].kind, TextPickKind::Phrase);
    EXPECT_EQ(m_picks[0].phraseText, m_folder);
}

TEST_F(CTextTreeTest, NoPostcardOpenMeansNoBeep)
{
    // The handler now answers false. The pick is still delivered, but the tree must stay silent,
    // with neither a beep nor a box.
    m_editorOpen = false;
    m_tree.OnInitialUpdate(m_folder);
    DoubleClick(m_tree, Phrase(1, std::nullopt, 0));
    ASSERT_EQ(m_picks.size(), 1u);
    EXPECT_EQ(m_picks[0].phraseText, Sjis("暑中お見舞い申し上げます"));
    EXPECT_TRUE(m_messages.Beeps().empty());
    EXPECT_TRUE(m_messages.Boxes().empty());
}

// A second OnInitialUpdate has to drop the old nodes first, or there would be two roots. It also
// reads the folder anew, so the file written in between appears.
TEST_F(CTextTreeTest, RebuildReplacesTheTree)
{
    m_tree.OnInitialUpdate(m_folder);
    Write("new.txt", "added later");
    m_tree.OnInitialUpdate(m_folder);
    EXPECT_EQ(m_tree.topLevelItemCount(), 1);
    EXPECT_EQ(m_tree.FolderItem()->childCount(), 1);
}

TEST(TextTreeImages, ThirtySixDistinctImagesOf16By16)
{
    const QImage strip = TextTreeImageStrip();
    // 36 images of 16 pixels side by side: 36 * 16 = 576.
    EXPECT_EQ(strip.size(), QSize(576, 16));
    std::set<QByteArray> seen;
    for (int i = 0; i < 36; ++i) {
        // In this format a row of 16 pixels is 64 bytes without padding, so comparing the bytes
        // compares pixels and nothing else.
        const QImage image = TextTreeImageAt(i).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(16, 16)) << i;
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        EXPECT_TRUE(seen.insert(bytes).second) << "image " << i << " repeats an earlier one";
    }
    // Valid numbers run from 0 to 35; one step outside either end gives a null image, not a
    // neighbour.
    EXPECT_TRUE(TextTreeImageAt(36).isNull());
    EXPECT_TRUE(TextTreeImageAt(-1).isNull());
}

}  // namespace
