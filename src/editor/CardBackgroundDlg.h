#pragma once
// 「背景…」: the card's ground chosen with a preview of the card as it would look: none, one
// colour, two colours running into each other, a 和柄 pattern (all over or in a band along one
// edge) in a preset's colours or the user's own, or a picture covering the card or fitted in it,
// picked from the image browser's pictures or any file.

#include <QDialog>

#include "design/GroundLook.h"

class BrowserPicturePicker;
class CardItems;
class CHagiroDoc;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class CardGroundPreview;

class CardBackgroundDlg : public QDialog {
    Q_OBJECT
public:
    // The preview draws card with its items, the chosen ground under them.
    CardBackgroundDlg(const CHagiroDoc& card, const CardItems& items, QWidget* parent = nullptr);

    GroundLook Ground() const;
    void SetGround(const GroundLook& ground);

    // The controls, for the tests.
    QComboBox* KindBox() const { return m_kind; }
    QComboBox* PatternBox() const { return m_pattern; }
    QComboBox* PresetBox() const { return m_preset; }
    QComboBox* BandBox() const { return m_band; }
    QDoubleSpinBox* ScaleBox() const { return m_scale; }
    QLineEdit* PictureEdit() const { return m_picture; }
    BrowserPicturePicker* BrowserPictures() const { return m_browserPictures; }
    QPushButton* ColourButton(int index) const { return m_colourButtons[static_cast<size_t>(index)]; }
    const CardGroundPreview& Preview() const { return *m_preview; }

private:
    QWidget* MakeColourPage();
    QWidget* MakeGradientPage();
    QWidget* MakePatternPage();
    QWidget* MakePicturePage();
    QPushButton* MakeColourButton(int index);
    void ChooseColour(int index);
    void ChoosePicture();
    void PresetChosen();
    void Changed();
    void ShowColours();

    std::array<QColor, 3> m_colours;
    QComboBox* m_kind = nullptr;
    QStackedWidget* m_pages = nullptr;
    QComboBox* m_gradientShape = nullptr;
    QSpinBox* m_gradientAngle = nullptr;
    QComboBox* m_pattern = nullptr;
    QComboBox* m_preset = nullptr;
    QDoubleSpinBox* m_scale = nullptr;
    QSpinBox* m_angle = nullptr;
    QSpinBox* m_seed = nullptr;
    QComboBox* m_band = nullptr;
    QDoubleSpinBox* m_bandWidth = nullptr;
    BrowserPicturePicker* m_browserPictures = nullptr;
    QLineEdit* m_picture = nullptr;
    QComboBox* m_fit = nullptr;
    std::array<QPushButton*, 3> m_colourButtons{};
    std::array<std::vector<QPushButton*>, 3> m_colourCopies;
    CardGroundPreview* m_preview = nullptr;
    bool m_filling = false;
};
