// The move and remove tools on the card's stamps: a press on a stamp that no text covers drags it
// (one step at the release) or takes it off (one step).
#include "editor/CHagiroView.h"

#include <algorithm>

#include "design/StampPainter.h"
#include "model/ToolCommands.h"
#include "platform/MessageService.h"

namespace {

constexpr const char* kUndoStampRemove = "除去";

} // namespace

bool CHagiroView::PressStamp(const QPoint& point, ToolMode mode)
{
    const std::vector<CardStamp> stamps = CardStampsOf(Card());
    const std::optional<size_t> hit = StampAt(stamps, QPointF(point));
    if (!hit)
        return false;
    if (mode == TOOL_REMOVE) {
        RecordEdit(QString::fromUtf8(kUndoStampRemove), [&] {
            MessageBeep(BeepKind::Default);
            std::vector<CardStamp> left = stamps;
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(*hit));
            SetCardStamps(Card(), left);
            CardChanged();
        });
        return true;
    }
    m_press.stamp = *hit;
    m_press.hitKind = HIT_NONE;
    m_press.dragging = true;
    m_press.last = point;
    m_press.pressPoint = point;
    m_dragStart = Card();
    SetToolCursor(IDC_MOVING);
    return true;
}

void CHagiroView::DragStamp(const QPoint& point)
{
    std::vector<CardStamp> stamps = CardStampsOf(Card());
    if (!m_press.stamp || *m_press.stamp >= stamps.size())
        return;
    CardStamp& stamp = stamps[*m_press.stamp];
    // The stamp's centre stays on the card, so it can always be taken hold of again.
    const QRect area = CardRect();
    const QPoint step = point - m_press.last;
    stamp.x = static_cast<int16_t>(std::clamp(stamp.x + step.x(), area.left(), area.right()));
    stamp.y = static_cast<int16_t>(std::clamp(stamp.y + step.y(), area.top(), area.bottom()));
    m_press.last = point;
    SetCardStamps(Card(), stamps);
    viewport()->update();
    m_session->MarkModified();
}
