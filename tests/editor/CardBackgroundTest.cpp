// 「背景…」 in the card window: the dialog's choices make the ground, its preview shows the card
// on it, the card window draws it over the card's outline with the card area's dots on top, and
// the change is one step of the history.
#include "EditorFixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>

#include "browsers/CGdoc.h"
#include "browsers/CGview.h"
#include "design/GroundBlock.h"
#include "editor/BrowserPicturePicker.h"
#include "editor/CardBackgroundDlg.h"
#include "editor/CardGroundPreview.h"
#include "editor/OperationDialogService.h"
#include "platform/BrowserPictures.h"
#include "support/TreeClicks.h"

using namespace editor_test;

namespace {

class CardGroundWindow : public EditorFixture {
protected:
    QRgb ViewPixel(QPoint cardPoint)
    {
        Paint();
        return view->viewport()->grab().toImage().pixel(view->CardToView(cardPoint));
    }
    ScriptedOperationDialogs dialogs;
};

void Wait(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The picture page of a shown dialog, its list of the browser's pictures laid out.
BrowserPicturePicker& ShowPicturePage(CardBackgroundDlg& dialog)
{
    dialog.KindBox()->setCurrentIndex(static_cast<int>(GroundKind::Picture));
    dialog.show();
    WaitForExposure(dialog);
    return *dialog.BrowserPictures();
}

void ClickRow(BrowserPicturePicker& list, int row)
{
    const QPoint at = list.visualItemRect(list.item(row)).center();
    test_support::SendMouse(list.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
    test_support::SendMouse(list.viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
}

class PictureGroundPick : public CardGroundWindow {
protected:
    void SetUp() override
    {
        NewCard();
        OpenView();
        for (const auto& [name, colour] : {std::pair{"b.png", Qt::blue}, std::pair{"a.png", Qt::red}}) {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(colour);
            ASSERT_TRUE(picture.save(Path(QString::fromLatin1(name))));
        }
        ASSERT_TRUE(WriteBytes(Path("notes.txt"), {'x'}));
    }
    void TearDown() override { g_szImageBrowserFolder.clear(); }
    std::string Folder() const { return dir.path().toStdString() + "/"; }
};

TEST_F(CardGroundWindow, TheDialogsChoicesMakeTheGroundAndThePreviewShowsIt)
{
    NewCard();
    OpenView();
    CardBackgroundDlg dialog(Card(), view->Session().Items());
    EXPECT_EQ(dialog.Ground().kind, GroundKind::None);

    dialog.KindBox()->setCurrentIndex(static_cast<int>(GroundKind::Pattern));
    dialog.PatternBox()->setCurrentText(QStringLiteral("麻の葉"));
    dialog.PresetBox()->setCurrentText(QStringLiteral("藍"));
    dialog.ScaleBox()->setValue(6);
    dialog.BandBox()->setCurrentText(QStringLiteral("下の帯"));
    GroundLook ground = dialog.Ground();
    EXPECT_EQ(ground.kind, GroundKind::Pattern);
    EXPECT_EQ(ground.pattern.kind, WagaraKind::Asanoha);
    EXPECT_EQ(ground.pattern.colours, FindWagaraPreset("ai")->colours);
    EXPECT_DOUBLE_EQ(ground.pattern.scaleMm, 6);
    EXPECT_EQ(ground.band, BandEdge::Bottom);
    EXPECT_EQ(dialog.Preview().Ground(), ground);
    // The preview's card: the band at the bottom of the outline, the paper still at the top.
    const QImage preview = dialog.Preview().Grab();
    EXPECT_NE(preview.pixel(preview.width() / 2, preview.height() * 9 / 10), qRgb(255, 255, 255));
    EXPECT_EQ(preview.pixel(preview.width() / 2, preview.height() / 10), qRgb(255, 255, 255));

    // A colour of one's own is no preset's.
    dialogs.colour = [](const QColor&) { return QColor(10, 20, 30); };
    dialog.ColourButton(0)->click();
    EXPECT_EQ(dialog.PresetBox()->currentText(), QStringLiteral("自分で選ぶ"));
    EXPECT_EQ(dialog.Ground().pattern.colours[0], (DesignRgb{10, 20, 30}));

    // Opened again on that ground, the dialog shows it as it was chosen.
    WriteCardGround(Card(), dialog.Ground());
    CardBackgroundDlg again(Card(), view->Session().Items());
    EXPECT_EQ(again.Ground(), dialog.Ground());
}

TEST_F(CardGroundWindow, TheWindowDrawsTheGroundOverTheOutlineAndUndoTakesItAway)
{
    NewCard();
    OpenView();
    const QPoint outsideTheArea(12, 12);  // within the outline, beside the card area
    const QRgb paper = ViewPixel(outsideTheArea);
    dialogs.colour = [](const QColor&) { return QColor(0x20, 0x40, 0x80); };
    dialogs.dialog = [](QDialog& shown) {
        auto& dialog = static_cast<CardBackgroundDlg&>(shown);
        dialog.KindBox()->setCurrentIndex(static_cast<int>(GroundKind::Colour));
        dialog.ColourButton(0)->click();
        return int{QDialog::Accepted};
    };
    Run(ID_CARD_BACKGROUND);
    EXPECT_EQ(ReadCardGround(Card()).ground.kind, GroundKind::Colour);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(ViewPixel(outsideTheArea), qRgb(0x20, 0x40, 0x80));
    // The card area's dotted line stays over the ground: its corner dot is grey.
    EXPECT_EQ(ViewPixel(QPoint(15, 20)), kCardDotColor);

    Run(ID_EDIT_UNDO);
    EXPECT_EQ(ReadCardGround(Card()).status, GroundRead::NoGround);
    EXPECT_EQ(ViewPixel(outsideTheArea), paper);
    Run(ID_EDIT_REDO);
    EXPECT_EQ(ReadCardGround(Card()).ground.colours, (std::vector<DesignRgb>{{0x20, 0x40, 0x80}}));

    // Cancelled, the dialog changes nothing and makes no step.
    dialogs.dialog = {};
    Run(ID_CARD_BACKGROUND);
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(ReadCardGround(Card()).status, GroundRead::NoGround);
}

TEST_F(PictureGroundPick, WithNoBrowserOpenThePicturesOfItsFolderAreListedAndAClickMakesTheGround)
{
    g_szImageBrowserFolder = dir.path();
    CardBackgroundDlg dialog(Card(), view->Session().Items());
    BrowserPicturePicker& list = ShowPicturePage(dialog);
    ASSERT_EQ(list.count(), 2) << "the text file is no picture";
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("a.png"));
    Wait([&] { return !list.ReadingThumbnails(); });
    // The thumbnail is the picture's own: red for a.png.
    const QImage icon = list.item(0)->icon().pixmap(16, 16).toImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(QColor(icon.pixel(8, 8)), QColor(Qt::red));

    ClickRow(list, 1);
    const GroundLook ground = dialog.Ground();
    EXPECT_EQ(ground.kind, GroundKind::Picture);
    EXPECT_EQ(ground.picturePath, Folder() + "b.png");
    EXPECT_EQ(dialog.Preview().Ground(), ground);
    const QImage preview = dialog.Preview().Grab();
    EXPECT_EQ(QColor(preview.pixel(preview.width() / 2, preview.height() / 2)), QColor(Qt::blue));

    // Opened again on that ground, the list marks the picture in use.
    WriteCardGround(Card(), ground);
    CardBackgroundDlg again(Card(), view->Session().Items());
    EXPECT_EQ(again.BrowserPictures()->currentRow(), 1);
}

TEST_F(PictureGroundPick, AnOpenBrowsersPicturesAreListedWithItsThumbnails)
{
    g_szImageBrowserFolder = QStringLiteral("/nonexistent");
    CGdoc browserDocument(dir.path());
    CGview browser(&browserDocument);
    browser.resize(400, 300);
    browser.OnInitialUpdate();
    browser.show();
    Wait([&] { return !browser.Canvas().isNull() && !browser.IsLoading(); });

    CardBackgroundDlg dialog(Card(), view->Session().Items());
    BrowserPicturePicker& list = ShowPicturePage(dialog);
    ASSERT_EQ(list.count(), 2);
    EXPECT_FALSE(list.ReadingThumbnails()) << "the browser's cell pictures are taken, not read again";
    EXPECT_FALSE(list.item(1)->icon().isNull());
    ClickRow(list, 0);
    EXPECT_EQ(dialog.Ground().picturePath, Folder() + "a.png");
}

}  // namespace
