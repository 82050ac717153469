#include "editor/CHagiroView.h"

#include "platform/AppGlobals.h"
#include "platform/CardBackground.h"
#include "platform/PostcardDocument.h"

#include <QPainter>
#include <QScrollBar>

namespace {
CardOrientation OrientationOf(const CHagiroDoc& card)
{
    return card.IsVertical() ? CardOrientation::Vertical : CardOrientation::Horizontal;
}
} // namespace

CHagiroView::CHagiroView(PostcardDocument* document, QWidget* parent) : QAbstractScrollArea(parent), View(document)
{
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(palette);
    SetScrollSizes(CardGeometryFor(OrientationOf(document->Card())).scrollSize);
}

CHagiroView::~CHagiroView()
{
    // Whichever view was active: the browsers must not send to a card that is gone.
    g_pActiveEditView = nullptr;
}

PostcardDocument* CHagiroView::GetDocument() const { return static_cast<PostcardDocument*>(View::GetDocument()); }

void CHagiroView::OnInitialUpdate()
{
    const CardGeometry geometry = CardGeometryFor(OrientationOf(GetDocument()->Card()));
    m_rcCard = geometry.cardArea;
    SetScrollSizes(geometry.scrollSize);
}

void CHagiroView::OnUpdate() { viewport()->update(); }

void CHagiroView::OnActivateView(bool activate)
{
    if (activate)
        g_pActiveEditView = this;
}

void CHagiroView::OnDraw(QPainter& painter)
{
    painter.drawImage(0, 0, CardBackground(OrientationOf(GetDocument()->Card())));
}

QPoint CHagiroView::ViewToCard(const QPoint& viewportPoint) const
{
    return viewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QSize CHagiroView::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return m_scrollSize + QSize(frame, frame);
}

void CHagiroView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    OnDraw(painter);
}

void CHagiroView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CHagiroView::SetScrollSizes(const QSize& size)
{
    m_scrollSize = size;
    UpdateScrollBars();
    viewport()->update();
}

void CHagiroView::UpdateScrollBars()
{
    const QSize page = viewport()->size();
    horizontalScrollBar()->setRange(0, qMax(0, m_scrollSize.width() - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setRange(0, qMax(0, m_scrollSize.height() - page.height()));
    verticalScrollBar()->setPageStep(page.height());
}
