// The picture tools on the card through the real window: a trim dragged in its dialog, a heart
// frame, a corner handle that doubles a picture, the turning handle by 30 degrees, bring to
// front, a Shift+click selection moved together and a rubber band; each undone and redone to the
// same pixels and bytes, and the card saved and reopened drawing the same pixels. Stamps lie
// among the pictures in that order on the screen, in the exports and the GIF, and have the same
// handles, turned with them.
#include "EditorFixture.h"

#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>

#include "design/FrameWagara.h"
#include "editor/CFrameDlg.h"
#include "editor/CTrimDlg.h"
#include "editor/FramePreview.h"
#include "editor/OperationDialogService.h"
#include "editor/PictureHandles.h"
#include "editor/PictureOperationApplier.h"
#include "editor/StampHandles.h"
#include "editor/TrimCanvas.h"
#include "imaging/DibQuery.h"
#include "model/Archive.h"
#include "model/CardItemOrder.h"
#include "output/CardImageExport.h"
#include "output/GifExport.h"
#include "platform/CommandIds.h"

using namespace editor_test;

namespace {

const ToolMode kTrimTool = FindPictureEdit(PictureEditKind::Crop)->mode;
const ToolMode kFrameTool = FindPictureEdit(PictureEditKind::Frame)->mode;

// A 60 x 40 picture whose every pixel differs: red grows to the right, green downwards.
DibBlock GradientDib(int width, int height)
{
    DibBlock dib = SolidDib(width, height, 0, 0, 0);
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* px = dib.Data() + kInfoHeaderSize + static_cast<size_t>(height - 1 - y) * stride +
                          3 * static_cast<size_t>(x);
            px[0] = 90;
            px[1] = static_cast<uint8_t>(y * 5);
            px[2] = static_cast<uint8_t>(x * 4);
        }
    return dib;
}

void CanvasMouse(QWidget& canvas, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const QPointF point(at);
    QMouseEvent event(type, point, canvas.mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &event);
}

class PictureHandles : public EditorFixture {
protected:
    void SetUp() override
    {
        NewCard(CARD_VERTICAL);
        SetPicture(0, WritePicture(QStringLiteral("photo.bmp"), BmpFile(GradientDib(60, 40))), 40, 60);
        SetPicture(1, WritePicture(QStringLiteral("blue.bmp"), BmpFile(SolidDib(100, 100, 0, 0, 220))), 150, 200);
        // The sender items would lie over the pictures.
        Card().m_nSenderShow.fill(0);
        OpenView();
        PictureOperationApplier::AttachTo(view->Session(), view.get());
    }

    struct State {
        QImage pixels;
        std::vector<uint8_t> bytes;
    };
    static QImage Pixels(CHagiroView& shown)
    {
        QImage image(shown.ScrollSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        CHagiroDoc& card = shown.GetDocument()->Card();
        const ToolMode mode = card.m_nToolMode;
        card.m_nToolMode = TOOL_DISPLAY;
        {
            QPainter painter(&image);
            shown.Session().Items().PaintCard(painter, card);
        }
        card.m_nToolMode = mode;
        return image;
    }
    State Now()
    {
        CHagiroDoc copy = Card();
        ArchiveWriter writer;
        copy.Serialize(writer);
        return {Pixels(*view), writer.Bytes()};
    }
    // The change is one step: undone it gives back the state before, redone the state after.
    void ExpectOneStep(const std::function<void()>& change)
    {
        const State before = Now();
        const size_t steps = view->UndoStack().Count();
        change();
        const State after = Now();
        ASSERT_EQ(view->UndoStack().Count(), steps + 1);
        EXPECT_NE(after.pixels, before.pixels);
        Run(ID_EDIT_UNDO);
        EXPECT_EQ(Now().pixels, before.pixels);
        EXPECT_EQ(Now().bytes, before.bytes);
        Run(ID_EDIT_REDO);
        EXPECT_EQ(Now().pixels, after.pixels);
        EXPECT_EQ(Now().bytes, after.bytes);
    }

    // Saved and opened again, the card draws the same pixels.
    void ExpectReopensAsShown(const QString& name)
    {
        const QImage shown = Pixels(*view);
        const QString path = Path(name);
        ASSERT_TRUE(document->OnSaveDocument(path));
        PostcardDocument reopened;
        reopened.OnOpenDocument(path);
        CHagiroView again(&reopened);
        again.OnInitialUpdate();
        EXPECT_EQ(Pixels(again), shown);
    }

    QRect Rect(int slot) const
    {
        const RECT r = PictureRect(slot);
        return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    void ShiftClick(QPoint at)
    {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF point(view->CardToView(at));
            QMouseEvent event(type, point, view->viewport()->mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::ShiftModifier);
            QApplication::sendEvent(view->viewport(), &event);
        }
    }
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        MoveTo(from + (to - from) / 2);
        MoveTo(to);
        Release(to);
    }
    void Select(int slot)
    {
        Tool(TOOL_MOVE);
        Click(Rect(slot).center());
    }

    ScriptedOperationDialogs dialogs;
};

TEST_F(PictureHandles, EveryToolIsOneStepAndTheCardReopensAsShown)
{
    // トリミング: a rectangle dragged over the whole photo; the picture then shows only that part.
    QRect trim;
    dialogs.dialog = [&trim](QDialog& shown) {
        auto& dialog = dynamic_cast<CTrimDlg&>(shown);
        TrimCanvas& canvas = dialog.Canvas();
        // From outside the rectangle the dialog starts with, so a new one is drawn.
        const QPoint from = canvas.ToCanvas({2, 1});
        const QPoint to = canvas.ToCanvas({42, 31});
        CanvasMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
        CanvasMouse(canvas, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        CanvasMouse(canvas, QEvent::MouseMove, to, Qt::LeftButton);
        CanvasMouse(canvas, QEvent::MouseButtonRelease, to, Qt::NoButton);
        trim = dialog.Trim();
        dialog.findChild<QPushButton*>(QStringLiteral("button1"))->click();
        return dialog.result();
    };
    ExpectOneStep([&] {
        Tool(kTrimTool);
        Click(Rect(0).center());
    });
    EXPECT_EQ(trim, QRect(QPoint(2, 1), QPoint(41, 30)));
    EXPECT_EQ(view->Session().Picture(0)->Width(), 40);
    EXPECT_EQ(view->Session().Picture(0)->Height(), 30);
    EXPECT_EQ(Rect(0), QRect(40, 60, 40, 30));

    // フレーム: a heart; its corners become transparent.
    dialogs.dialog = [](QDialog& shown) {
        auto& dialog = dynamic_cast<CFrameDlg&>(shown);
        dialog.ShapeChoice().setCurrentIndex(static_cast<int>(FrameShape::Heart));
        dialog.findChild<QPushButton*>(QStringLiteral("button1"))->click();
        return dialog.result();
    };
    const QImage unframed = Pixels(*view);
    ExpectOneStep([&] {
        Tool(kFrameTool);
        Click(Rect(0).center());
    });
    const QImage framed = Pixels(*view);
    EXPECT_NE(framed.pixel(41, 61), unframed.pixel(41, 61));
    EXPECT_EQ(framed.pixel(60, 75), unframed.pixel(60, 75));

    // A corner handle dragged by the picture's own size doubles it, the top-left corner kept.
    Select(0);
    ExpectOneStep([&] {
        const QRect start = Rect(0);
        Drag(HandleCentre(start, PictureHandle::BottomRight),
             HandleCentre(start, PictureHandle::BottomRight) + QPoint(start.width(), start.height()));
    });
    EXPECT_EQ(Rect(0), QRect(40, 60, 80, 60));

    // The turning handle dragged 30 degrees counter-clockwise around the centre.
    Select(0);
    ExpectOneStep([&] {
        const QRect start = Rect(0);
        const QPointF centre = QRectF(start).center();
        const QPoint handle = HandleCentre(start, PictureHandle::Rotate);
        const double radius = centre.y() - handle.y();
        const double turned = (-90.0 - 30.0) * std::numbers::pi / 180.0;
        const QPoint to(static_cast<int>(std::lround(centre.x() + radius * std::cos(turned))),
                        static_cast<int>(std::lround(centre.y() + radius * std::sin(turned))));
        Drag(handle, to);
    });
    EXPECT_EQ(Card().m_nImgAngle[0], 30);
    EXPECT_EQ(Card().m_bImgAngleNeg[0], 0);

    // 最前面へ: the blue picture, moved under the photo first, goes behind it when the photo comes forward.
    Tool(TOOL_MOVE);
    Drag(Rect(1).topLeft() + QPoint(2, 2), Rect(0).center() + QPoint(2, 2));
    const QPoint overlap = Rect(1).topLeft() + QPoint(3, 3);
    EXPECT_EQ(Pixels(*view).pixel(overlap), qRgb(0, 0, 220));
    view->Session().Selection().SelectOnly({SelectedKind::Picture, 0});
    ExpectOneStep([&] { Run(ID_ORDER_TO_FRONT); });
    EXPECT_EQ(PictureDrawOrder(Card()), (std::vector<int>{1, 0}));
    EXPECT_NE(Pixels(*view).pixel(overlap), qRgb(0, 0, 220));

    // Shift+click adds the second picture; a drag of one moves both.
    Select(0);
    ShiftClick(Rect(1).bottomRight() - QPoint(2, 2));
    ASSERT_EQ(view->Session().Selection().Items().size(), 2u);
    const QRect first = Rect(0);
    const QRect second = Rect(1);
    ExpectOneStep([&] { Drag(first.center(), first.center() + QPoint(12, 9)); });
    // Both by the same step, which may have snapped to a guide a few units away.
    const QPoint moved = Rect(0).topLeft() - first.topLeft();
    EXPECT_LE((moved - QPoint(12, 9)).manhattanLength(), 8);
    EXPECT_EQ(Rect(0), first.translated(moved));
    EXPECT_EQ(Rect(1), second.translated(moved));

    ExpectReopensAsShown(QStringLiteral("card.pst"));
}

TEST_F(PictureHandles, ARubberBandSelectsWhatItEnclosesAndShiftFreesACorner)
{
    Tool(TOOL_MOVE);
    const CardSelection& selection = view->Session().Selection();
    Drag(QPoint(30, 50), QPoint(260, 310));
    EXPECT_TRUE(selection.Contains({SelectedKind::Picture, 0}));
    EXPECT_TRUE(selection.Contains({SelectedKind::Picture, 1}));
    Drag(QPoint(30, 50), QPoint(110, 110));
    EXPECT_TRUE(selection.Contains({SelectedKind::Picture, 0}));
    EXPECT_FALSE(selection.Contains({SelectedKind::Picture, 1}));

    // A corner keeps the aspect unless Shift is held; an edge stretches one side only.
    EXPECT_EQ(DraggedRect(QRect(10, 10, 60, 40), PictureHandle::BottomRight, {30, 0}, false, {282, 410}),
              QRect(10, 10, 90, 60));
    EXPECT_EQ(DraggedRect(QRect(10, 10, 60, 40), PictureHandle::BottomRight, {30, 0}, true, {282, 410}),
              QRect(10, 10, 90, 40));
    EXPECT_EQ(DraggedRect(QRect(10, 10, 60, 40), PictureHandle::Left, {-20, 50}, false, {282, 410}),
              QRect(-10, 10, 80, 40));
    // As large as the card allows, and no smaller than a few units.
    EXPECT_EQ(DraggedRect(QRect(10, 10, 60, 40), PictureHandle::BottomRight, {900, 900}, false, {282, 410}).width(),
              282);
    EXPECT_EQ(DraggedRect(QRect(10, 10, 60, 40), PictureHandle::TopLeft, {80, 80}, true, {282, 410}),
              QRect(66, 46, 4, 4));
    EXPECT_EQ(DraggedAngle(QPointF(0, 0), QPoint(0, -10), QPoint(-10, 0), false), 90);
    EXPECT_EQ(DraggedAngle(QPointF(0, 0), QPoint(0, -10), QPoint(3, -10), true), -15);
}

TEST_F(PictureHandles, TheFrameDialogPreviewsEachChoiceLiveOnThePictureWithoutItsPresentFrame)
{
    const auto frameWith = [this](const std::function<void(CFrameDlg&)>& choose) {
        dialogs.dialog = [choose](QDialog& shown) {
            auto& dialog = dynamic_cast<CFrameDlg&>(shown);
            choose(dialog);
            dialog.findChild<QPushButton*>(QStringLiteral("button1"))->click();
            return dialog.result();
        };
        Tool(kFrameTool);
        Click(Rect(0).center());
    };
    frameWith([](CFrameDlg& dialog) { dialog.ShapeChoice().setCurrentIndex(static_cast<int>(FrameShape::Heart)); });

    // Opened again on the heart: the preview starts from the picture without it.
    QImage heart, border, patterned, feathered;
    frameWith([&](CFrameDlg& dialog) {
        EXPECT_EQ(dialog.ShapeChoice().currentIndex(), static_cast<int>(FrameShape::Heart));
        heart = dialog.Preview().Shown();
        dialog.ShapeChoice().setCurrentIndex(static_cast<int>(FrameShape::Border));
        dialog.BorderWidth().setValue(10);
        dialog.SetColour(QColor(250, 10, 10));
        border = dialog.Preview().Shown();
        dialog.PatternChoice().setCurrentIndex(
            dialog.PatternChoice().findData(FramePatternNumber(WagaraKind::Asanoha)));
        patterned = dialog.Preview().Shown();
        dialog.Feather().setValue(20);
        feathered = dialog.Preview().Shown();
    });
    // The preview keeps the photo's shape (60 x 40) at its own size.
    ASSERT_EQ(heart.size(), QSize(240, 160));
    const QPoint corner(1, 1);
    const QPoint middle(120, 80);
    // The heart leaves the corner transparent (the checkerboard); the border paints it.
    EXPECT_NE(heart.pixel(corner), qRgb(250, 10, 10));
    EXPECT_EQ(border.pixel(corner), qRgb(250, 10, 10));
    EXPECT_EQ(border.pixel(middle), heart.pixel(middle));
    // The 和柄 replaces the colour in the border and leaves the middle alone.
    int patternColours = 0;
    for (int x = 0; x < 16; ++x)
        patternColours += patterned.pixel(x, 1) != border.pixel(x, 1) ? 1 : 0;
    EXPECT_GT(patternColours, 0);
    EXPECT_EQ(patterned.pixel(middle), border.pixel(middle));
    EXPECT_NE(feathered, patterned);
    EXPECT_EQ(feathered.pixel(middle), border.pixel(middle));

    // What the dialog kept is the card's frame: the pattern and feather, in one edit.
    const std::vector<PictureEdit>& edits = Card().m_imgEdits[0].edits;
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].arguments, (std::vector<int>{static_cast<int>(FrameShape::Border), 10, 20, 250, 10, 10,
                                                    FramePatternNumber(WagaraKind::Asanoha)}));
}

// A red seal of 120 units, its solid corner over the blue picture.
CardStamp SealOverBlue()
{
    CardStamp seal;
    seal.kind = StampKind::Seal;
    seal.text = "一";
    seal.x = 250;
    seal.y = 300;
    seal.width = 120;
    seal.height = 120;
    return seal;
}

bool Reddish(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}
bool Blueish(QRgb pixel)
{
    return qBlue(pixel) > 150 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

TEST_F(PictureHandles, AStampLiesAmongThePicturesInEveryOutputAndItsHandlesScaleAndTurnIt)
{
    view->ImportStamp(SealOverBlue());
    SetCardStamps(Card(), {SealOverBlue()});
    const QPoint redCorner(250 - 52, 300 - 52);
    ASSERT_TRUE(Rect(1).contains(redCorner));
    // What the screen, the GIF and a 300-dpi page show at a point of the card.
    const auto shownAt = [this](QPoint at) {
        CardItems& items = view->Session().Items();
        const CardItemSlots outputs{items.m_pImage, items.m_pText, items.m_pSender};
        const QRect area = view->CardRect();
        const DibBlock gif = ComposeCard(outputs, Card(), area, nullptr);
        const QImage page = RenderCardImage(outputs, Card(), area, 300);
        const int width = DibGetWidth(gif.Data());
        const int height = DibGetHeight(gif.Data());
        const size_t stride = DibRowStride(static_cast<size_t>(width) * 3);
        const uint8_t* px = DibGetBits(gif.Data()) + static_cast<size_t>(height - 1 - (at.y() - area.y())) * stride +
                            3 * static_cast<size_t>(at.x() - area.x());
        const QPoint onPage(static_cast<int>((at.x() - area.x() + 0.5) * page.width() / area.width()),
                            static_cast<int>((at.y() - area.y() + 0.5) * page.height() / area.height()));
        return std::array<QRgb, 3>{Pixels(*view).pixel(at), qRgb(px[2], px[1], px[0]), page.pixel(onPage)};
    };
    // A new stamp lies over every picture.
    for (const QRgb pixel : shownAt(redCorner))
        EXPECT_TRUE(Reddish(pixel)) << std::hex << pixel;

    // Selected by a click, sent to the back: the blue picture covers it everywhere.
    Tool(TOOL_MOVE);
    Click(redCorner);
    ASSERT_EQ(view->Session().Selection().SingleStamp(), 0);
    ExpectOneStep([&] { Run(ID_ORDER_TO_BACK); });
    EXPECT_EQ(ItemDrawOrder(Card(), 1),
              (ItemOrder{{OrderedKind::Stamp, 0}, {OrderedKind::Picture, 0}, {OrderedKind::Picture, 1}}));
    for (const QRgb pixel : shownAt(redCorner))
        EXPECT_TRUE(Blueish(pixel)) << std::hex << pixel;
    // The blue picture no longer takes the press where it covers the seal; the seal's corner
    // outside the picture still does.
    Click(redCorner);
    EXPECT_EQ(view->Session().Selection().SinglePicture(), 1);
    Click(QPoint(250 + 55, 300 + 55));
    ASSERT_EQ(view->Session().Selection().SingleStamp(), 0);
    // One place forward passes the photo it does not touch, the next the blue picture.
    Run(ID_ORDER_FORWARD);
    EXPECT_EQ(ItemDrawOrder(Card(), 1),
              (ItemOrder{{OrderedKind::Picture, 0}, {OrderedKind::Stamp, 0}, {OrderedKind::Picture, 1}}));
    ExpectOneStep([&] { Run(ID_ORDER_FORWARD); });
    EXPECT_TRUE(Reddish(Pixels(*view).pixel(redCorner)));

    // The bottom-right corner dragged by half the size: 180 units, the top-left corner kept.
    ExpectOneStep([&] {
        const QRect box = StampHandleBox(CardStampsOf(Card()).at(0));
        Drag(HandleCentre(box, PictureHandle::BottomRight),
             HandleCentre(box, PictureHandle::BottomRight) + QPoint(60, 20));
    });
    CardStamp stamp = CardStampsOf(Card()).at(0);
    EXPECT_EQ(QRect(stamp.x - 90, stamp.y - 90, 180, 180), QRect(190, 240, 180, 180));
    EXPECT_EQ(view->UndoStack().UndoText(), QStringLiteral("変形"));

    // The turning handle dragged 30 degrees clockwise around the centre.
    ExpectOneStep([&] {
        const QPoint handle = HandleCentre(StampHandleBox(stamp), PictureHandle::Rotate);
        const double radius = stamp.y - handle.y();
        const double turned = (-90.0 + 30.0) * std::numbers::pi / 180.0;
        Drag(handle, QPoint(static_cast<int>(std::lround(stamp.x + radius * std::cos(turned))),
                            static_cast<int>(std::lround(stamp.y + radius * std::sin(turned)))));
    });
    EXPECT_EQ(CardStampsOf(Card()).at(0).angle, 300);
    EXPECT_EQ(view->UndoStack().UndoText(), QStringLiteral("回転"));

    ExpectReopensAsShown(QStringLiteral("stamp.pst"));
}

TEST_F(PictureHandles, AStampSnapsMovesWithTheSelectionAndIsAligned)
{
    view->ImportStamp(SealOverBlue());
    const auto stampBox = [this] { return StampHandleBox(CardStampsOf(Card()).at(0)); };
    Tool(TOOL_MOVE);
    // Its left edge dropped 2 units right of the photo's right edge snaps onto it.
    const QPoint from = stampBox().topLeft() + QPoint(4, 4);
    Drag(from, from + QPoint(Rect(0).right() + 1 + 2 - stampBox().left(), 60));
    EXPECT_EQ(stampBox().left(), Rect(0).right() + 1);
    EXPECT_EQ(view->UndoStack().UndoText(), QStringLiteral("移動"));

    // Shift+click puts it in the photo's selection: a drag moves both by the same step.
    Select(0);
    ShiftClick(stampBox().bottomRight() - QPoint(3, 3));
    ASSERT_EQ(view->Session().Selection().Items().size(), 2u);
    const QRect photo = Rect(0);
    const QRect stamp = stampBox();
    ExpectOneStep([&] { Drag(photo.center(), photo.center() + QPoint(15, 11)); });
    const QPoint moved = Rect(0).topLeft() - photo.topLeft();
    EXPECT_FALSE(moved.isNull());
    EXPECT_EQ(stampBox(), stamp.translated(moved));

    // 整列 left lines the stamp's left edge up with the photo's.
    ExpectOneStep([&] { Run(ID_ALIGN_LEFT); });
    EXPECT_EQ(stampBox().left(), Rect(0).left());
}

TEST(StampHandles, TheHandlesOfATurnedStampActInItsOwnDirections)
{
    CardStamp stamp;
    stamp.x = 100;
    stamp.y = 100;
    stamp.width = 40;
    stamp.height = 20;
    stamp.angle = 900;  // a quarter turn clockwise: the bottom-right corner lies at the bottom left
    EXPECT_EQ(StampHandleAt(stamp, QPoint(90, 120), 2), PictureHandle::BottomRight);
    EXPECT_EQ(StampHandleAt(stamp, QPoint(120, 110), 2), std::nullopt);
    const QSize card(350, 480);
    // Down the card is along the stamp's width: the corner keeps the aspect, the top-left corner stays.
    CardStamp scaled = DraggedStamp(stamp, PictureHandle::BottomRight, {90, 120}, {80, 140}, false, card);
    EXPECT_EQ(std::tuple(scaled.x, scaled.y, scaled.width, scaled.height, scaled.angle),
              std::tuple(int16_t{95}, int16_t{110}, uint16_t{60}, uint16_t{30}, int16_t{900}));
    // With Shift a corner is free; an edge stretches its own side only.
    scaled = DraggedStamp(stamp, PictureHandle::BottomRight, {90, 120}, {90, 140}, true, card);
    EXPECT_EQ(std::tuple(scaled.width, scaled.height), std::tuple(uint16_t{60}, uint16_t{20}));
    scaled = DraggedStamp(stamp, PictureHandle::Right, {100, 120}, {80, 140}, false, card);
    EXPECT_EQ(std::tuple(scaled.width, scaled.height), std::tuple(uint16_t{60}, uint16_t{20}));

    // The turning handle (left of the centre once turned) adds to the turn; Shift snaps the
    // result to 15 degrees from upright.
    const QPoint handle = StampTurn(stamp).map(HandleCentre(StampHandleBox(stamp), PictureHandle::Rotate));
    EXPECT_EQ(handle, QPoint(128, 100));
    EXPECT_EQ(DraggedStamp(stamp, PictureHandle::Rotate, handle, {100, 128}, false, card).angle, 1800);
    EXPECT_EQ(DraggedStamp(stamp, PictureHandle::Rotate, handle, {128, 110}, false, card).angle, 1100);
    EXPECT_EQ(DraggedStamp(stamp, PictureHandle::Rotate, handle, {128, 110}, true, card).angle, 1050);
    EXPECT_EQ(DraggedStamp(stamp, PictureHandle::Rotate, handle, {100, 72}, false, card).angle, 0);
}

}  // namespace
