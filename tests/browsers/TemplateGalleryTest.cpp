// The template gallery window: live thumbnails of every template for the year chosen, the kinds
// as filters, and the cards the user saved as templates after the built-in ones.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>

#include "browsers/TemplateGalleryDialog.h"

namespace {

// Each test runs with XDG_DATA_HOME pointing at its own temporary directory, so whatever is kept
// under that variable starts out empty and goes away with the fixture. The helpers drive the
// window through its list widgets, as a user would.
class TemplateGallery : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
    }
    // Runs before the fixture's members are destroyed, so the variable stops naming the directory
    // before QTemporaryDir deletes it.
    void TearDown() override { qputenv("XDG_DATA_HOME", saved); }

    // Gives the first row whose text is exactly the name, or null when there is none. Rows hidden
    // by the kind filter are found too.
    static QListWidgetItem* ItemNamed(const TemplateGalleryDialog& gallery, const QString& name)
    {
        const QList<QListWidgetItem*> found = gallery.Thumbnails()->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    static QImage ThumbnailOf(const QListWidgetItem& item) { return item.icon().pixmap(150, 150).toImage(); }
    // Makes the kind current, which is what sets the filter off. The kind must be in the list,
    // since front() on an empty result is undefined.
    static void ShowKind(TemplateGalleryDialog& gallery, const QString& kind)
    {
        gallery.Kinds()->setCurrentItem(gallery.Kinds()->findItems(kind, Qt::MatchExactly).front());
    }
    // The filter is read from the rows' hidden flags, so count() is the total and this is the part
    // of it left visible.
    static int Shown(const TemplateGalleryDialog& gallery)
    {
        int shown = 0;
        for (int row = 0; row < gallery.Thumbnails()->count(); ++row)
            shown += gallery.Thumbnails()->item(row)->isHidden() ? 0 : 1;
        return shown;
    }

    QTemporaryDir data;
    QByteArray saved;
};

TEST_F(TemplateGallery, ShowsEveryTemplateAsItsCardAndFiltersByKind)
{
    TemplateGalleryDialog gallery(SenderData{}, 2027);
    ASSERT_GE(gallery.Thumbnails()->count(), 30);
    // Counts dark pixels (gray below 200) in each thumbnail. More than 60 are asked for, so a
    // blank card or one with a few specks fails, and the message names the template.
    for (int row = 0; row < gallery.Thumbnails()->count(); ++row) {
        const QImage thumbnail = ThumbnailOf(*gallery.Thumbnails()->item(row));
        int ink = 0;
        for (int y = 0; y < thumbnail.height(); ++y)
            for (int x = 0; x < thumbnail.width(); ++x)
                ink += qGray(thumbnail.pixel(x, y)) < 200 ? 1 : 0;
        EXPECT_GT(ink, 60) << gallery.Thumbnails()->item(row)->text().toStdString();
    }
    ShowKind(gallery, QStringLiteral("喪中はがき"));
    EXPECT_EQ(Shown(gallery), 2);
    // Filtering alone chooses nothing; a card is chosen only once a thumbnail is made current.
    EXPECT_FALSE(gallery.Chosen().has_value());
    gallery.Thumbnails()->setCurrentItem(ItemNamed(gallery, QStringLiteral("喪中 縦書き")));
    ASSERT_TRUE(gallery.Chosen().has_value());
    EXPECT_EQ(gallery.Chosen()->kind, "喪中はがき");
    ShowKind(gallery, QStringLiteral("すべて"));
    EXPECT_EQ(Shown(gallery), gallery.Thumbnails()->count());
}

TEST_F(TemplateGallery, AnotherYearRedrawsTheAnimalAndTheWords)
{
    TemplateGalleryDialog gallery(SenderData{}, 2027);
    const QString sheep = QStringLiteral("年賀 干支 写真なし");
    const QImage of2027 = ThumbnailOf(*ItemNamed(gallery, sheep));
    // The year box is found by its type, so this needs the first QSpinBox in the gallery to be the
    // year.
    gallery.findChild<QSpinBox*>()->setValue(2028);
    EXPECT_EQ(gallery.Year(), 2028);
    EXPECT_NE(ThumbnailOf(*ItemNamed(gallery, sheep)), of2027);
    gallery.Thumbnails()->setCurrentItem(ItemNamed(gallery, sheep));
    const std::optional<CHagiroDoc> card = CardFromGallery(gallery, SenderData{}, nullptr);
    ASSERT_TRUE(card.has_value());
    // 2027 is a sheep year and 2028 the monkey year after it, so a seal on the chosen card has to
    // read 申.
    for (const CardStamp& stamp : CardStampsOf(*card)) {
        if (stamp.kind == StampKind::Seal) {
            EXPECT_EQ(stamp.text, "申");
        }
    }
}

TEST_F(TemplateGallery, SavedCardsFollowTheBuiltInTemplates)
{
    CHagiroDoc mine = MakeTemplateCard(*FindBuiltInTemplate("寒中見舞い 梅"), 2027, SenderData{});
    // The template is saved before the gallery is constructed, so the list is filled with it
    // already there.
    const CardFileResult saved = SaveCardAsTemplate(mine, "わが家の寒中見舞い");
    ASSERT_TRUE(saved) << saved.reason;
    // The card was made for 2027 and the gallery opens at 2030, so words rewritten for the
    // gallery's year would show in the comparison at the end.
    TemplateGalleryDialog gallery(SenderData{}, 2030);
    QListWidgetItem* item = ItemNamed(gallery, QStringLiteral("わが家の寒中見舞い"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(gallery.Thumbnails()->row(item), gallery.Thumbnails()->count() - 1);
    ShowKind(gallery, QString::fromUtf8(kSavedTemplateKind));
    EXPECT_EQ(Shown(gallery), 1);
    gallery.Thumbnails()->setCurrentItem(item);
    const std::optional<CHagiroDoc> card = CardFromGallery(gallery, SenderData{}, nullptr);
    ASSERT_TRUE(card.has_value());
    // A saved card keeps its own words, whatever year the gallery shows.
    EXPECT_TRUE(std::equal(mine.m_strText.begin(), mine.m_strText.begin() + kTextSlotCount, card->m_strText.begin()));
}

}  // namespace
