// The mouse tools of the card view: the cursor per tool mode, the hit test and what a press does
// in each mode (move by dragging, remove, copy, text edit, font, font style, picture operations).
#include "editor/CHagiroView.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>

#include "card/ClipDisplay.h"
#include "card/TextExtrasEdit.h"
#include "design/StampPainter.h"
#include "editor/CMojiStyleBar.h"
#include "editor/CTextHenshuDlg.h"
#include "editor/EditorDialogs.h"
#include "editor/MojiStyleBarLink.h"
#include "editor/ToolCursors.h"
#include "model/ShiftJis.h"
#include "platform/ChildFrame.h"
#include "platform/MessageService.h"

namespace {

// These texts are UTF-8 literals and reach the message functions through QString::fromUtf8, so the
// file has to stay UTF-8 for the Japanese to show correctly.
constexpr const char* kMsgRemoveQuestion = "このクリップを消していいですか？";
constexpr const char* kMsgRemoveCaption = "確認";
constexpr const char* kMsgNoPictureCopySlot = "残念ながらこれ以上クリップ画像は作れません！！";
constexpr const char* kMsgPictureCopyMemory = "残念ながらメモリー不足でクリップ画像は作れません！！";
constexpr const char* kMsgNoTextCopySlot = "残念ながらこれ以上クリップテキストは作れません！！";
constexpr const char* kMsgTextCopyMemory = "残念ながらメモリー不足でクリップテキストは作れません！！";
constexpr const char* kMsgNoClipboardText = "残念ながら現在クリップボードにテキストがありません！！";
constexpr const char* kMsgNoText = "現在クリップテキストはありません！！";

// What the Edit menu calls the changes of the mouse tools (元に戻す: 移動).
constexpr const char* kUndoMove = "移動";
constexpr const char* kUndoRemove = "除去";
constexpr const char* kUndoCopy = "複写";
constexpr const char* kUndoTextEdit = "テキスト 編集";
constexpr const char* kUndoFont = "フォント設定";
constexpr const char* kUndoWrap = "折り返し";

// Where the font tool puts a text whose anchor left the card.
constexpr int kFontToolFallbackX = 200;

// The tools that act on a stamp under the press; the others see through stamps.
bool StampsTakePresses(ToolMode mode)
{
    // With any other tool a press goes through a stamp to what lies beneath: the copy tool on a
    // stamp over a picture copies the picture. HitTest relies on this to decide whether stamps
    // take part at all.
    return mode == TOOL_MOVE || mode == TOOL_REMOVE || mode == TOOL_SCALE || mode == TOOL_ROTATE;
}

void Tell(const char* text)
{
    AfxMessage(QString::fromUtf8(text), MsgIcon::Information);
}

QRect ToQRect(const RECT& rect)
{
    // RECT excludes its right and bottom edges, while a QRect built from two points includes both,
    // hence the minus one: left 10 and right 20 become columns 10 to 19, a width of 10.
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

COLORREF ColourOf(const CMojimode& style)
{
    return RGB(style.m_byRed, style.m_byGreen, style.m_byBlue);
}

void StoreColour(CMojimode& style, COLORREF colour)
{
    style.m_byRed = GetRValue(colour);
    style.m_byGreen = GetGValue(colour);
    style.m_byBlue = GetBValue(colour);
}

}  // namespace

void CHagiroView::mousePressEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mousePressEvent(event);
    // The arrow keys move what was pressed, so the card takes the keyboard.
    setFocus(Qt::MouseFocusReason);
    m_modifiers = event->modifiers();
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(ViewToCard(event->position().toPoint()));
}

void CHagiroView::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseMoveEvent(event);
    // Read again at each move, so Alt can be pressed or let go in the middle of a drag. It has to
    // be set before OnMouseMove, because DragStep looks at it to decide whether to snap.
    m_press.snap = !event->modifiers().testFlag(Qt::AltModifier);
    m_modifiers = event->modifiers();
    OnMouseMove(ViewToCard(event->position().toPoint()));
}

void CHagiroView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        OnLButtonUp();
}

// Finds the topmost item under a card point that the current tool can act on. The return value is
// an index whose meaning depends on m_press.hitKind, so callers must read both; a miss gives -1
// with HIT_NONE. Texts are tried before sender items, and those before pictures and stamps. Only a
// text or sender hit changes the card's current item, so clicking a picture leaves the text
// commands on the text chosen before.
int CHagiroView::HitTest(const QPoint& point)
{
    CHagiroDoc& card = Card();
    const ItemKinds kinds = HitKindsForMode(card.m_nToolMode);
    const POINT at{point.x(), point.y()};
    m_press.hitKind = HIT_NONE;
    if (kinds.texts) {
        // Counts down so that the highest slot wins where texts overlap: with texts 2 and 5 under
        // the point, 5 is returned. The state and the pointer are both checked, as a slot may have
        // no display object.
        for (int i = kTextSlotCount - 1; i >= 0; --i) {
            const size_t slot = static_cast<size_t>(i);
            if (card.m_nTextState[slot] == 1 && Items().m_pText[slot] && Items().m_pText[slot]->HitTest(at)) {
                m_press.hitKind = HIT_TEXT;
                card.m_nCurItem = i;
                card.m_curItemKind = CurrentItemKind::Text;
                return i;
            }
        }
    }
    if (kinds.senders) {
        for (int k = kSenderItemCount - 1; k >= 0; --k) {
            const size_t item = static_cast<size_t>(k);
            if (card.m_nSenderShow[item] == 1 && Items().m_pSender[item] && Items().m_pSender[item]->HitTest(at)) {
                m_press.hitKind = HIT_SENDER;
                card.m_nCurItem = k;
                card.m_curItemKind = CurrentItemKind::Sender;
                return k;
            }
        }
    }
    if (kinds.pictures) {
        // The item drawn last lies on top; stamps take the presses of the tools that act on them.
        const std::vector<CardStamp> stamps =
            StampsTakePresses(card.m_nToolMode) ? CardStampsOf(card) : std::vector<CardStamp>{};
        // The order is built for the size of this very vector, so a stamp index taken from it can
        // be used on stamps below. For a tool that sees through stamps the vector is empty and the
        // count is 0.
        const ItemOrder order = ItemDrawOrder(card, stamps.size());
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            const size_t index = it->index;
            const bool hit = it->kind == OrderedKind::Stamp
                                 ? StampOutline(stamps[index]).contains(QPointF(point))
                                 : Items().m_pImage[index] && Items().m_pImage[index]->HitTest(at.x, at.y);
            if (hit) {
                m_press.hitKind = it->kind == OrderedKind::Stamp ? HIT_STAMP : HIT_IMAGE;
                return it->index;
            }
        }
    }
    return -1;
}

// Turns a press into the action of the current tool. Edits that finish within the press run inside
// RecordEdit and become one undo step; drags instead keep a copy of the card in m_dragStart, which
// the release turns into a step.
void CHagiroView::OnLButtonDown(const QPoint& point)
{
    const ToolMode mode = Card().m_nToolMode;
    if (mode == TOOL_DISPLAY)
        return;
    // Handles are tried before the hit test, since they may lie over another item or reach outside
    // their own, and the press would otherwise select something else. The || stops at the first
    // one that accepts, so one press starts at most one handle drag.
    if (mode == TOOL_MOVE && (PressWrapHandle(point) || PressHandle(point) || PressStampHandle(point)))
        return;
    const int slot = HitTest(point);
    if (mode == TOOL_TEXT_EDIT) {
        // The text tool also makes a new text where nothing is hit.
        RecordEdit(QString::fromUtf8(kUndoTextEdit), [&] { PressTextEdit(slot, point); });
        return;
    }
    // Here slot is a stamp index, not a picture slot, so it must not reach the switch below, whose
    // functions index the card's slot arrays. The move tool is let through because it treats a
    // stamp like other items.
    if (m_press.hitKind == HIT_STAMP && mode != TOOL_MOVE) {
        m_session->Selection().Clear();
        PressStamp(static_cast<size_t>(slot), mode);
        return;
    }
    if (mode == TOOL_MOVE) {
        PressSelect(slot, point);
        return;
    }
    if (slot < 0)
        return;
    switch (mode) {
    case TOOL_REMOVE: RecordEdit(QString::fromUtf8(kUndoRemove), [&] { PressRemove(slot); }); break;
    case TOOL_COPY: RecordEdit(QString::fromUtf8(kUndoCopy), [&] { PressCopy(slot); }); break;
    case TOOL_FONT: RecordEdit(QString::fromUtf8(kUndoFont), [&] { PressFont(slot); }); break;
    // Not wrapped in RecordEdit, because this press only opens the style bar and leaves the card's
    // contents alone.
    case TOOL_FONT_STYLE: PressFontStyle(slot); break;
    default:
        if (m_press.hitKind == HIT_IMAGE && IsPictureOperationMode(mode))
            emit PictureOperationRequested(mode, slot);
        break;
    }
}

// Starts an ordinary drag. HitTest must have run just before: DraggedItem combines its hitKind
// with m_press.index, which is why the index is stored first. m_press.intended follows where the
// item would be without snapping, while m_press.last follows the pointer. m_picked outlives the
// drag and tells the wrap handles which item they belong to.
void CHagiroView::PressMove(int slot, const QPoint& point)
{
    m_press.index = slot;
    m_press.last = point;
    m_press.pressPoint = point;
    m_press.dragging = true;
    m_press.intended = ItemBounds(Card(), Items(), DraggedItem()).topLeft();
    m_picked = DraggedItem();
    m_press.guides.clear();
    // A copy of the whole card from before the first step, so that OnLButtonUp can record the drag
    // as a single undo step however many moves it took.
    m_dragStart = Card();
    SetToolCursor(IDC_MOVING);
}

// Passes the move to whichever drag is active, or only keeps the cursor up to date. The special
// drags are checked before the ordinary one because a stamp handle drag also sets
// m_press.dragging, but with HIT_NONE, and would end in DragPressedItem with nothing to move.
void CHagiroView::OnMouseMove(const QPoint& point)
{
    const ToolMode mode = Card().m_nToolMode;
    // During a move drag the cursor set by PressMove is left alone; otherwise it is set at each
    // move, so a tool change shows as soon as the mouse moves.
    if (!(mode == TOOL_MOVE && m_press.dragging)) {
        if (const int cursor = CursorForMode(mode))
            SetToolCursor(cursor);
    }
    if (mode != TOOL_FONT_STYLE && m_session->StyleBar().shown)
        HideStyleBar();
    if (m_press.wrapping) {
        DragWrapHandle(point);
        return;
    }
    if (m_stampHandleDrag) {
        DragStampHandle(point);
        return;
    }
    if (m_handleDrag) {
        DragHandle(point);
        return;
    }
    if (m_band) {
        DragBand(point);
        return;
    }
    if (!m_press.dragging)
        return;

    // Copied first, because DragStep clears and refills m_press.guides; the old lines are needed
    // below to erase them from the screen.
    const std::vector<SnapGuide> oldGuides = m_press.guides;
    // The step runs from where the item is to where it should be, not just along the pointer's
    // path. With the item at 50, a pointer move of 3 intends 53; if a guide lies 1 further on, the
    // step is 4. The next move counts on from 53, so snapping never adds up and the item can leave
    // the guide again.
    const QPoint step = DragStep(point);
    const int dx = step.x();
    const int dy = step.y();
    m_press.last = point;
    // Several selected items move together, the pressed one leading the snap.
    const bool several = m_session->Selection().Items().size() > 1;
    if (!(several ? DragSelection(dx, dy) : DragPressedItem(dx, dy)))
        return;
    // Must follow the move, as it compares the item's new corner with the one the step aimed at.
    // If they differ, the intended place stays as it was and the guides are dropped.
    TakeDragStep(step);
    m_press.update = m_press.update.united(GuideArea(oldGuides)).united(GuideArea(m_press.guides));
    RedrawNow();
    m_session->MarkModified();
}

// Moves the pressed item by one step and leaves the area to redraw in m_press.update. False means
// that nothing moved, and the caller then neither redraws nor marks the card as modified.
bool CHagiroView::DragPressedItem(int dx, int dy)
{
    CHagiroDoc& card = Card();
    const size_t index = static_cast<size_t>(m_press.index);
    switch (m_press.hitKind) {
    case HIT_IMAGE:
        if (!Items().m_pImage[index])
            return false;
        {
            const RECT& rect = Items().m_pImage[index]->ImageRect();
            // A step that would take the picture past the card's zero edges is refused whole, not
            // shortened: at left 3, a dx of -5 gives -2, so the picture beeps and stays at 3.
            if (rect.left + dx < 0 || rect.top + dy < 0) {
                MessageBeep(BeepKind::Default);
                return false;
            }
        }
        DragPicture(dx, dy);
        return true;
    case HIT_TEXT:
        if (!Items().m_pText[index])
            return false;
        DragText(*Items().m_pText[index], card.m_TextStyle[index], true, dx, dy);
        return true;
    case HIT_SENDER:
        if (!Items().m_pSender[index])
            return false;
        DragText(*Items().m_pSender[index], card.m_SenderStyle[index], false, dx, dy);
        return true;
    case HIT_STAMP: {
        const QRect before = ItemBounds(card, Items(), DraggedItem());
        if (!MoveItemBy(card, Items(), DraggedItem(), QPoint(dx, dy), CardRect()))
            return false;
        // Antialiased edges reach a unit past the box.
        m_press.update = QRegion(before.united(ItemBounds(card, Items(), DraggedItem())).adjusted(-2, -2, 2, 2));
        return true;
    }
    default: return false;
    }
}

// Moves the display object first and then copies its position into the card record, so what is
// seen and what is saved agree. The old area has to be taken before OffsetBy, which changes the
// rectangle it is read from.
void CHagiroView::DragPicture(int dx, int dy)
{
    CHagiroDoc& card = Card();
    const size_t index = static_cast<size_t>(m_press.index);
    CClipDIB2& clip = *Items().m_pImage[index];
    m_press.oldArea = QRegion(ToQRect(clip.ImageRect()));
    clip.OffsetBy(dx, dy);
    card.m_nImgX[index] = clip.ImageRect().left;
    card.m_nImgY[index] = clip.ImageRect().top;
    m_press.newArea = QRegion(ToQRect(clip.ImageRect()));
    m_press.update = m_press.oldArea.united(m_press.newArea);
}

// Serves texts and sender items alike; withShadow is true for texts and also selects which
// rectangle frames the item. The style passed in must be the item's own record in the card, since
// the new position is written there.
void CHagiroView::DragText(CClptext& text, CMojimode& style, bool withShadow, int dx, int dy)
{
    // A sender item is framed by its text rectangle, a text by its frame rectangle.
    const bool shadow = withShadow && text.m_bShadow == 1;
    // A reference into the text, not a copy, so it has to be used before MoveBy changes the
    // rectangle; the new area is therefore read afresh afterwards.
    const RECT& bounds = withShadow ? text.m_rcFrame : text.m_rcText;
    m_press.oldArea = QRegion(ToQRect(text.WithOutline(bounds)));
    if (shadow)
        m_press.shadowOld = QRegion(ToQRect(text.m_rcShadow));
    // The limits are the card's right and bottom edges, not its size: a card at x 10 with width
    // 300 gives 310. The anchor and top are read back from the text afterwards instead of adding
    // dx and dy, so the record matches wherever the text really went.
    text.MoveBy(dx, dy, CardRect().x() + CardRect().width(), CardRect().y() + CardRect().height());
    style.m_nX = text.GetAnchorX();
    style.m_nY = text.GetTop();
    m_press.newArea = QRegion(ToQRect(text.WithOutline(withShadow ? text.m_rcFrame : text.m_rcText)));
    m_press.update = m_press.oldArea.united(m_press.newArea);
    // The shadow lies apart from the frame, so its old and new places join the redraw; otherwise a
    // dragged text would leave traces of it behind.
    if (shadow) {
        m_press.shadowNew = QRegion(ToQRect(text.m_rcShadow));
        m_press.update = m_press.update.united(m_press.shadowOld).united(m_press.shadowNew);
    }
}

// Ends whichever drag the move tool has running. Handle, stamp handle and band drags have release
// functions of their own; what remains is an item or wrap drag, or a press that started neither.
void CHagiroView::OnLButtonUp()
{
    if (Card().m_nToolMode != TOOL_MOVE)
        return;
    if (m_handleDrag) {
        ReleaseHandle();
        return;
    }
    if (m_stampHandleDrag) {
        ReleaseStampHandle();
        return;
    }
    if (m_band) {
        ReleaseBand();
        return;
    }
    // Saved before the flags are reset, because it still decides the undo name below.
    const bool wrapped = m_press.wrapping;
    m_press.index = 0;
    m_press.dragging = false;
    m_press.wrapping = false;
    m_press.hitKind = HIT_NONE;
    m_press.guides.clear();
    RedrawNow();
    // Empty when the press started no drag, and then no step is recorded. The reset is needed
    // since moving out of an optional's value leaves the optional itself filled, and the next
    // release would record a used-up card.
    if (m_dragStart) {
        m_session->RecordChangeSince(QString::fromUtf8(wrapped ? kUndoWrap : kUndoMove), std::move(*m_dragStart));
        m_dragStart.reset();
    }
}

// Removes the item that HitTest found, after asking. A text or picture slot becomes free for later
// items. A sender item is only hidden: its string and style stay in the card, so OnToggleSender
// can build it again at the same place.
void CHagiroView::PressRemove(int slot)
{
    MessageBeep(BeepKind::Default);
    const MsgResult answer = ShowMessage(QString::fromUtf8(kMsgRemoveQuestion), QString::fromUtf8(kMsgRemoveCaption),
                                         MsgIcon::Question, MsgButtons::YesNo, this);
    if (answer != MsgResult::Yes)
        return;
    SetToolCursor(IDC_REMOVED);
    CHagiroDoc& card = Card();
    const size_t index = static_cast<size_t>(slot);
    switch (m_press.hitKind) {
    case HIT_IMAGE:
        card.m_nImgState[index] = IMG_EMPTY;
        card.ClearPictureEdits(slot);
        // A picture placed later in the slot comes on top, not where this one lay.
        StoreItemOrder(card,
                       RemovedFromOrder(StoredItemOrder(card), {OrderedKind::Picture, static_cast<uint16_t>(slot)}));
        m_session->ReleasePicture(slot);
        break;
    case HIT_TEXT:
        card.m_nTextState[index] = 0;
        // Default extras are stored so that a text made later in this slot does not take over the
        // outline or wrap width of the removed one.
        StoreTextExtras(card, slot, TextExtras{});
        Items().m_pText[index].reset();
        break;
    case HIT_SENDER:
        card.m_nSenderShow[index] = 0;
        Items().m_pSender[index].reset();
        break;
    default: return;
    }
    CardChanged();
}

// Copies a picture or text into a free slot. The display object is copied first and the slot is
// marked as used only once that worked; on failure the object is dropped and the slot stays empty.
// A slot number at or above the slot count means that the card is full.
void CHagiroView::PressCopy(int slot)
{
    CHagiroDoc& card = Card();
    const size_t source = static_cast<size_t>(slot);
    if (m_press.hitKind == HIT_IMAGE) {
        const int free = FreePictureSlot(card);
        if (free >= kPictureSlotCount) {
            Tell(kMsgNoPictureCopySlot);
        } else {
            const size_t i = static_cast<size_t>(free);
            Items().m_pImage[i] = std::make_unique<CClipDIB2>();
            if (!Items().m_pImage[i]->CopyFrom(Items().m_pImage[source].get())) {
                Items().m_pImage[i].reset();
                Tell(kMsgPictureCopyMemory);
            } else {
                card.m_nImgState[i] = IMG_PRESENT;
                card.CopyPictureRecord(slot, free);
                // The copy shows where copying put it; its record says so, as a drag's does, so
                // that the card reopens with the copy where it was seen.
                card.m_nImgX[i] = Items().m_pImage[i]->ImageRect().left;
                card.m_nImgY[i] = Items().m_pImage[i]->ImageRect().top;
            }
        }
    } else if (m_press.hitKind == HIT_TEXT) {
        const int free = FreeTextSlot(card);
        if (free >= kTextSlotCount) {
            Tell(kMsgNoTextCopySlot);
        } else {
            const size_t i = static_cast<size_t>(free);
            Items().m_pText[i] = std::make_unique<CClptext>();
            if (!Items().m_pText[i]->CopyFrom(Items().m_pText[source].get())) {
                Items().m_pText[i].reset();
                Tell(kMsgTextCopyMemory);
            } else {
                card.m_nTextState[i] = 1;
                card.m_strText[i] = Items().m_pText[i]->Text();
                card.m_TextStyle[i] = card.m_TextStyle[source];
                card.m_bShadow[i] = card.m_bShadow[source];
                card.m_byShadowRed[i] = card.m_byShadowRed[source];
                card.m_byShadowGreen[i] = card.m_byShadowGreen[source];
                card.m_byShadowBlue[i] = card.m_byShadowBlue[source];
                card.m_nShadowAngle[i] = card.m_nShadowAngle[source];
                card.m_wShadowDist[i] = card.m_wShadowDist[source];
                CopyTextExtras(card, Items(), slot, free);
            }
        }
    } else {
        return;
    }
    // Back to the move tool, so the next press can drag the copy away from its source. A sender
    // hit has returned above and leaves the tool as it was.
    card.m_nToolMode = TOOL_MOVE;
    CardChanged();
}

// Edits the text that was hit, or makes a new one at the point if neither a text nor a sender item
// was. The clipboard carries the text both ways: the item's text is put there before the dialog
// opens, and the result is pasted from there once it is accepted.
void CHagiroView::PressTextEdit(int slot, const QPoint& point)
{
    CHagiroDoc& card = Card();
    const bool hit = m_press.hitKind == HIT_TEXT || m_press.hitKind == HIT_SENDER;
    CClptext* item = nullptr;
    if (m_press.hitKind == HIT_TEXT)
        item = Items().m_pText[static_cast<size_t>(slot)].get();
    else if (m_press.hitKind == HIT_SENDER)
        item = Items().m_pSender[static_cast<size_t>(slot)].get();
    if (hit && item)
        item->CopyToClipboard();

    // The first argument tells the dialog whether an existing text is edited (1) or a new one is
    // made (0).
    CTextHenshuDlg dialog(hit ? 1 : 0, this);
    if (EditorDialogService::Instance().RunTextEdit(dialog) != QDialog::Accepted)
        return;

    if (hit && item) {
        item->PasteFromClipboard();
        if (m_press.hitKind == HIT_TEXT)
            card.m_strText[static_cast<size_t>(slot)] = item->Text();
        else
            card.m_strSender[static_cast<size_t>(slot)] = item->Text();
    } else if (!hit) {
        const int free = FreeTextSlot(card);
        if (free >= kTextSlotCount) {
            Tell(kMsgNoTextSlot);
        } else if (QApplication::clipboard()->text().isEmpty()) {
            Tell(kMsgNoClipboardText);
        } else {
            const size_t i = static_cast<size_t>(free);
            Items().m_pText[i] = std::make_unique<CClptext>();
            CMojimode& style = card.m_TextStyle[i];
            // The slot's stored style is applied before the text arrives, and the state is set to
            // 1 only after a successful paste, so a failed paste leaves the slot empty.
            Items().m_pText[i]->ApplyStyle(&style.m_lf, ColourOf(style), 0);
            if (!Items().m_pText[i]->PasteFromClipboard()) {
                Items().m_pText[i].reset();
            } else {
                card.m_nTextState[i] = 1;
                card.m_strText[i] = Items().m_pText[i]->Text();
                StartNewText(card, Items(), free);
                // Placing comes after the text and its starting values are set, and the style then
                // takes the anchor and top that the text reports, not the raw press point.
                Items().m_pText[i]->MoveTo(static_cast<uint16_t>(point.x()), static_cast<uint16_t>(point.y()));
                style.m_nX = Items().m_pText[i]->GetAnchorX();
                style.m_nY = Items().m_pText[i]->GetTop();
                card.m_nCurItem = free;
                card.m_curItemKind = CurrentItemKind::Text;
                card.m_nToolMode = TOOL_MOVE;
            }
        }
    }
    CardChanged();
}

// Changes font and colour of a text or sender item and keeps display object and style record
// equal. Cancelling the dialog returns before either is touched.
void CHagiroView::PressFont(int slot)
{
    CHagiroDoc& card = Card();
    const size_t index = static_cast<size_t>(slot);
    CClptext* text = nullptr;
    CMojimode* style = nullptr;
    if (m_press.hitKind == HIT_TEXT && card.m_nTextState[index] == 1) {
        text = Items().m_pText[index].get();
        style = &card.m_TextStyle[index];
    } else if (m_press.hitKind == HIT_SENDER && card.m_nSenderShow[index] == 1) {
        text = Items().m_pSender[index].get();
        style = &card.m_SenderStyle[index];
    }
    if (!text || !style) {
        Tell(kMsgNoText);
        return;
    }

    const LOGFONT old = text->m_lf;
    const bool wasVertical = FaceIsVertical(old.FaceName());
    const std::optional<FontChoice> chosen =
        EditorDialogService::Instance().ChooseFont(FontChoice{old, text->m_crText}, this);
    if (!chosen)
        return;

    LOGFONT lf = chosen->lf;
    // The height's sign is flipped, so a chosen -24 is stored as 24; DragWrapHandle uses lfHeight
    // as the smallest wrap width and needs it positive. Width 0 lets the font pick its natural
    // width.
    lf.lfHeight = -lf.lfHeight;
    lf.lfWidth = 0;
    // The chosen font takes over the text's angle, except when a vertical face gives way to a
    // horizontal one: the old angle belonged to the vertical writing and would leave the new text
    // turned.
    lf.lfEscapement = old.lfEscapement;
    if (wasVertical && !FaceIsVertical(lf.FaceName()))
        lf.lfEscapement = 0;
    text->ApplyStyle(&lf, chosen->color, text->Tag());
    style->m_lf = lf;
    StoreColour(*style, chosen->color);

    const int anchor = text->GetAnchorX();
    // Tested after the new font is applied. On a card at x 0 with width 500, anchors 1 to 499
    // stay; any other moves to the fallback x at the same height, so that the text can be reached
    // again.
    if (anchor < CardRect().x() + 1 || anchor > CardRect().x() + CardRect().width() - 1)
        text->MoveTo(kFontToolFallbackX, static_cast<uint16_t>(text->GetTop()));
    style->m_nX = text->GetAnchorX();
    style->m_nY = text->GetTop();
    CardChanged();
}

void CHagiroView::PressFontStyle(int slot)
{
    if (m_press.hitKind != HIT_TEXT)
        return;
    m_session->StyleBar().CloseGates();
    ShowStyleBar(slot);
}

// The slot and the shown flag are stored even if no bar widget is found; CurrentTextItem reads
// them and prefers this slot for as long as the flag is set.
void CHagiroView::ShowStyleBar(int slot)
{
    if (Card().m_nTextState.at(static_cast<size_t>(slot)) != 1) {
        Tell(kMsgNoText);
        return;
    }
    m_session->StyleBar().slot = slot;
    m_session->StyleBar().shown = true;
    if (CMojiStyleBar* bar = StyleBar())
        MojiStyleBarLink::Show(*m_session, *bar, slot);
}

// Climbs to the nearest ChildFrame and looks for the bar inside it, so each card window finds its
// own. The result is null outside such a frame or when it holds no bar, and callers must check for
// that.
CMojiStyleBar* CHagiroView::StyleBar() const
{
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto* frame = qobject_cast<ChildFrame*>(widget))
            return frame->findChild<CMojiStyleBar*>();
    return nullptr;
}

void CHagiroView::HideStyleBar()
{
    m_session->StyleBar().shown = false;
    if (CMojiStyleBar* bar = StyleBar())
        bar->hide();
}

void CHagiroView::SetToolCursor(int resourceId)
{
    // Set on the viewport, the widget of a scroll area that lies under the mouse over the card.
    viewport()->setCursor(ToolCursor(resourceId));
}
