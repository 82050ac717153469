/*
 * Builds the row of controls for a text block's font, angle and shadow, and translates between
 * those controls and the bar's public fields. Data flows in through UpdateControls, which a caller
 * runs after filling the fields. User changes flow out only as Clicked and EditChanged signals
 * carrying a control id; nothing here writes them back to the fields. Receivers fetch the control
 * they need by that id through Check, Edit, Spin and Button, which search by object name.
 */
#include "editor/CMojiStyleBar.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/DialogControls.h"
#include "editor/FlowLayout.h"
#include "editor/UpDownControl.h"

namespace {
constexpr int kMinSize = 8;
constexpr int kMaxSize = 200;
constexpr int kMinAngle = -180;
constexpr int kMaxAngle = 180;
constexpr int kMinShadowDist = 1;
constexpr int kMaxShadowDist = 100;
// The comparison is strict: a weight of 500 leaves the bold box unchecked, while 700 checks it.
constexpr int kBoldAbove = 500;

// The escapement in tenths of a degree as the angle spin shows it: -180 to 180.
int AngleOfEscapement(int escapement)
{
    // Integer division drops the tenths. 2700 becomes 270 and is shown as -90, 3599 becomes 359
    // and is shown as -1, and 1800 stays 180.
    const int degrees = escapement / 10;
    return degrees > kMaxAngle ? degrees - 360 : degrees;
}

// Sets the position, letting the edit box show a value the range cannot take as it stands.
void Place(UpDownControl* spin, int value)
{
    // Needs the spin's range to be set already. A shadow distance of 0, the field's default, lies
    // below the minimum of 1 and so takes the SetPosShowing path.
    if (value < spin->Minimum() || value > spin->Maximum())
        spin->SetPosShowing(value);
    else
        spin->SetPos(value);
}

// Wraps label, edit box and spin in one widget, so the flow layout moves them to a new row
// together and never splits them.
QWidget* Labelled(QWidget* parent, const QString& label, QLineEdit* edit, UpDownControl* spin)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label, box));
    layout->addWidget(edit);
    layout->addWidget(spin);
    return box;
}
}  // namespace

CMojiStyleBar::CMojiStyleBar(QWidget* parent)
    : QWidget(parent), m_check1021(MakeCheck(1021, QStringLiteral("太字"))), m_spin1020(nullptr), m_spin1017(nullptr),
      m_spin1015(nullptr), m_spin1003(nullptr), m_edit1016(MakeEdit(1016)), m_edit1014(MakeEdit(1014)),
      m_edit1001(MakeEdit(1001)), m_edit1000(MakeEdit(1000)), m_check1019(MakeCheck(1019, QStringLiteral("影"))),
      m_check1002(MakeCheck(1002, QStringLiteral("イタリック書体")))
{
    setObjectName(QStringLiteral("CMojiStyleBar"));
    setProperty("controlId", kControlId);
    // The spins need their edit boxes as buddies, but members are initialised in declaration
    // order, which puts the spins first. They therefore start as null and are made here, once the
    // edit boxes exist.
    m_spin1020 = MakeSpin(1020, m_edit1001, 1001);
    m_spin1017 = MakeSpin(1017, m_edit1016, 1016);
    m_spin1015 = MakeSpin(1015, m_edit1014, 1014);
    m_spin1003 = MakeSpin(1003, m_edit1000, 1000);

    // A border on the top side, as a bar docked at the bottom has.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 4);
    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::HLine);
    outer->addWidget(border);

    // The controls wrap to further rows where the window is narrow, so every one stays reachable.
    auto* controls = new FlowLayout;
    controls->addWidget(Labelled(this, QStringLiteral("文字の大きさ"), m_edit1000, m_spin1003));
    controls->addWidget(m_check1021);
    controls->addWidget(m_check1002);
    controls->addWidget(Labelled(this, QStringLiteral("基線角度"), m_edit1001, m_spin1020));
    controls->addWidget(MakeButton(1013, QStringLiteral("文字色変更")));

    auto* shadow = new QGroupBox(QStringLiteral("影"), this);
    auto* shadowRow = new FlowLayout(shadow);
    // MakeCheck and MakeButton create children of the bar, so the shadow's own controls are moved
    // into the group box. Check and Button still find them, because findChild searches nested
    // children too.
    m_check1019->setParent(shadow);
    shadowRow->addWidget(m_check1019);
    shadowRow->addWidget(Labelled(shadow, QStringLiteral("影の角度"), m_edit1014, m_spin1015));
    shadowRow->addWidget(Labelled(shadow, QStringLiteral("影の距離"), m_edit1016, m_spin1017));
    QPushButton* shadowColour = MakeButton(1018, QStringLiteral("影の色設定"));
    shadowColour->setParent(shadow);
    shadowRow->addWidget(shadowColour);
    controls->addWidget(shadow);
    outer->addLayout(controls);

    auto* note =
        new QLabel(QStringLiteral("・縦型のフォント（@付き）の場合基線角度及びイタリック書体の設定はできません"), this);
    note->setWordWrap(true);
    outer->addWidget(note);
}

QLineEdit* CMojiStyleBar::MakeEdit(int id)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(ControlName("edit", id));
    edit->setMaximumWidth(48);
    // textEdited is emitted for typing but not for setText. Writes made by code are reported
    // separately, by WriteEdit and by the spin's BuddyWritten signal.
    connect(edit, &QLineEdit::textEdited, this, [this, id] { emit EditChanged(id); });
    return edit;
}

UpDownControl* CMojiStyleBar::MakeSpin(int id, QLineEdit* buddy, int editId)
{
    auto* spin = new UpDownControl(this);
    spin->setObjectName(ControlName("spin", id));
    spin->SetBuddy(buddy);
    // Reports the edit box's id rather than the spin's, so a receiver handles a spin step and a
    // typed value alike.
    connect(spin, &UpDownControl::BuddyWritten, this, [this, editId] { emit EditChanged(editId); });
    return spin;
}

QCheckBox* CMojiStyleBar::MakeCheck(int id, const QString& text)
{
    QCheckBox* box = MakeCheckBox(this, id, text);
    // clicked ignores setChecked, so refreshing the boxes in UpdateControls sends no Clicked
    // signal.
    connect(box, &QCheckBox::clicked, this, [this, id] { emit Clicked(id); });
    return box;
}

QPushButton* CMojiStyleBar::MakeButton(int id, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(ControlName("button", id));
    connect(button, &QPushButton::clicked, this, [this, id] { emit Clicked(id); });
    return button;
}

void CMojiStyleBar::WriteEdit(QLineEdit* edit, int editId, const QString& text)
{
    edit->setText(text);
    // Emitted explicitly because setText does not trigger textEdited. The report goes out even if
    // the text was already the same.
    emit EditChanged(editId);
}

void CMojiStyleBar::UpdateControls()
{
    // The values bound to the controls stay 0: writing them is the first change each edit box
    // reports, and the positions below replace them.
    for (QCheckBox* box : {m_check1021, m_check1002, m_check1019})
        box->setChecked(false);
    const QString zero = QStringLiteral("0");
    WriteEdit(m_edit1000, 1000, zero);
    WriteEdit(m_edit1001, 1001, zero);
    WriteEdit(m_edit1014, 1014, zero);
    WriteEdit(m_edit1016, 1016, zero);

    // For each spin the range comes before Place, which compares the value with that range to
    // choose how to show it.
    m_spin1003->SetRange(kMinSize, kMaxSize);
    Place(m_spin1003, m_lfText.lfHeight);
    m_spin1020->SetRange(kMinAngle, kMaxAngle);
    Place(m_spin1020, AngleOfEscapement(m_lfText.lfEscapement));
    m_spin1015->SetRange(kMinAngle, kMaxAngle);
    Place(m_spin1015, m_nTextShadowAngle);
    m_spin1017->SetRange(kMinShadowDist, kMaxShadowDist);
    Place(m_spin1017, m_nTextShadowDist);
    for (UpDownControl* spin : {m_spin1003, m_spin1020, m_spin1015, m_spin1017})
        spin->SetAccelerated(true);

    m_check1021->setChecked(m_lfText.lfWeight > kBoldAbove);
    // Only the exact value 1 counts as on, here and for the shadow; any other non-zero value shows
    // as unchecked.
    m_check1002->setChecked(m_lfText.lfItalic == 1);
    m_check1019->setChecked(m_bTextShadow == 1);
}

// Covers the italic box and both halves of the baseline angle. Size, bold, colour and the shadow
// controls keep their state.
void CMojiStyleBar::EnableHorizontalControls(bool enable)
{
    m_check1002->setEnabled(enable);
    m_spin1020->setEnabled(enable);
    m_edit1001->setEnabled(enable);
}

// Returns null when no check box carries that id; the three lookups below behave the same way.
QCheckBox* CMojiStyleBar::Check(int id) const
{
    return findChild<QCheckBox*>(ControlName("check", id));
}
QLineEdit* CMojiStyleBar::Edit(int id) const
{
    return findChild<QLineEdit*>(ControlName("edit", id));
}
UpDownControl* CMojiStyleBar::Spin(int id) const
{
    return findChild<UpDownControl*>(ControlName("spin", id));
}
QPushButton* CMojiStyleBar::Button(int id) const
{
    return findChild<QPushButton*>(ControlName("button", id));
}
