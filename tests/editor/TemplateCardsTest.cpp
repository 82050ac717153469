// Cards made from the gallery's templates in the real card window: each opens, saves and reads
// back to the same records and the same pixels; a photo placed on a card with photo places goes
// into the first place (or the one it is dropped on) and undo brings the place back.
#include "EditorFixture.h"
#include "card/TemplateCard.h"
#include "design/CardStamps.h"

namespace {

using namespace editor_test;

class TemplateCards : public EditorFixture {
protected:
    using State = CardSnapshot;
    State Now() { return Snapshot(); }
    void Reopen(const std::string& path)
    {
        view.reset();
        document = std::make_unique<PostcardDocument>();
        document->OnOpenDocument(QString::fromStdString(path));
        OpenView();
    }
};

TEST_F(TemplateCards, EveryTemplateOpensSavesAndReopensAsItWas)
{
    for (const CardTemplate& row : BuiltInTemplates()) {
        Card() = MakeTemplateCard(row, 2028, g_SenderData);
        OpenView();
        const State made = Now();
        const std::string path = Path(QStringLiteral("made.pst")).toStdString();
        const CardFileResult written = Card().WriteFile(path);
        ASSERT_TRUE(written) << written.reason;
        Reopen(path);
        const State reopened = Now();
        EXPECT_EQ(reopened.bytes, made.bytes) << row.name;
        EXPECT_EQ(reopened.pixels, made.pixels) << row.name;
        EXPECT_EQ(CardStampsOf(Card()).size(), row.stamps.size() + row.photos.size()) << row.name;
        view.reset();
        document = std::make_unique<PostcardDocument>();
    }
}

TEST_F(TemplateCards, APhotoGoesIntoAPlaceAndUndoBringsThePlaceBack)
{
    const CardTemplate& row = *FindBuiltInTemplate("年賀 写真二枚");
    Card() = MakeTemplateCard(row, 2027, g_SenderData);
    OpenView();
    const std::vector<CardStamp> places = CardStampsOf(Card());
    ASSERT_EQ(places[1].kind, StampKind::PhotoPlace);
    const State before = Now();

    // Dropped on the second place, the photo goes there; from the browser, into the first left.
    view->PlaceFiles({QString::fromStdString(WriteBmp(QStringLiteral("a.bmp"), 400, 300))}, {},
                     QPoint(places[1].x, places[1].y));
    view->ImportPicture(WriteBmp(QStringLiteral("b.bmp"), 300, 600));
    EXPECT_FALSE(FirstPhotoPlace(Card()).has_value());
    for (const auto& [slot, place] : {std::pair{0, places[1]}, std::pair{1, places[0]}}) {
        const RECT shown = PictureRect(slot);
        EXPECT_GE(shown.left, place.x - place.width / 2) << slot;
        EXPECT_LE(shown.right, place.x + place.width / 2 + 1) << slot;
        EXPECT_GE(shown.top, place.y - place.height / 2) << slot;
        EXPECT_LE(shown.bottom, place.y + place.height / 2 + 1) << slot;
        EXPECT_NEAR((shown.left + shown.right) / 2, place.x, 2) << slot;
    }
    // The browser's photo is one step: undone, its place is empty again and the dropped photo stays.
    view->UndoStack().Undo();
    std::vector<CardStamp> left = places;
    left.erase(left.begin() + 1);
    EXPECT_EQ(CardStampsOf(Card()), left);
    EXPECT_EQ(Card().m_nImgState[0], IMG_PRESENT);
    EXPECT_EQ(Card().m_nImgState[1], IMG_EMPTY);
    EXPECT_NE(Now().pixels, before.pixels);
}

}  // namespace
