// The order of the card's pictures and stamps: the block's bytes both ways and every damaged
// form refused; the present items in the stored order with the others in front; the four moves;
// the order kept in the card and read back; trims and frames replacing the ones before them in
// a picture's edits.
#include <gtest/gtest.h>

#include "model/Archive.h"
#include "model/CHagiroDoc.h"
#include "model/CardItemOrder.h"

namespace {

using K = OrderedKind;

OrderedItem P(uint16_t slot)
{
    return {K::Picture, slot};
}
OrderedItem S(uint16_t index)
{
    return {K::Stamp, index};
}

TEST(CardItemOrder, TheBlockIsACountAndItsItemsAndNothingElse)
{
    const ItemOrder order = {P(3), S(1), P(0)};
    const std::vector<uint8_t> bytes = EncodeItemOrder(order);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{3, 0, 1, 3, 0, 2, 1, 0, 1, 0, 0}));
    EXPECT_EQ(DecodeItemOrder(bytes), order);
    EXPECT_EQ(DecodeItemOrder(std::vector<uint8_t>{0, 0}), ItemOrder{});
    // A later kind is kept as it came.
    EXPECT_EQ(DecodeItemOrder(std::vector<uint8_t>{1, 0, 9, 4, 0})->front().kind, OrderedKind{9});
    for (const std::vector<uint8_t>& damaged :
         {std::vector<uint8_t>{}, std::vector<uint8_t>{1}, std::vector<uint8_t>{2, 0, 1, 0, 0},
          std::vector<uint8_t>{1, 0, 1, 0, 0, 0}})
        EXPECT_FALSE(DecodeItemOrder(damaged)) << damaged.size();
}

TEST(CardItemOrder, PresentItemsFollowTheStoredOrderAndNewOnesComeInFront)
{
    EXPECT_EQ(ResolveItemOrder({P(2), P(9), P(0), P(2)}, {P(0), P(1), P(2)}), (ItemOrder{P(2), P(0), P(1)}));
    EXPECT_EQ(ResolveItemOrder({}, {P(0), P(1)}), (ItemOrder{P(0), P(1)}));
}

TEST(CardItemOrder, TheFourMoves)
{
    const ItemOrder order = {P(0), P(1), P(2), P(3)};
    struct Case {
        OrderMove move;
        OrderedItem item;
        ItemOrder want;
    };
    for (const Case& c :
         {Case{OrderMove::ToFront, P(1), {P(0), P(2), P(3), P(1)}},
          Case{OrderMove::Forward, P(1), {P(0), P(2), P(1), P(3)}},
          Case{OrderMove::Backward, P(1), {P(1), P(0), P(2), P(3)}},
          Case{OrderMove::ToBack, P(2), {P(2), P(0), P(1), P(3)}}, Case{OrderMove::Forward, P(3), order},
          Case{OrderMove::Backward, P(0), order}, Case{OrderMove::ToFront, P(7), order}})
        EXPECT_EQ(MoveInOrder(order, c.item, c.move), c.want) << static_cast<int>(c.move) << " " << c.item.index;
}

TEST(CardItemOrder, TheCardKeepsItsOrderAndDrawsByIt)
{
    CHagiroDoc card;
    card.m_nOrientation = CARD_VERTICAL;
    for (const size_t slot : {0u, 1u, 4u})
        card.m_nImgState[slot] = IMG_PRESENT;
    EXPECT_EQ(PictureDrawOrder(card), (std::vector<int>{0, 1, 4}));
    StoreItemOrder(card, {P(4), S(0), P(0)});
    EXPECT_EQ(PictureDrawOrder(card), (std::vector<int>{4, 0, 1}));

    ArchiveWriter writer;
    card.Serialize(writer);
    CHagiroDoc back;
    ArchiveReader reader(writer.Bytes());
    ASSERT_EQ(back.Serialize(reader), 1);
    EXPECT_EQ(StoredItemOrder(back), (ItemOrder{P(4), S(0), P(0)}));
    StoreItemOrder(back, {});
    EXPECT_EQ(back.m_extensionBlocks.Find(kItemOrderMarker), nullptr);
}

TEST(CardItemOrder, StampsLieAmongPicturesWithNewOnesOnTopAndCloseUpWhenOneIsTakenOff)
{
    CHagiroDoc card;
    for (const size_t slot : {0u, 2u})
        card.m_nImgState[slot] = IMG_PRESENT;
    // Without a block the stamps lie over every picture, as cards always drew them.
    EXPECT_EQ(ItemDrawOrder(card, 2), (ItemOrder{P(0), P(2), S(0), S(1)}));
    // A block naming only pictures leaves the stamps on top; a stamp it does not name comes in front.
    StoreItemOrder(card, {P(2), P(0)});
    EXPECT_EQ(ItemDrawOrder(card, 1), (ItemOrder{P(2), P(0), S(0)}));
    StoreItemOrder(card, {S(1), P(2), S(0), P(0)});
    EXPECT_EQ(ItemDrawOrder(card, 3), (ItemOrder{S(1), P(2), S(0), P(0), S(2)}));
    // Stamps the card no longer has are passed over.
    EXPECT_EQ(ItemDrawOrder(card, 1), (ItemOrder{P(2), S(0), P(0)}));
    EXPECT_EQ(PictureDrawOrder(card), (std::vector<int>{2, 0}));

    EXPECT_EQ(StampRemovedFromOrder({S(2), P(0), S(0), S(1)}, 0), (ItemOrder{S(1), P(0), S(0)}));
    EXPECT_EQ(StampRemovedFromOrder({S(2), P(1), S(0)}, 2), (ItemOrder{P(1), S(0)}));
    // A photo filling a place lies where the place lay.
    EXPECT_EQ(StampReplacedByPicture({S(1), P(0), S(0), P(3)}, 0, 3), (ItemOrder{S(0), P(0), P(3)}));
    EXPECT_EQ(StampReplacedByPicture({P(0), S(0)}, 1, 2), (ItemOrder{P(0), S(0)}));
}

TEST(CardItemOrder, ATrimGoesFirstAndAFrameLastEachInPlaceOfTheOneBefore)
{
    CHagiroDoc card;
    card.m_nImgState[0] = IMG_PRESENT;
    using E = PictureEditKind;
    card.RecordPictureEdit(0, {E::Sepia, {}});
    card.RecordPictureEdit(0, {E::Frame, {3, 0, 0, 255, 255, 255}});
    card.RecordPictureEdit(0, {E::Crop, {0, 0, 5, 5}});
    card.RecordPictureEdit(0, {E::Invert, {}});
    card.RecordPictureEdit(0, {E::Crop, {1, 1, 4, 4}});
    card.RecordPictureEdit(0, {E::Frame, {0, 2, 0, 255, 255, 255}});
    EXPECT_EQ(card.m_imgEdits[0].edits,
              (std::vector<PictureEdit>{
                  {E::Crop, {1, 1, 4, 4}}, {E::Sepia, {}}, {E::Invert, {}}, {E::Frame, {0, 2, 0, 255, 255, 255}}}));
}

}  // namespace
