#pragma once
// The card as 「背景…」 would leave it: the window's own drawing of the card, its items and the
// ground being chosen, shrunk to fit the preview.

#include <QWidget>

#include "design/GroundLook.h"
#include "model/CHagiroDoc.h"

class CardItems;

class CardGroundPreview : public QWidget {
public:
    CardGroundPreview(const CHagiroDoc& card, const CardItems& items, QWidget* parent = nullptr);

    void SetGround(const GroundLook& ground);
    const GroundLook& Ground() const { return m_ground; }
    // The preview as it is drawn now (for the tests).
    QImage Grab() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintInto(QPainter& painter, QSize size) const;

    CHagiroDoc m_card;
    const CardItems& m_items;
    GroundLook m_ground;
};
