// The tools on the card's stamps: a press on a stamp that nothing covers takes it off, or asks
// for its new size or angle (one step each); the handles of a selected stamp scale and turn it
// (one step a drag). The move tool selects and drags stamps as any other item.
#include "editor/CHagiroView.h"

#include <QInputDialog>

#include <algorithm>
#include <cmath>

#include "design/StampPainter.h"
#include "editor/StampHandles.h"
#include "model/ToolCommands.h"
#include "platform/MessageService.h"

namespace {

constexpr const char* kUndoStampRemove = "除去";
constexpr const char* kUndoStampScale = "変形";
constexpr const char* kUndoStampRotate = "回転";
constexpr int kMinStampPercent = 10;
constexpr int kMaxStampPercent = 400;
constexpr int kFullPercent = 100;
// The largest side a stamp may take, in view units (about twice the card's long side).
constexpr int kMaxStampSide = 1000;

// The stamp at percent of its size, about its centre; none when it would vanish or grow beyond reason.
std::optional<CardStamp> Scaled(CardStamp stamp, int percent)
{
    const int width = stamp.width * percent / kFullPercent;
    const int height = stamp.height * percent / kFullPercent;
    if (width < 1 || height < 1 || width > kMaxStampSide || height > kMaxStampSide)
        return std::nullopt;
    stamp.width = static_cast<uint16_t>(width);
    stamp.height = static_cast<uint16_t>(height);
    return stamp;
}

}  // namespace

void CHagiroView::PressStamp(size_t index, ToolMode mode)
{
    if (mode == TOOL_REMOVE) {
        RecordEdit(QString::fromUtf8(kUndoStampRemove), [&] {
            MessageBeep(BeepKind::Default);
            std::vector<CardStamp> left = CardStampsOf(Card());
            if (index >= left.size())
                return;
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
            SetCardStamps(Card(), left);
            StoreItemOrder(Card(), StampRemovedFromOrder(StoredItemOrder(Card()), static_cast<uint16_t>(index)));
            CardChanged();
        });
        return;
    }
    if (mode == TOOL_SCALE || mode == TOOL_ROTATE)
        AskStampChange(index, mode);
}

bool CHagiroView::PressStampHandle(const QPoint& point)
{
    const int index = m_session->Selection().SingleStamp();
    const std::vector<CardStamp> stamps = CardStampsOf(Card());
    if (index < 0 || static_cast<size_t>(index) >= stamps.size())
        return false;
    const CardStamp& stamp = stamps[static_cast<size_t>(index)];
    const std::optional<PictureHandle> handle = StampHandleAt(stamp, point, HandleTolerance());
    if (!handle)
        return false;
    m_stampHandleDrag = StampHandleDrag{*handle, static_cast<size_t>(index), stamp, point};
    m_press.dragging = true;
    m_press.hitKind = HIT_NONE;
    m_dragStart = Card();
    return true;
}

void CHagiroView::DragStampHandle(const QPoint& point)
{
    const StampHandleDrag& drag = *m_stampHandleDrag;
    std::vector<CardStamp> stamps = CardStampsOf(Card());
    if (drag.index >= stamps.size())
        return;
    const CardStamp before = stamps[drag.index];
    stamps[drag.index] = DraggedStamp(drag.start, drag.handle, drag.from, point, ShiftHeld(), CardRect().size());
    if (stamps[drag.index] == before)
        return;
    SetCardStamps(Card(), stamps);
    // The stamp, its frame and its handles wherever they turn, before and after the step.
    const auto reach = [this](const CardStamp& stamp) {
        const int radius =
            static_cast<int>(std::hypot(stamp.width, stamp.height) / 2) + kRotateHandleDistance + 2 * HandleTolerance();
        return QRect(stamp.x - radius, stamp.y - radius, 2 * radius, 2 * radius);
    };
    m_press.update = QRegion(reach(before).united(reach(stamps[drag.index])));
    RedrawNow();
    m_session->MarkModified();
}

void CHagiroView::ReleaseStampHandle()
{
    const bool turn = m_stampHandleDrag->handle == PictureHandle::Rotate;
    m_stampHandleDrag.reset();
    m_press.dragging = false;
    if (m_dragStart) {
        m_session->RecordChangeSince(QString::fromUtf8(turn ? kUndoStampRotate : kUndoStampScale),
                                     std::move(*m_dragStart));
        m_dragStart.reset();
    }
    viewport()->update();
}

void CHagiroView::AskStampChange(size_t index, ToolMode mode)
{
    std::vector<CardStamp> stamps = CardStampsOf(Card());
    if (index >= stamps.size())
        return;
    bool given = false;
    if (mode == TOOL_SCALE) {
        const int percent =
            QInputDialog::getInt(this, QStringLiteral("スタンプの大きさ"), QStringLiteral("今の大きさに対して（%）:"),
                                 kFullPercent, kMinStampPercent, kMaxStampPercent, 10, &given);
        const std::optional<CardStamp> scaled = given ? Scaled(stamps[index], percent) : std::nullopt;
        if (!scaled)
            return;
        stamps[index] = *scaled;
    } else {
        const int degrees =
            QInputDialog::getInt(this, QStringLiteral("スタンプの回転"), QStringLiteral("角度（度、右回り）:"),
                                 static_cast<int>(std::lround(stamps[index].angle / 10.0)), -180, 180, 5, &given);
        if (!given)
            return;
        stamps[index].angle = static_cast<int16_t>(degrees * 10);
    }
    RecordEdit(QString::fromUtf8(mode == TOOL_SCALE ? kUndoStampScale : kUndoStampRotate), [&] {
        SetCardStamps(Card(), stamps);
        CardChanged();
    });
}
