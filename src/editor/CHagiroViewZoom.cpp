// Zoom of the card view: the 表示 menu's commands, Ctrl+wheel, and fitting the card to the window.
// Only the view's mapping changes; the card's units, its file and its exports stay as they are.
#include "editor/CHagiroView.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QWheelEvent>

#include <cmath>

#include "platform/CommandIds.h"

namespace {

// The status bar's word for the zoom a user has just chosen: "表示倍率 150%".
constexpr const char* kZoomStatus = "表示倍率 %1%";
// Appended after the percentage only while the view is fitting, so a fitted 80% reads differently
// from a chosen 80%.
constexpr const char* kFitStatus = "（ウィンドウに合わせる）";

}  // namespace

// Each command pairs its action with a callback that sets the menu item's state. The zoom steps
// start from m_zoomPercent, which ApplyZoom also sets for a fit, so zooming in from a fitted view
// continues from the fitted percentage.
void CHagiroView::RegisterZoomCommands()
{
    OnCommand(
        ID_VIEW_ZOOM_IN, [this] { SetZoom(CardViewTransform::NextPercent(m_zoomPercent, ZoomStep::In)); },
        [this](CmdUI& ui) { ui.Enable(m_zoomPercent < CardViewTransform::kMaxPercent); });
    OnCommand(
        ID_VIEW_ZOOM_OUT, [this] { SetZoom(CardViewTransform::NextPercent(m_zoomPercent, ZoomStep::Out)); },
        [this](CmdUI& ui) { ui.Enable(m_zoomPercent > CardViewTransform::kMinPercent); });
    // While the view is fitting, this item stays unchecked even if the fitted percentage happens
    // to equal kFullSize.
    OnCommand(
        ID_VIEW_ZOOM_ACTUAL, [this] { SetZoom(CardViewTransform::kFullSize); },
        [this](CmdUI& ui) { ui.SetCheck(!m_fitToWindow && m_zoomPercent == CardViewTransform::kFullSize); });
    // FitToWindow leaves the status bar alone, so the command reports the result itself.
    OnCommand(
        ID_VIEW_ZOOM_FIT,
        [this] {
            FitToWindow();
            ShowZoomInStatusBar();
        },
        [this](CmdUI& ui) { ui.SetCheck(m_fitToWindow); });
}

// Reads m_zoomPercent and m_fitToWindow, so call it after both have their new values.
void CHagiroView::ShowZoomInStatusBar()
{
    QString text = QString::fromUtf8(kZoomStatus).arg(m_zoomPercent);
    if (m_fitToWindow)
        text += QString::fromUtf8(kFitStatus);
    QStatusTipEvent tip(text);
    QCoreApplication::sendEvent(window(), &tip);
}

void CHagiroView::SetZoom(int percent, std::optional<QPoint> anchor)
{
    // Cleared before ApplyZoom, which may return early; a chosen percentage ends fitting even when
    // the number stays the same.
    m_fitToWindow = false;
    ApplyZoom(percent, anchor.value_or(viewport()->rect().center()));
    ShowZoomInStatusBar();
}

void CHagiroView::FitToWindow()
{
    m_fitToWindow = true;
    // maximumViewportSize() is the room available without scroll bars, so the result does not
    // depend on whether the bars are showing now.
    ApplyZoom(CardViewTransform::FitPercent(m_scrollSize, maximumViewportSize()), QPoint());
}

// Example: going from 100 to 150 with scroll 200 and anchor 100 gives (200 + 100) * 1.5 - 100 =
// 350. The point at 300 is then drawn at 450, which is again 100 from the viewport's edge.
void CHagiroView::ApplyZoom(int percent, QPoint anchor)
{
    const CardViewTransform before = ViewTransform();
    const CardViewTransform after(percent, QPoint());
    if (after.Percent() == before.Percent())
        return;
    // The card point under the anchor stays under it.
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The cast keeps the fraction; integer division would turn 150 / 100 into 1.
    const double ratio = static_cast<double>(after.Percent()) / before.Percent();
    const QPointF anchored = (scroll + QPointF(anchor)) * ratio - QPointF(anchor);
    m_zoomPercent = after.Percent();
    UpdateScrollBars();
    // QScrollBar clamps setValue to its current range, so the positions are set only after
    // UpdateScrollBars.
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(anchored.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(anchored.y())));
    viewport()->update();
}

void CHagiroView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A purely horizontal wheel movement gives 0 here: the zoom stays, but the event is still
    // accepted.
    const int delta = event->angleDelta().y();
    if (delta != 0)
        SetZoom(CardViewTransform::NextPercent(m_zoomPercent, delta > 0 ? ZoomStep::In : ZoomStep::Out),
                event->position().toPoint());
    event->accept();
}
