#pragma once
// フレーム: the shape that masks the picture, the width of its border (in any colour or a 和柄)
// and of its feathered edge (ぼかし), all as parts of the picture's shorter side, with a live
// preview of the picture so framed.

#include <QColor>
#include <QImage>

#include "editor/OperationDialog.h"
#include "model/PictureEdit.h"

class QComboBox;
class QPushButton;
class QSpinBox;
class FramePreview;

class CFrameDlg : public OperationDialog {
    Q_OBJECT
public:
    // start: the picture's present frame, or the row's starting values; picture: the picture
    // without its frame at the preview's size (null: no preview to show).
    explicit CFrameDlg(const PictureEdit& start, QImage picture = {}, QWidget* parent = nullptr);

    PictureEdit Edit() const;
    QComboBox& ShapeChoice() const { return *m_shape; }
    QSpinBox& BorderWidth() const { return *m_width; }
    QSpinBox& Feather() const { return *m_feather; }
    // なし, then every 和柄 in the pattern table's order; each item's data is its number in the edit.
    QComboBox& PatternChoice() const { return *m_pattern; }
    FramePreview& Preview() const { return *m_preview; }
    void SetColour(const QColor& colour);

private:
    void ShowColour();
    void Refresh();

    QComboBox* m_shape;
    QSpinBox* m_width;
    QSpinBox* m_feather;
    QComboBox* m_pattern;
    QPushButton* m_colourButton;
    FramePreview* m_preview;
    QColor m_colour;
};
