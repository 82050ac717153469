#pragma once
// The postcard window's view: a scrolling view of the card at one view unit per screen pixel,
// 350 x 480 for a vertical card and 480 x 350 for a horizontal one, drawing the blank card and then
// the card's items.

#include "platform/PostcardDocument.h"
#include "platform/View.h"

#include <QAbstractScrollArea>
#include <QRect>

class QPainter;

class CHagiroView : public QAbstractScrollArea, public View {
    Q_OBJECT
public:
    explicit CHagiroView(PostcardDocument* document, QWidget* parent = nullptr);
    ~CHagiroView() override;

    PostcardDocument* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate() override;
    void OnActivateView(bool activate) override;

    // Draws the card in view units (the painter is already moved by the scroll position).
    virtual void OnDraw(QPainter& painter);

    QSize ScrollSize() const { return m_scrollSize; }
    // The card area: left, top, right, bottom, right and bottom outside.
    const QRect& CardRect() const { return m_rcCard; }
    // The view unit under a point of the viewport.
    QPoint ViewToCard(const QPoint& viewportPoint) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetScrollSizes(const QSize& size);
    void UpdateScrollBars();

    QSize m_scrollSize;
    QRect m_rcCard;
};
