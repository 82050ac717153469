// The move tool's selection: a click selects an item, Shift+click adds or takes one away, a drag
// from an empty place selects with a rubber band, the selected items move together; a single
// selected picture shows eight handles and a turning handle. The order commands move the
// selected pictures in front of or behind the others.
#include "editor/CHagiroView.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "design/StampPainter.h"
#include "editor/StampHandles.h"
#include "editor/ToolCursors.h"
#include "model/PictureEdit.h"
#include "platform/CommandIds.h"
#include "platform/MessageService.h"

namespace {

// Handles, in device pixels whatever the zoom.
constexpr int kHandlePixels = 7;
// What the turning handle's drag region keeps clear around a picture, in card units.
constexpr int kOverlayMargin = kRotateHandleDistance + 8;

constexpr const char* kMsgNoHandleMemory = "残念ながらメモリー不足で画像の大きさを変えられません！！";
const QColor kSelectionColour(0, 90, 220);

struct OrderCommand {
    int id;
    OrderMove move;
    const char* title;
};
// OnOrder looks its row up by move and uses the result unchecked, so every OrderMove that can be
// passed to it needs a row here. The title becomes the name of the undo step.
constexpr OrderCommand kOrderCommands[] = {{ID_ORDER_TO_FRONT, OrderMove::ToFront, "最前面へ"},
                                           {ID_ORDER_FORWARD, OrderMove::Forward, "前面へ"},
                                           {ID_ORDER_BACKWARD, OrderMove::Backward, "背面へ"},
                                           {ID_ORDER_TO_BACK, OrderMove::ToBack, "最背面へ"}};

// RECT's right and bottom lie one past the last unit, while QRect's right() and bottom() are the
// last unit itself; building from width and height keeps the size. Left 10 and right 110 give a
// width of 100 and a right() of 109.
QRect RectOf(const RECT& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// Any hit kind other than the three tested counts as a picture, so call it only for a press that
// did hit an item.
SelectedKind KindOfHit(int hitKind)
{
    if (hitKind == HIT_TEXT)
        return SelectedKind::Text;
    if (hitKind == HIT_SENDER)
        return SelectedKind::Sender;
    if (hitKind == HIT_STAMP)
        return SelectedKind::Stamp;
    return SelectedKind::Picture;
}

// The eight handles around rect and the turning handle above it, the same size on the screen at
// any zoom (unit: card units a pixel).
void DrawHandles(QPainter& painter, const QRect& rect, double unit)
{
    // At two card units a pixel, half is 7 * 2 / 2 = 7, so the box is 14 card units wide, which is
    // 7 pixels on the screen.
    const double half = kHandlePixels * unit / 2;
    // A pen of width 0 is cosmetic in Qt: the line stays one pixel wide at any zoom.
    painter.setPen(QPen(kSelectionColour, 0));
    painter.setBrush(Qt::NoBrush);
    // The connecting line is drawn before the handles so that their white fill covers its two
    // ends.
    painter.drawLine(HandleCentre(rect, PictureHandle::Top), HandleCentre(rect, PictureHandle::Rotate));
    painter.setBrush(Qt::white);
    for (const PictureHandle handle : kPictureHandles) {
        const QPointF centre = HandleCentre(rect, handle);
        const QRectF box(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
        if (handle == PictureHandle::Rotate)
            painter.drawEllipse(box);
        else
            painter.drawRect(box);
    }
}

// The bounds of rect turned by degrees around its centre.
QRect TurnedBounds(const QRect& rect, int degrees)
{
    // The transform works on a point from the last call to the first: the centre goes to the
    // origin, the turn is made, the centre goes back. Qt turns clockwise for positive angles with
    // y downward, so the minus sign makes positive degrees anticlockwise. A 100 by 50 rectangle
    // turned by 90 has bounds of 50 by 100. toAlignedRect rounds outward, so no edge is cut from
    // the redraw.
    QTransform turn;
    turn.translate(rect.center().x(), rect.center().y());
    turn.rotate(-degrees);
    turn.translate(-rect.center().x(), -rect.center().y());
    return turn.mapRect(QRectF(rect)).toAlignedRect();
}

}  // namespace

void CHagiroView::RegisterOrderCommands()
{
    for (const OrderCommand& command : kOrderCommands)
        OnCommand(
            command.id, [this, move = command.move] { OnOrder(move); },
            [this](CmdUI& ui) {
                // Only pictures and stamps have a place in the order. Texts and sender items may
                // be selected as well, but they do not enable the command and OnOrder passes over
                // them.
                const auto& items = m_session->Selection().Items();
                ui.enabled = std::any_of(items.begin(), items.end(), [this](const SelectedItem& item) {
                    return (item.kind == SelectedKind::Picture || item.kind == SelectedKind::Stamp) &&
                           !ItemRect(item).isEmpty();
                });
            });
}

void CHagiroView::OnOrder(OrderMove move)
{
    const auto found = std::find_if(std::begin(kOrderCommands), std::end(kOrderCommands),
                                    [move](const OrderCommand& command) { return command.move == move; });
    RecordEdit(QString::fromUtf8(found->title), [this, move] {
        CHagiroDoc& card = Card();
        // The stored order is first resolved against the items now on the card; the moves work on
        // that result, not on the stored list.
        const ItemOrder stored = StoredItemOrder(card);
        const ItemOrder present = PresentItems(card, CardStampsOf(card).size());
        ItemOrder order = ResolveItemOrder(stored, present);
        // Several selected items keep their order among themselves: the one moving first is the
        // one the move would otherwise pass.
        ItemOrder chosen;
        for (const OrderedItem& item : order) {
            const SelectedKind kind = item.kind == OrderedKind::Stamp ? SelectedKind::Stamp : SelectedKind::Picture;
            if (m_session->Selection().Contains({kind, item.index}))
                chosen.push_back(item);
        }
        // With A, B, C from back to front and A and B selected, Forward must move B first: A C B,
        // then C A B. Starting with A would give B A C, and then moving B would bring back A B C.
        if (move == OrderMove::Forward || move == OrderMove::ToBack)
            std::reverse(chosen.begin(), chosen.end());
        for (const OrderedItem& item : chosen)
            order = MoveInOrder(order, item, move);
        // The order is written only if the moves changed it, so bringing the front item to the
        // front leaves the stored order as it was.
        if (order != ResolveItemOrder(stored, present))
            StoreItemOrder(card, order);
        CardChanged();
    });
}

// Half a handle in card units, rounded up, plus one unit of slack. At full size that is (7 + 1) /
// 2 + 1 = 5; at half size (14 + 1) / 2 + 1 = 8, so a handle is as easy to hit on a small view. The
// inner max keeps a zoom of 0 from dividing by zero.
int CHagiroView::HandleTolerance() const
{
    return std::max(1, (kHandlePixels * CardViewTransform::kFullSize / std::max(1, m_zoomPercent) + 1) / 2 + 1);
}

// An empty rectangle is the answer for an item that is not on the card, and the callers use it as
// that test. Picture, text and sender need both the card's state and the object in the slot, so
// after a non-empty result the object can be dereferenced, as DragSelection does.
QRect CHagiroView::ItemRect(const SelectedItem& item) const
{
    // A negative slot turns into a huge size_t and fails the range tests below before an array is
    // read.
    const size_t slot = static_cast<size_t>(item.slot);
    const CHagiroDoc& card = Card();
    switch (item.kind) {
    case SelectedKind::Picture:
        if (slot < kPictureSlotCount && card.m_nImgState[slot] == IMG_PRESENT && Items().m_pImage[slot])
            return RectOf(Items().m_pImage[slot]->ImageRect());
        break;
    case SelectedKind::Text:
        if (slot < kTextSlotCount && card.m_nTextState[slot] == 1 && Items().m_pText[slot])
            return RectOf(Items().m_pText[slot]->m_rcFrame);
        break;
    case SelectedKind::Sender:
        if (slot < kSenderItemCount && card.m_nSenderShow[slot] == 1 && Items().m_pSender[slot])
            return RectOf(Items().m_pSender[slot]->m_rcText);
        break;
    case SelectedKind::Stamp: return ItemBounds(card, Items(), {SnapItemKind::Stamp, item.slot});
    }
    return {};
}

// Takes the press only if exactly one picture is selected and the point is on one of its handles.
// False means nothing was changed and the press can still be treated as a press on an item or an
// empty place.
bool CHagiroView::PressHandle(const QPoint& point)
{
    const int slot = m_session->Selection().SinglePicture();
    if (slot < 0)
        return false;
    const QRect rect = ItemRect({SelectedKind::Picture, slot});
    if (rect.isEmpty())
        return false;
    const std::optional<PictureHandle> handle = HandleAt(rect, point, HandleTolerance());
    if (!handle)
        return false;
    // The first rectangle and the point stay as they were at the press; DragHandle changes only
    // the second rectangle and the degrees. ReleaseHandle compares these with the start to see if
    // anything was done.
    m_handleDrag = HandleDrag{*handle, slot, rect, point, rect, 0};
    m_press.dragging = true;
    m_press.hitKind = HIT_NONE;
    // The margin takes in the turning handle, which stands outside the picture, so the first
    // redraw covers it too.
    m_press.update = QRegion(rect.adjusted(-kOverlayMargin, -kOverlayMargin, kOverlayMargin, kOverlayMargin));
    return true;
}

// A negative slot means an empty place and starts the rubber band; Shift on an item only toggles
// it; a plain press selects and begins a move.
void CHagiroView::PressSelect(int slot, const QPoint& point)
{
    CardSelection& selection = m_session->Selection();
    if (slot < 0) {
        // With Shift the selection is kept, and ReleaseBand adds to it what the band encloses.
        if (!ShiftHeld())
            selection.Clear();
        m_bandFrom = point;
        // The band exists from the press on, since DrawSelection tells a band drag from a move of
        // items by m_band being set.
        m_band = QRect(point, QSize(1, 1));
        m_press.dragging = true;
        m_press.hitKind = HIT_NONE;
        viewport()->repaint();
        return;
    }
    const SelectedItem item{KindOfHit(m_press.hitKind), slot};
    if (ShiftHeld()) {
        // This way out does not reach PressMove, so a Shift+click never begins to move anything.
        selection.Toggle(item);
        m_press.hitKind = HIT_NONE;
        viewport()->update();
        return;
    }
    // The frames and handles show again when the press ends (they are not drawn while items move).
    if (!selection.Contains(item))
        selection.SelectOnly(item);
    // An item that was already selected has left the selection whole, so pressing one of several
    // selected items and dragging moves them all.
    PressMove(slot, point);
}

void CHagiroView::DragHandle(const QPoint& point)
{
    // Needs the drag that PressHandle stored; m_handleDrag must not be empty here.
    HandleDrag& drag = *m_handleDrag;
    // Taken before the drag changes, because the old outline has to be redrawn as well as the new
    // one.
    const QRect before = TurnedBounds(drag.rect, drag.degrees);
    if (drag.handle == PictureHandle::Rotate) {
        drag.degrees = DraggedAngle(QRectF(drag.start).center(), drag.from, point, ShiftHeld());
    } else {
        // The size comes from the start rectangle and the whole distance since the press, not from
        // the previous step, so rounding cannot add up during a long drag.
        drag.rect = DraggedRect(drag.start, drag.handle, point - drag.from, ShiftHeld(), CardRect().size());
    }
    // Only the preview changes while the handle is dragged. The picture and the card stay as they
    // were until ReleaseHandle.
    Items().m_preview = PicturePreview{drag.slot, drag.rect, drag.degrees};
    const QRect after = TurnedBounds(drag.rect, drag.degrees);
    const QRect touched =
        before.united(after).adjusted(-kOverlayMargin, -kOverlayMargin, kOverlayMargin, kOverlayMargin);
    m_press.update = QRegion(touched);
    RedrawNow();
}

// Ends the drag and makes the result one undo step. The drag is copied out first because the reset
// destroys it, and drag and preview are cleared before any return so that no way out leaves them
// behind.
void CHagiroView::ReleaseHandle()
{
    const HandleDrag drag = *m_handleDrag;
    m_handleDrag.reset();
    Items().m_preview.reset();
    m_press.dragging = false;
    const bool turn = drag.handle == PictureHandle::Rotate;
    CClipDIB2* clip = m_session->Picture(drag.slot);
    // A handle pressed and let go without a change records no undo step.
    if (!clip || (turn ? drag.degrees == 0 : drag.rect == drag.start)) {
        viewport()->update();
        return;
    }
    const PictureEdit edit = turn ? PictureEdit{PictureEditKind::Rotate, {drag.degrees, 1}}
                                  : PictureEdit{PictureEditKind::ShownSize, {drag.rect.width(), drag.rect.height()}};
    const PictureEditDescriptor* row = FindPictureEdit(edit.kind);
    RecordEdit(QString::fromUtf8(row->title), [&] {
        // The edit is made on a copy. If copying or applying it fails, the copy is dropped and the
        // picture in the slot and the card's values are untouched.
        auto changed = std::make_unique<CClipDIB2>();
        if (!changed->CopyFrom(clip)) {
            AfxMessage(QString::fromUtf8(kMsgNoHandleMemory), MsgIcon::Information);
            return;
        }
        if (!ApplyPictureEdit(*changed, edit, m_session->PictureArea()))
            return;
        const RECT& shown = changed->ImageRect();
        // A turn keeps the picture's centre; a handle keeps the corner or edge opposite it.
        const QPoint centre = drag.start.center();
        // A 100 by 50 picture at (20, 30) has its centre at (69, 54). If the turn makes it 50 by
        // 100, left becomes 69 - 25 = 44 and top 54 - 50 = 4.
        const int left = turn ? centre.x() - (shown.right - shown.left) / 2 : drag.rect.x();
        const int top = turn ? centre.y() - (shown.bottom - shown.top) / 2 : drag.rect.y();
        // A picture may not start left of or above the card's origin, the same rule DragSelection
        // keeps. Near those edges the clamp wins over keeping the centre.
        changed->MoveTo(std::max(0, left), std::max(0, top));
        const size_t i = static_cast<size_t>(drag.slot);
        m_session->ReleasePicture(drag.slot);
        // The slot now owns the picture and changed is null, so the lines after this go through
        // the session to reach it.
        m_session->PictureSlot(drag.slot) = std::move(changed);
        Card().RecordPictureEdit(drag.slot, edit);
        // The position is read back from the picture after the clamp, so the card's numbers and
        // the picture agree.
        Card().m_nImgX[i] = m_session->Picture(drag.slot)->ImageRect().left;
        Card().m_nImgY[i] = m_session->Picture(drag.slot)->ImageRect().top;
        CardChanged();
    });
    viewport()->update();
}

void CHagiroView::DragBand(const QPoint& point)
{
    // Dragging up or left from the first point gives a rectangle of negative width or height;
    // normalized() turns it round so that contains() and drawing work in every direction.
    m_band = QRect(m_bandFrom, point).normalized();
    // The band reaches past the card and over every item: the whole view is drawn again.
    viewport()->repaint();
}

void CHagiroView::ReleaseBand()
{
    const QRect band = *m_band;
    m_band.reset();
    m_press.dragging = false;
    CardSelection& selection = m_session->Selection();
    // Only items that lie wholly inside the band are taken. Empty slots give an empty rectangle
    // and are skipped, and Add leaves alone what Shift kept selected.
    const auto take = [&](SelectedKind kind, int count) {
        for (int slot = 0; slot < count; ++slot) {
            const QRect rect = ItemRect({kind, slot});
            if (!rect.isEmpty() && band.contains(rect))
                selection.Add({kind, slot});
        }
    };
    take(SelectedKind::Picture, kPictureSlotCount);
    take(SelectedKind::Text, kTextSlotCount);
    take(SelectedKind::Sender, kSenderItemCount);
    // Stamps have no fixed number of slots, so their count is read from the card at this moment.
    take(SelectedKind::Stamp, static_cast<int>(CardStampsOf(Card()).size()));
    viewport()->update();
}

// Moves every selected item by the same step, or none of them. False means the step was refused
// and m_press.update was not changed.
bool CHagiroView::DragSelection(int dx, int dy)
{
    const std::vector<SelectedItem> items = m_session->Selection().Items();
    // All pictures are checked before the first item moves; otherwise a refusal halfway would pull
    // the selection apart. A picture with left at 3 and a dx of -5 would come to -2, so the whole
    // step is refused.
    for (const SelectedItem& item : items) {
        const QRect rect = ItemRect(item);
        if (item.kind == SelectedKind::Picture && !rect.isEmpty() && (rect.left() + dx < 0 || rect.top() + dy < 0)) {
            MessageBeep(BeepKind::Default);
            return false;
        }
    }
    CHagiroDoc& card = Card();
    QRegion touched;
    for (const SelectedItem& item : items) {
        // Measured before the move, as the place the item leaves must be redrawn too.
        const QRect before = ItemRect(item);
        if (before.isEmpty())
            continue;
        const size_t slot = static_cast<size_t>(item.slot);
        if (item.kind == SelectedKind::Picture) {
            CClipDIB2& clip = *Items().m_pImage[slot];
            clip.OffsetBy(dx, dy);
            // The card holds the picture's position separately, so it is brought up to date with
            // each step.
            card.m_nImgX[slot] = clip.ImageRect().left;
            card.m_nImgY[slot] = clip.ImageRect().top;
        } else if (item.kind == SelectedKind::Text) {
            DragText(*Items().m_pText[slot], card.m_TextStyle[slot], true, dx, dy);
            // DragText leaves its region in m_press.update, where the next text would replace it,
            // so it is gathered after each call.
            touched += m_press.update;
        } else if (item.kind == SelectedKind::Stamp) {
            MoveItemBy(card, Items(), {SnapItemKind::Stamp, item.slot}, QPoint(dx, dy), CardRect());
        } else {
            DragText(*Items().m_pSender[slot], card.m_SenderStyle[slot], false, dx, dy);
            touched += m_press.update;
        }
        touched +=
            before.united(ItemRect(item)).adjusted(-kOverlayMargin, -kOverlayMargin, kOverlayMargin, kOverlayMargin);
    }
    // The region gathered from all items replaces what the last DragText left.
    m_press.update = touched;
    return true;
}

void CHagiroView::DrawSelection(QPainter& painter) const
{
    // Only the move tool selects; while items are being moved their frames are not drawn.
    const CardSelection& selection = m_session->Selection();
    // m_press.dragging is also set for a handle drag and for the band, and those must go on
    // showing their frames; only a drag that is none of these is a move of items.
    const bool movingItems = m_press.dragging && !m_handleDrag && !m_stampHandleDrag && !m_band;
    if (Card().m_nToolMode != TOOL_MOVE || movingItems || (selection.Empty() && !m_band))
        return;
    painter.save();
    // Frames and handles may stand outside the area the painter is clipped to, so clipping is
    // lifted until the restore at the end.
    painter.setClipping(false);
    const double unit = double(CardViewTransform::kFullSize) / std::max(1, m_zoomPercent);
    painter.setPen(QPen(kSelectionColour, 0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    const std::vector<CardStamp> stamps = CardStampsOf(Card());
    for (const SelectedItem& item : selection.Items()) {
        if (item.kind == SelectedKind::Stamp) {
            // A stamp's frame turns with it.
            if (static_cast<size_t>(item.slot) < stamps.size())
                painter.drawPath(StampOutline(stamps[static_cast<size_t>(item.slot)]));
            continue;
        }
        QRect rect = ItemRect(item);
        // The picture keeps its old rectangle until the handle is released, so the frame follows
        // the drag instead.
        if (m_handleDrag && item.kind == SelectedKind::Picture && item.slot == m_handleDrag->slot)
            rect = m_handleDrag->rect;
        if (!rect.isEmpty())
            painter.drawRect(QRectF(rect).adjusted(-unit, -unit, 0, 0));
    }
    const int single = selection.SinglePicture();
    // The max only keeps the slot valid for ItemRect when no single picture is selected; the test
    // of single that follows decides if handles are drawn.
    const QRect handled = m_handleDrag ? m_handleDrag->rect : ItemRect({SelectedKind::Picture, std::max(0, single)});
    // DrawHandles sets them around an upright rectangle, which would not fit the turning preview,
    // so they are left out while the turning handle is dragged.
    if (single >= 0 && !handled.isEmpty() && !(m_handleDrag && m_handleDrag->handle == PictureHandle::Rotate))
        DrawHandles(painter, handled, unit);
    const int stamp = selection.SingleStamp();
    if (stamp >= 0 && static_cast<size_t>(stamp) < stamps.size()) {
        painter.save();
        // The stamp's turn is combined with the painter's present transform, so the handles turn
        // with the stamp and still follow zoom and scrolling. The inner save and restore keep the
        // turn away from the band drawn below.
        painter.setTransform(StampTurn(stamps[static_cast<size_t>(stamp)]), true);
        DrawHandles(painter, StampHandleBox(stamps[static_cast<size_t>(stamp)]), unit);
        painter.restore();
    }
    if (m_band) {
        painter.setPen(QPen(kSelectionColour, 0, Qt::DotLine));
        painter.setBrush(QColor(0, 90, 220, 30));
        painter.drawRect(QRectF(*m_band));
    }
    painter.restore();
}
