#pragma once
// The font-style bar docked at the bottom of each postcard window: size, bold, italic, baseline
// angle, text colour, and the shadow's switch, angle, distance and colour of one text block. It
// stays hidden until the font-style tool picks a text. The bar only shows values and reports its
// controls (Clicked, EditChanged); the view's handlers change the text.
//
// Like the edit boxes it stands for, every write into an edit box, the bar's own included, is
// reported as a change; the view swallows the first report after each pick.

#include <QWidget>

#include "model/LogFont.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class UpDownControl;

class CMojiStyleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kControlId = 106;

    explicit CMojiStyleBar(QWidget* parent = nullptr);

    // Refreshes every control from the four values below.
    void UpdateControls();
    // A vertical "@" font has no italic and no baseline angle.
    void EnableHorizontalControls(bool enable);

    QCheckBox* Check(int id) const;
    QLineEdit* Edit(int id) const;
    UpDownControl* Spin(int id) const;
    QPushButton* Button(int id) const;

    LOGFONT m_lfText;
    int m_nTextShadowAngle = 0;
    int m_nTextShadowDist = 0;
    int m_bTextShadow = 0;

signals:
    // A click on 1013, 1018, 1002, 1021 or 1019.
    void Clicked(int id);
    // A change of edit box 1000, 1001, 1014 or 1016.
    void EditChanged(int id);

private:
    QLineEdit* MakeEdit(int id);
    UpDownControl* MakeSpin(int id, QLineEdit* buddy, int editId);
    QCheckBox* MakeCheck(int id, const QString& text);
    QPushButton* MakeButton(int id, const QString& text);
    void WriteEdit(QLineEdit* edit, int editId, const QString& text);

    QCheckBox* m_check1021;
    UpDownControl* m_spin1020;
    UpDownControl* m_spin1017;
    UpDownControl* m_spin1015;
    UpDownControl* m_spin1003;
    QLineEdit* m_edit1016;
    QLineEdit* m_edit1014;
    QLineEdit* m_edit1001;
    QLineEdit* m_edit1000;
    QCheckBox* m_check1019;
    QCheckBox* m_check1002;
};
