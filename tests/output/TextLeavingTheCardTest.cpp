// A text that runs off the card is named by the check before every output, in one box that
// names the action; wrapped inside its width it stays on the card and the check says nothing.
#include <gtest/gtest.h>

#include "CardExportSupport.h"
#include "output/PrePrintCheck.h"
#include "platform/MessageService.h"

namespace {

using namespace card_export_test;

TEST(TextLeavingTheCard, TheCheckNamesItOncePerActionUntilTheTextWrapsInside)
{
    ScriptedMessageService messages;
    TestCard test(CARD_VERTICAL);
    // Twenty squares from 60 units in, well past the card's right edge.
    CClptext& text = test.AddText(0, RGB(0, 0, 0), test.rcCard.x() + 60, test.rcCard.y() + 10);
    std::string squares;
    for (int k = 0; k < 20; ++k)
        squares += kSquares.substr(0, 2);
    text.SetText(squares.c_str(), static_cast<uint16_t>(test.rcCard.x() + 60),
                 static_cast<uint16_t>(test.rcCard.y() + 10));
    ASSERT_GT(text.m_rcText.right, test.rcCard.x() + test.rcCard.width());
    const OutputCard output{test.items, test.card, test.rcCard, QStringLiteral("Newpost.pst"), {}, nullptr};

    for (const OutputAction action : {OutputAction::Print, OutputAction::SavePng, OutputAction::SaveGif}) {
        messages.Answer(MsgResult::Cancel);
        EXPECT_FALSE(ConfirmPrePrintCheck(output, nullptr, action));
        const QString said = messages.Texts().back();
        EXPECT_TRUE(said.startsWith(OutputActionName(action) + QStringLiteral("の前に"))) << said.toStdString();
        EXPECT_EQ(said.count(QStringLiteral("はがきの端で切れます")), 1) << said.toStdString();
    }
    EXPECT_EQ(messages.Boxes().size(), size_t{3});

    // Wrapped at 150 units the squares take a few lines that end inside the card.
    TextExtras wrapped;
    wrapped.wrapExtent = 150;
    text.SetExtras(wrapped);
    EXPECT_GT(text.m_nLines, 1);
    EXPECT_LE(text.m_rcText.right, test.rcCard.x() + test.rcCard.width());
    EXPECT_LE(text.m_rcText.bottom, test.rcCard.y() + test.rcCard.height());
    for (const PrintProblem& problem : CheckBeforePrinting(test.items, test.card, test.rcCard))
        ADD_FAILURE() << problem.text.toStdString();
    EXPECT_TRUE(ConfirmPrePrintCheck(output, nullptr, OutputAction::Print));
    EXPECT_EQ(messages.Boxes().size(), size_t{3});
}

}  // namespace
