// The card view's 整列 commands and arrow keys on the item last pressed in the move tool.
#include "editor/CHagiroView.h"

#include <QKeyEvent>

#include <array>

#include "platform/CommandIds.h"

namespace {

// What the Edit menu calls these changes (元に戻す: 整列).
constexpr const char* kUndoAlign = "整列";
constexpr const char* kUndoMove = "移動";
// An arrow key moves by one card unit, with Shift by ten.
constexpr int kArrowStep = 1;
constexpr int kShiftArrowStep = 10;

struct AlignCommand {
    int commandId;
    Alignment alignment;
};

// RegisterAlignCommands registers one command a row. The array size is part of the type, so it
// must grow with the table: an extra row does not compile, and a missing one leaves a zeroed entry
// that would be registered like the others.
constexpr std::array<AlignCommand, 8> kAlignCommands = {{
    {ID_ALIGN_LEFT, Alignment::Left},
    {ID_ALIGN_CENTRE, Alignment::Centre},
    {ID_ALIGN_RIGHT, Alignment::Right},
    {ID_ALIGN_TOP, Alignment::Top},
    {ID_ALIGN_MIDDLE, Alignment::Middle},
    {ID_ALIGN_BOTTOM, Alignment::Bottom},
    {ID_DISTRIBUTE_ACROSS, Alignment::DistributeAcross},
    {ID_DISTRIBUTE_DOWN, Alignment::DistributeDown},
}};

// An empty result means the key is no arrow, which keyPressEvent uses to pass it on. Card y grows
// downward, so Up is negative: Shift+Up gives (0, -10).
std::optional<QPoint> ArrowDelta(const QKeyEvent& event)
{
    const int step = event.modifiers().testFlag(Qt::ShiftModifier) ? kShiftArrowStep : kArrowStep;
    switch (event.key()) {
    case Qt::Key_Left: return QPoint(-step, 0);
    case Qt::Key_Right: return QPoint(step, 0);
    case Qt::Key_Up: return QPoint(0, -step);
    case Qt::Key_Down: return QPoint(0, step);
    default: return std::nullopt;
    }
}

SnapItemKind SnapKindOf(SelectedKind kind)
{
    switch (kind) {
    case SelectedKind::Text: return SnapItemKind::Text;
    case SelectedKind::Sender: return SnapItemKind::Sender;
    case SelectedKind::Stamp: return SnapItemKind::Stamp;
    case SelectedKind::Picture: break;
    }
    return SnapItemKind::Picture;
}

}  // namespace

void CHagiroView::RegisterAlignCommands()
{
    for (const AlignCommand& command : kAlignCommands) {
        const Alignment alignment = command.alignment;
        // Distributing is offered from three items up, since with two there is none between the
        // ends to place; the other alignments need one.
        const bool spreads = alignment == Alignment::DistributeAcross || alignment == Alignment::DistributeDown;
        OnCommand(
            command.commandId, [this, alignment] { OnAlign(alignment); },
            [this, spreads](CmdUI& ui) { ui.Enable(spreads ? PickedItems().size() >= 3 : !PickedItems().empty()); });
    }
    OnCommand(
        ID_ALIGN_TO_CARD, [this] { m_alignToCard = !m_alignToCard; },
        [this](CmdUI& ui) { ui.SetCheck(m_alignToCard); });
}

// An item whose bounds are empty is no longer on the card and is passed over. If that leaves
// nothing of the selection, m_picked is tried by the same test, so callers get only items that can
// be measured and moved, or an empty list.
std::vector<SnapItem> CHagiroView::PickedItems() const
{
    // The move tool's selection, else the item the last drag carried.
    std::vector<SnapItem> picked;
    for (const SelectedItem& item : m_session->Selection().Items()) {
        const SnapItem named{SnapKindOf(item.kind), item.slot};
        if (!ItemBounds(Card(), Items(), named).isEmpty())
            picked.push_back(named);
    }
    if (!picked.empty())
        return picked;
    if (!m_picked || ItemBounds(Card(), Items(), *m_picked).isEmpty())
        return {};
    return {*m_picked};
}

void CHagiroView::OnAlign(Alignment alignment)
{
    const std::vector<SnapItem> picked = PickedItems();
    if (picked.empty())
        return;
    // Every rectangle is measured before anything moves, so all the moves are worked out from the
    // same layout. bounds, moves and picked share one index.
    std::vector<QRect> bounds;
    for (const SnapItem& item : picked)
        bounds.push_back(ItemBounds(Card(), Items(), item));
    // A single item has no other item to line up with, so it is aligned to the card even when
    // m_alignToCard is off.
    const bool onCard = m_alignToCard || picked.size() == 1;
    const std::vector<QPoint> moves =
        AlignmentMoves(bounds, alignment, onCard ? std::optional<QRect>(CardRect()) : std::nullopt);
    // The moves of all items go into one edit, so a single undo takes the whole alignment back.
    RecordEdit(QString::fromUtf8(kUndoAlign), [&] {
        for (size_t k = 0; k < picked.size(); ++k)
            MoveItemBy(Card(), Items(), picked[k], moves[k], CardRect());
        CardChanged();
    });
}

void CHagiroView::MovePickedBy(QPoint delta)
{
    const std::vector<SnapItem> picked = PickedItems();
    if (picked.empty())
        return;
    RecordEdit(QString::fromUtf8(kUndoMove), [&] {
        for (const SnapItem& item : picked)
            MoveItemBy(Card(), Items(), item, delta, CardRect());
        CardChanged();
    });
}

void CHagiroView::keyPressEvent(QKeyEvent* event)
{
    const std::optional<QPoint> delta = ArrowDelta(*event);
    // A key that moves nothing goes to the scroll area, whose own arrow handling then scrolls the
    // view.
    if (!delta || PickedItems().empty() || Card().m_nToolMode != TOOL_MOVE) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    MovePickedBy(*delta);
    event->accept();
}
