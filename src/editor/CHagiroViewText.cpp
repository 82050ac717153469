// The card view's text commands: 「文字の飾り」 (outline, 縦中横, wrap width) for the current text
// or sender item, and the wrap handles on the picked one's frame.
#include "editor/CHagiroView.h"

#include <algorithm>

#include "card/TextExtrasEdit.h"
#include "editor/EditorDialogs.h"
#include "editor/TextExtrasDialog.h"
#include "platform/CommandIds.h"
#include "platform/MessageService.h"

namespace {

// The wrap handle's size in card units.
constexpr int kHandleSize = 6;

constexpr const char* kMsgNoCurrentText = "飾りを付けるテキストをクリックで選んでから、もう一度お選びください。";

// The centre falls just right of the middle: around 50, a size of 6 covers 47 to 52.
QRect HandleAround(QPoint centre)
{
    return QRect(centre - QPoint(kHandleSize / 2, kHandleSize / 2), QSize(kHandleSize, kHandleSize));
}

}  // namespace

void CHagiroView::RegisterTextCommands()
{
    OnCommand(ID_TEXT_EXTRAS, [this] { OnTextExtras(); });
}

// Tells which item the text commands act on. While the style bar is shown its slot wins, and that
// is always a text; otherwise it is the last text or sender item hit. An item no longer shown
// gives none.
std::optional<TextItem> CHagiroView::CurrentTextItem() const
{
    const CHagiroDoc& card = Card();
    const bool bar = m_session->StyleBar().shown;
    const TextItem item{bar || card.m_curItemKind == CurrentItemKind::Text ? TextItemKind::Text : TextItemKind::Sender,
                        bar ? m_session->StyleBar().slot : card.m_nCurItem};
    if (!TextItemShown(card, m_session->Items(), item))
        return std::nullopt;
    return item;
}

// A sender item also gives -1, so its index is never mistaken for a text slot.
int CHagiroView::CurrentTextSlot() const
{
    const std::optional<TextItem> item = CurrentTextItem();
    return item && item->kind == TextItemKind::Text ? item->index : -1;
}

void CHagiroView::OnTextExtras()
{
    const std::optional<TextItem> item = CurrentTextItem();
    if (!item) {
        AfxMessage(QString::fromUtf8(kMsgNoCurrentText), MsgIcon::Information);
        return;
    }
    TextExtrasDialog dialog(TextBlockOf(m_session->Items(), *item)->m_extras, this);
    if (EditorDialogService::Instance().RunTextExtras(dialog) != QDialog::Accepted)
        return;
    RecordTextExtras(*m_session, *item, dialog.Value());
}

// The item last pressed with the move tool, if it is a text or sender item. m_picked can outlast
// its item, so empty bounds count as nothing picked.
std::optional<TextItem> CHagiroView::PickedTextItem() const
{
    if (!m_picked || ItemBounds(Card(), Items(), *m_picked).isEmpty())
        return std::nullopt;
    if (m_picked->kind == SnapItemKind::Text)
        return TextItem{TextItemKind::Text, m_picked->slot};
    if (m_picked->kind == SnapItemKind::Sender)
        return TextItem{TextItemKind::Sender, m_picked->slot};
    return std::nullopt;
}

// The leading handle comes first, and PressWrapHandle relies on that order. With nothing picked
// both rectangles are empty and contain no point, so no press can hit them.
std::array<QRect, 2> CHagiroView::WrapHandles() const
{
    const std::optional<TextItem> item = PickedTextItem();
    const CClptext* text = item ? TextBlockOf(Items(), *item) : nullptr;
    if (!text)
        return {};
    // Lines grow from the leading edge towards the trailing one: left to right, or top to bottom
    // in vertical text.
    const RECT& r = text->m_rcText;
    if (text->IsVertical()) {
        const int middle = (r.left + r.right) / 2;
        return {HandleAround({middle, r.top}), HandleAround({middle, r.bottom})};
    }
    const int middle = (r.top + r.bottom) / 2;
    return {HandleAround({r.left, middle}), HandleAround({r.right, middle})};
}

// Starts a wrap drag if a handle is hit. A hit implies a picked item with a display object, so
// both are used below without a check. m_press.dragging stays unset; OnMouseMove and OnLButtonUp
// go by m_press.wrapping.
bool CHagiroView::PressWrapHandle(const QPoint& point)
{
    const std::array<QRect, 2> handles = WrapHandles();
    const auto hit = std::find_if(handles.begin(), handles.end(), [&](const QRect& h) { return h.contains(point); });
    if (hit == handles.end())
        return false;
    const std::optional<TextItem> item = PickedTextItem();
    const RECT& r = TextBlockOf(Items(), *item)->m_rcText;
    const bool vertical = TextBlockOf(Items(), *item)->IsVertical();
    m_press.wrapping = true;
    m_press.wrapItem = *item;
    m_press.wrapLeading = hit == handles.begin();
    // The edge opposite the handle stays where it is.
    m_press.wrapFixedEdge = m_press.wrapLeading ? (vertical ? r.bottom : r.right) : (vertical ? r.top : r.left);
    m_press.index = item->index;
    m_dragStart = Card();
    return true;
}

// Sets the wrap width from the pointer's distance to the fixed edge, measured along the line
// direction.
void CHagiroView::DragWrapHandle(const QPoint& point)
{
    CClptext* text = TextBlockOf(Items(), m_press.wrapItem);
    if (!text)
        return;
    const bool vertical = text->IsVertical();
    const int at = vertical ? point.y() : point.x();
    const int reach = m_press.wrapLeading ? m_press.wrapFixedEdge - at : at - m_press.wrapFixedEdge;
    // At least one character, at most what any card holds.
    TextExtras extras = text->m_extras;
    // With the fixed edge at 100 and the trailing handle at 180, the extent is 80. At 90 the reach
    // is -10, and a font height of 24 makes it 24. Clamping also comes before the cast, which
    // would turn a negative reach into a huge width.
    extras.wrapExtent = static_cast<uint16_t>(std::clamp(reach, std::max(1, text->m_lf.lfHeight), int{kMaxWrapExtent}));
    if (extras == text->m_extras)
        return;
    GiveTextExtras(Card(), Items(), m_press.wrapItem, extras);
    if (m_press.wrapLeading) {
        // The leading edge follows the handle: the text starts where the extent begins.
        const int start = m_press.wrapFixedEdge - extras.wrapExtent;
        const RECT& r = text->m_rcText;
        // A start left of or above the card is held at 0, as the unsigned cast would wrap a
        // negative one round to a far position.
        text->MoveTo(static_cast<uint16_t>(vertical ? r.left : std::max(0, start)),
                     static_cast<uint16_t>(vertical ? std::max(0, start) : r.top));
        CMojimode& style = m_press.wrapItem.kind == TextItemKind::Text
                               ? Card().m_TextStyle.at(static_cast<size_t>(m_press.wrapItem.index))
                               : Card().m_SenderStyle.at(static_cast<size_t>(m_press.wrapItem.index));
        style.m_nX = text->GetAnchorX();
        style.m_nY = text->GetTop();
    }
    // Repaints at once instead of queueing an update, so the lines rewrap under the moving
    // pointer.
    viewport()->repaint();
    m_session->MarkModified();
}
