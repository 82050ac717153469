// The tools on the card's stamps: a press on a stamp that no text covers drags it (one step at
// the release), takes it off, or asks for its new size or angle (one step each).
#include "editor/CHagiroView.h"

#include <QInputDialog>

#include <algorithm>
#include <cmath>

#include "design/StampPainter.h"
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
    if (mode == TOOL_SCALE || mode == TOOL_ROTATE) {
        AskStampChange(*hit, mode);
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
