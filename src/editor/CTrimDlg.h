#pragma once
// トリミング: the whole photo of a picture with the rectangle to keep, dragged by the user, free
// or fixed to an aspect (the picture's on the card, 1:1, 3:4, 4:3, 2:3). The rectangle is in the
// photo's own pixels; the dialog starts at the picture's present trim, or a little inside the photo.

#include <QImage>
#include <QRect>

#include <optional>

#include "editor/OperationDialog.h"

class QComboBox;
class TrimCanvas;

class CTrimDlg : public OperationDialog {
    Q_OBJECT
public:
    // photo: the picture as its file holds it (already fitted for the screen); sourceSize its
    // pixels; shownAspect the picture's width to height on the card; start the present trim.
    CTrimDlg(const QImage& photo, const QSize& sourceSize, double shownAspect, std::optional<QRect> start,
             QWidget* parent = nullptr);

    QRect Trim() const;
    TrimCanvas& Canvas() const { return *m_canvas; }
    QComboBox& AspectChoice() const { return *m_aspect; }

private:
    TrimCanvas* m_canvas;
    QComboBox* m_aspect;
    double m_shownAspect;
};

// The largest size of the photo in the dialog.
inline constexpr int kTrimPhotoWidth = 480;
inline constexpr int kTrimPhotoHeight = 400;
