// The card view's text commands: 「文字の飾り」 (outline, 縦中横, wrap width) for the current text,
// and the wrap handle on the picked text's frame.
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

}  // namespace

void CHagiroView::RegisterTextCommands()
{
    OnCommand(ID_TEXT_EXTRAS, [this] { OnTextExtras(); });
}

int CHagiroView::CurrentTextSlot() const
{
    const CHagiroDoc& card = Card();
    const int slot = m_session->StyleBar().shown ? m_session->StyleBar().slot : card.m_nCurItem;
    if (slot < 0 || slot >= kTextSlotCount || card.m_nTextState[static_cast<size_t>(slot)] != 1 ||
        !m_session->Text(slot))
        return -1;
    return slot;
}

void CHagiroView::OnTextExtras()
{
    const int slot = CurrentTextSlot();
    if (slot < 0) {
        AfxMessage(QString::fromUtf8(kMsgNoCurrentText), MsgIcon::Information);
        return;
    }
    TextExtrasDialog dialog(m_session->Text(slot)->m_extras, this);
    if (EditorDialogService::Instance().RunTextExtras(dialog) != QDialog::Accepted)
        return;
    RecordTextExtras(*m_session, slot, dialog.Value());
}

QRect CHagiroView::WrapHandle() const
{
    if (!m_picked || m_picked->kind != SnapItemKind::Text || ItemBounds(Card(), Items(), *m_picked).isEmpty())
        return {};
    const CClptext& text = *m_session->Text(m_picked->slot);
    const RECT& r = text.m_rcText;
    const QPoint centre =
        text.IsVertical() ? QPoint((r.left + r.right) / 2, r.bottom) : QPoint(r.right, (r.top + r.bottom) / 2);
    return QRect(centre - QPoint(kHandleSize / 2, kHandleSize / 2), QSize(kHandleSize, kHandleSize));
}

bool CHagiroView::PressWrapHandle(const QPoint& point)
{
    if (!WrapHandle().contains(point))
        return false;
    m_press.wrapping = true;
    m_press.index = m_picked->slot;
    m_dragStart = Card();
    return true;
}

void CHagiroView::DragWrapHandle(const QPoint& point)
{
    CClptext* text = m_session->Text(m_press.index);
    if (!text)
        return;
    const RECT& r = text->m_rcText;
    const int reach = text->IsVertical() ? point.y() - r.top : point.x() - r.left;
    // At least one character, at most what any card holds.
    TextExtras extras = text->m_extras;
    extras.wrapExtent = static_cast<uint16_t>(std::clamp(reach, std::max(1, text->m_lf.lfHeight), int{kMaxWrapExtent}));
    if (extras == text->m_extras)
        return;
    StoreTextExtras(Card(), m_press.index, extras);
    text->SetExtras(extras);
    viewport()->repaint();
    m_session->MarkModified();
}
