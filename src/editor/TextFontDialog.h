#pragma once
// The font dialog of the font tool: face, size, bold, italic, underline, strike-out and colour.
// Every Japanese face is offered twice, as itself and as its vertical "@" form, as the desktop
// of the program's origin lists them; the brush and handwriting faces for greetings come first
// under a heading, then the card's faces ("ＭＳ 明朝" and the like) and the other installed ones.

#include <QColor>
#include <QDialog>

#include <string>
#include <vector>

#include "imaging/ColorRef.h"
#include "model/LogFont.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

struct FontChoice {
    LOGFONT lf;
    COLORREF color = 0;
};

class TextFontDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog starts from the record's face, height, weight and effects and the text colour.
    TextFontDialog(const FontChoice& initial, QWidget* parent = nullptr);

    // As the font dialog reports it: the height negative (the character height), the rest of the
    // record as given with the choices applied.
    FontChoice Choice() const;

    // The brush and handwriting faces installed, with their vertical forms: offered first, under
    // their heading. Shift-JIS bytes that fit the record (31 bytes at most).
    static std::vector<std::string> GreetingFaces();
    // The other faces offered: the card's faces first, then every installed Japanese face.
    static std::vector<std::string> OfferedFaces();

    QComboBox* FaceBox() const { return m_face; }
    QSpinBox* SizeBox() const { return m_size; }

private:
    void AddFace(const std::string& face);
    void AddHeading(const QString& heading);
    void ChooseColour();
    void ShowColour();

    FontChoice m_initial;
    QColor m_colour;
    QComboBox* m_face;
    QSpinBox* m_size;
    QCheckBox* m_bold;
    QCheckBox* m_italic;
    QCheckBox* m_underline;
    QCheckBox* m_strikeOut;
    QPushButton* m_colourButton;
};
