#pragma once
// The whole photo of the trim dialog with the rectangle the user drags: a press inside the
// rectangle moves it, a press elsewhere draws a new one from there; a fixed aspect keeps the
// rectangle's width to height. The rectangle is kept in the photo's own pixels.

#include <QImage>
#include <QRect>
#include <QWidget>

#include <optional>

class TrimCanvas : public QWidget {
    Q_OBJECT
public:
    // shown: the photo fitted to the canvas; sourceSize: its own pixels.
    TrimCanvas(const QImage& shown, const QSize& sourceSize, QWidget* parent = nullptr);

    QRect Trim() const { return m_trim; }
    // Kept inside the photo and made to the aspect when one is set.
    void SetTrim(const QRect& trim);
    // Width to height, or nothing for a free rectangle; the present rectangle is made to it.
    void SetAspect(std::optional<double> aspect);

    // The canvas point of a photo pixel and back (for the tests' drags and the drawing).
    QPoint ToCanvas(const QPoint& source) const;
    QPoint ToSource(const QPoint& canvas) const;

    QSize sizeHint() const override { return m_shown.size(); }

signals:
    void TrimChanged(const QRect& trim);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect Fitted(QRect trim, std::optional<QPoint> anchor) const;
    QRect Bounds() const { return QRect(QPoint(0, 0), m_source); }

    QImage m_shown;
    QSize m_source;
    QRect m_trim;
    std::optional<double> m_aspect;
    enum class Drag { None, Move, Draw } m_drag = Drag::None;
    QPoint m_anchor;  // source pixels: where a new rectangle started, or the last point of a move
};
