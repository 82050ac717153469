#pragma once
// 「文字の飾り」: a text's outline (縁取り, or 袋文字 drawn as outline only) with its width and
// colour, 縦中横 for vertical text, and the width the text wraps in.

#include <QColor>
#include <QDialog>

#include "model/TextExtras.h"

class QCheckBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TextExtrasDialog : public QDialog {
    Q_OBJECT
public:
    explicit TextExtrasDialog(const TextExtras& extras, QWidget* parent = nullptr);

    TextExtras Value() const;
    void SetValue(const TextExtras& extras);

    QRadioButton* OutlineChoice(TextOutline outline) const;
    QDoubleSpinBox* OutlineWidth() const { return m_width; }
    QCheckBox* Upright() const { return m_upright; }
    QCheckBox* UprightThree() const { return m_uprightThree; }
    QSpinBox* WrapExtent() const { return m_wrap; }
    void SetOutlineColour(const QColor& colour);

private:
    void ChooseColour();
    void UpdateEnabled();

    QRadioButton* m_none;
    QRadioButton* m_edged;
    QRadioButton* m_hollow;
    QDoubleSpinBox* m_width;
    QPushButton* m_colourButton;
    QColor m_colour;
    QCheckBox* m_upright;
    QCheckBox* m_uprightThree;
    QSpinBox* m_wrap;
};
