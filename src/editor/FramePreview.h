#pragma once
// The frame dialog's live preview: the picture, reduced to the preview's size, with the frame
// the dialog holds now (shape, border, 和柄, feathering) laid on it by the same edit the card
// will replay, over a checkerboard where the frame leaves it transparent.

#include <QImage>
#include <QLabel>

#include <memory>

#include "model/PictureEdit.h"

class CClipDIB2;

inline constexpr int kFramePreviewSide = 240;

// The picture with the frame edit laid on it (transparent outside the frame); a null image when
// the picture is null or the edit is refused.
QImage FramedPreviewImage(const QImage& picture, const PictureEdit& frame);

class FramePreview : public QLabel {
    Q_OBJECT
public:
    // picture: the unframed picture, already at the preview's size.
    explicit FramePreview(QImage picture, QWidget* parent = nullptr);
    void Show(const PictureEdit& frame);
    // What the preview shows now (the framed picture over the checkerboard).
    const QImage& Shown() const { return m_shown; }

private:
    QImage m_picture;
    QImage m_shown;
};
