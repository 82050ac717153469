#pragma once
// フレーム: the shape that masks the picture, the width and colour of its border and the width
// of its feathered edge (ぼかし), all as parts of the picture's shorter side.

#include <QColor>

#include "editor/OperationDialog.h"
#include "model/PictureEdit.h"

class QComboBox;
class QPushButton;
class QSpinBox;

class CFrameDlg : public OperationDialog {
    Q_OBJECT
public:
    // start: the picture's present frame, or the row's starting values.
    explicit CFrameDlg(const PictureEdit& start, QWidget* parent = nullptr);

    PictureEdit Edit() const;
    QComboBox& ShapeChoice() const { return *m_shape; }
    QSpinBox& BorderWidth() const { return *m_width; }
    QSpinBox& Feather() const { return *m_feather; }

private:
    void ShowColour();

    QComboBox* m_shape;
    QSpinBox* m_width;
    QSpinBox* m_feather;
    QPushButton* m_colourButton;
    QColor m_colour;
};
