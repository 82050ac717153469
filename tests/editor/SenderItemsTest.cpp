/*
 * Checks that the sender items on a card stay in step in three places: the show flags and strings
 * of the card record, the item objects of the view's session, and the registered data in
 * g_SenderData. Each test prepares the card first and opens the view on it afterwards, then runs
 * sender commands or mouse events and compares the record with the session. The toggle commands
 * add and remove items, and the refresh command copies new registered data into the card.
 */
#include "EditorFixture.h"

using namespace editor_test;

namespace {

// False both when the view does not handle the command and when it leaves the check mark unset.
bool Checked(CHagiroView& view, int command)
{
    CmdUI ui;
    ui.id = command;
    return view.UpdateCommand(ui) && ui.checked.value_or(false);
}

std::vector<int> ShownItems(const CHagiroDoc& card, const CHagiroView& view)
{
    std::vector<int> shown;
    for (int k = 0; k < kSenderItemCount; ++k) {
        const size_t item = static_cast<size_t>(k);
        // Flag and object must agree for each index. EXPECT rather than ASSERT, so that a mismatch
        // is reported with its index and the list is still built.
        EXPECT_EQ(card.m_nSenderShow[item] == 1, view.Session().Sender(item) != nullptr) << "item " << k;
        if (card.m_nSenderShow[item] == 1)
            shown.push_back(k);
    }
    return shown;
}

}  // namespace

TEST_F(EditorFixture, NewVerticalCardShowsTheRegisteredItemsAndTogglesThem)
{
    NewCard(CARD_VERTICAL);
    OpenView();
    EXPECT_EQ(ShownItems(Card(), *view), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Checked(*view, ID_SENDER_NAME));
    EXPECT_FALSE(Checked(*view, ID_SENDER_FAMILY1));
    EXPECT_EQ(view->Session().Sender(SENDER_ADDRESS)->Text(), "Tokyo");
    // The address hangs from its anchor (70, 80) in the vertical font.
    EXPECT_EQ(view->Session().Sender(SENDER_ADDRESS)->m_rcText.right, 70);
    EXPECT_EQ(view->Session().Sender(SENDER_ADDRESS)->m_rcText.top, 80);

    Run(ID_SENDER_FAMILY1);
    EXPECT_TRUE(Checked(*view, ID_SENDER_FAMILY1));
    EXPECT_EQ(view->Session().Sender(SENDER_FAMILY1)->m_rcText.right, 50);
    EXPECT_EQ(view->Session().Sender(SENDER_FAMILY1)->m_rcText.top, 355);
    Run(ID_SENDER_FAMILY1);
    EXPECT_FALSE(Checked(*view, ID_SENDER_FAMILY1));
    // Switching an item off removes its object from the session; it is not merely hidden.
    EXPECT_EQ(view->Session().Sender(SENDER_FAMILY1), nullptr);
    EXPECT_TRUE(document->IsModified()) << "toggling twice still marks the card";
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(EditorFixture, NewVerticalCardWithoutRegisteredDataShowsTheSamplesAndRefusesToggles)
{
    // Cleared before the card is made, so that card and view both start from unregistered data.
    g_SenderData.bRegistered = 0;
    NewCard(CARD_VERTICAL);
    OpenView();
    EXPECT_EQ(ShownItems(Card(), *view), (std::vector<int>{0, 1, 2, 3, 4, 5, 9}));
    Run(ID_SENDER_FAMILY4);
    Run(ID_SENDER_PHONE);
    EXPECT_EQ(messages.Texts(), (std::vector<QString>(2, QStringLiteral("あなたの住所、氏名の登録をして下さい！！"))));
    EXPECT_EQ(ShownItems(Card(), *view), (std::vector<int>{0, 1, 2, 3, 4, 5, 9}));
    EXPECT_FALSE(document->IsModified());
}

TEST_F(EditorFixture, MovedItemComesBackWhereItWasMoved)
{
    NewCard(CARD_HORIZONTAL);
    // Only the phone is left on the card, so the press below cannot take hold of another item.
    Card().m_nSenderShow.fill(0);
    SetSender(SENDER_PHONE, "03-0000", 300, 200);
    OpenView();
    Tool(TOOL_MOVE);
    Press({305, 205});
    MoveTo({285, 215});
    Release({285, 215});
    // The press is 5 right of and 5 below the anchor (300, 200). The drag goes by (-20, +10), so
    // the anchor becomes (280, 210) and not the release point.
    EXPECT_EQ(Card().m_SenderStyle[SENDER_PHONE].m_nX, 280);
    EXPECT_EQ(Card().m_SenderStyle[SENDER_PHONE].m_nY, 210);
    // The first run takes the item off and the second puts it back, so its place has to come from
    // the style record.
    Run(ID_SENDER_PHONE);
    Run(ID_SENDER_PHONE);
    EXPECT_EQ(view->Session().Sender(SENDER_PHONE)->m_rcText.left, 280);
    EXPECT_EQ(view->Session().Sender(SENDER_PHONE)->m_rcText.top, 210);
    EXPECT_EQ(view->Session().Sender(SENDER_PHONE)->Text(), "03-0000");
}

TEST_F(EditorFixture, RefreshTakesTheNewDataIntoShownAndHiddenItems)
{
    NewCard(CARD_HORIZONTAL);
    OpenView();
    const RECT before = view->Session().Sender(SENDER_NAME)->m_rcText;
    g_SenderData.szName = "Hagiro Taro";
    g_SenderData.szFamily[5] = "Hanako";
    Run(ID_SENDER_REFRESH);
    EXPECT_EQ(view->Session().Sender(SENDER_NAME)->Text(), "Hagiro Taro");
    // Only left and top are compared, because the new name may have another width.
    EXPECT_EQ(view->Session().Sender(SENDER_NAME)->m_rcText.left, before.left);
    EXPECT_EQ(view->Session().Sender(SENDER_NAME)->m_rcText.top, before.top);
    // Family entry 5 lands in sender string 8 while that item is still hidden; switching it on
    // below shows the new text.
    EXPECT_EQ(Card().m_strSender[8], "Hanako");
    EXPECT_TRUE(document->IsModified());
    Run(ID_SENDER_FAMILY6);
    EXPECT_EQ(view->Session().Sender(8)->Text(), "Hanako");
}
