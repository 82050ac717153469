/*
 * Lays out the gradation controls and keeps their state in plain int members of the dialog. Tick
 * boxes write their member on a click, while typing or a spin step goes through OnEditChanged,
 * which reads the number back from the spin. The constructor builds and connects the controls;
 * OnInitDialog then loads limits and starting values from the Gradation argument table. It sets
 * m_bReady last, and until then edit changes are dropped.
 */
#include "editor/CGradationDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/DialogControls.h"
#include "editor/DialogPictures.h"
#include "editor/UpDownControl.h"
#include "model/PictureEdit.h"

namespace {
// One tick box of a group: id names the control, value selects its picture and is the number the
// dialog stores.
struct PictureChoice {
    int id;
    int value;
};
constexpr PictureChoice kDirections[] = {{1002, 0}, {1019, 1}, {1021, 2}, {1023, 3}};
constexpr PictureChoice kDistributions[] = {{1025, 0}, {1027, 1}, {1012, 2}, {1013, 3}};
// Arguments are found by position, so the indexes 2, 3 and 4 used below must follow the order of
// the Gradation table.
const PictureEditArgument& Argument(size_t index)
{
    return PictureEditArgumentOf(PictureEditKind::Gradation, index);
}
const PictureEditArgument& Maximum()
{
    return Argument(2);
}
const PictureEditArgument& Minimum()
{
    return Argument(3);
}
const PictureEditArgument& Pitch()
{
    return Argument(4);
}
constexpr int kMarkSize = 7;

QLineEdit* MakeEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(ControlName("edit", id));
    edit->setMaximumWidth(64);
    return edit;
}

// Puts four choices in a 2 x 2 grid: cell 3 lands in row 1, column 1. Boxes are appended to the
// vector, so a second call with the same vector would add to the first group's boxes.
QGroupBox* ChoiceGroup(QWidget* parent, const QString& title, const PictureChoice (&choices)[4],
                       QPixmap (*picture)(int), std::vector<std::pair<QCheckBox*, int>>& boxes)
{
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    int cell = 0;
    for (const PictureChoice& choice : choices) {
        QCheckBox* box = MakeCheckBox(group, choice.id, QString());
        boxes.emplace_back(box, choice.value);
        grid->addWidget(WithPicture(box, picture(choice.value)), cell / 2, cell % 2);
        ++cell;
    }
    return group;
}
}  // namespace

CGradationDlg::CGradationDlg(QWidget* parent)
    : OperationDialog(parent), m_spin1001(nullptr), m_spin1014(nullptr), m_spin1015(nullptr),
      m_edit1000(MakeEdit(this, 1000)), m_edit1003(MakeEdit(this, 1003)), m_edit1006(MakeEdit(this, 1006))
{
    setWindowTitle(QStringLiteral("グラデイエーション設定"));
    // The header declares the spins before the edits, so the initialiser list would reach them
    // while their buddies are still unset; they are made here instead.
    m_spin1001 = MakeSpin(1001, m_edit1000);
    m_spin1014 = MakeSpin(1014, m_edit1003);
    m_spin1015 = MakeSpin(1015, m_edit1006);

    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    groups->addWidget(
        ChoiceGroup(this, QStringLiteral("方向"), kDirections, GradationDirectionPicture, m_directionBoxes));
    groups->addWidget(
        ChoiceGroup(this, QStringLiteral("分布"), kDistributions, GradationDistributionPicture, m_distributionBoxes));
    layout->addLayout(groups);

    auto* values = new QGridLayout;
    const std::pair<const char*, std::pair<QLineEdit*, UpDownControl*>> rows[] = {
        {"最大光強度（％）", {m_edit1000, m_spin1001}},
        {"最小光強度（％）", {m_edit1003, m_spin1014}},
        {"ピッチ数", {m_edit1006, m_spin1015}},
    };
    int row = 0;
    for (const auto& [label, controls] : rows) {
        values->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
        values->addWidget(controls.first, row, 1);
        values->addWidget(controls.second, row, 2);
        ++row;
    }
    layout->addLayout(values);

    auto* colours = new QGroupBox(QStringLiteral("有効色"), this);
    auto* colourRow = new QHBoxLayout(colours);
    m_check1016 = MakeColourCheck(1016, m_bRed);
    m_check1017 = MakeColourCheck(1017, m_bGreen);
    m_check1018 = MakeColourCheck(1018, m_bBlue);
    for (const auto& [box, colour] :
         {std::pair{m_check1016, QColor(Qt::red)}, std::pair{m_check1017, QColor(Qt::green)},
          std::pair{m_check1018, QColor(Qt::blue)}}) {
        // MakeColourCheck made the box a child of the dialog; it moves into the group that shows
        // it.
        box->setParent(colours);
        colourRow->addWidget(WithPicture(box, ColourMark(colour, kMarkSize)));
    }
    layout->addWidget(colours);
    AddOkCancel(layout, QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ"));

    // Both vectors must be filled by ChoiceGroup before this point. The callback receives the
    // table's value, so box 1021 stands for 2 in m_nDirection.
    MakeExclusive(m_directionBoxes, this, [this](int value) { m_nDirection = value; });
    MakeExclusive(m_distributionBoxes, this, [this](int value) { m_nDistribution = value; });
    // Qt emits textEdited for typing but not for setText, so the spin's own writes need the second
    // connection. The inner lambdas' &member refers to the dialog's field itself and stays valid
    // after watch returns.
    const auto watch = [this](QLineEdit* edit, UpDownControl* spin, int& member) {
        connect(edit, &QLineEdit::textEdited, this, [this, spin, &member] { OnEditChanged(spin, member); });
        connect(spin, &UpDownControl::BuddyWritten, this, [this, spin, &member] { OnEditChanged(spin, member); });
    };
    watch(m_edit1000, m_spin1001, m_nMaximum);
    watch(m_edit1003, m_spin1014, m_nMinimum);
    watch(m_edit1006, m_spin1015, m_nPitch);
}

UpDownControl* CGradationDlg::MakeSpin(int id, QLineEdit* buddy)
{
    auto* spin = new UpDownControl(this);
    spin->setObjectName(ControlName("spin", id));
    spin->SetBuddy(buddy);
    return spin;
}

// The member leads and the box follows: a click with the member at 1 makes it 0 and unticks the
// box. setChecked does not emit clicked, so the handler does not call itself.
QCheckBox* CGradationDlg::MakeColourCheck(int id, int& member)
{
    QCheckBox* box = MakeCheckBox(this, id, QString());
    connect(box, &QCheckBox::clicked, this, [box, &member] {
        member = member == 0 ? 1 : 0;
        box->setChecked(member == 1);
    });
    return box;
}

void CGradationDlg::OnInitDialog()
{
    m_edit1000->setText(QString::number(Maximum().initial));
    m_edit1003->setText(QString::number(Minimum().initial));
    m_edit1006->setText(QString::number(Pitch().initial));
    CheckExclusive(m_directionBoxes, 0);
    CheckExclusive(m_distributionBoxes, 0);
    for (QCheckBox* box : {m_check1016, m_check1017, m_check1018})
        box->setChecked(true);

    m_spin1001->SetRange(Maximum().low, Maximum().high);
    m_spin1001->SetAccelerated(true);
    m_spin1001->SetPos(Maximum().initial);
    m_spin1014->SetRange(Minimum().low, Minimum().high);
    m_spin1014->SetAccelerated(true);
    m_spin1014->SetPos(Minimum().initial);
    m_spin1015->SetRange(Pitch().low, Pitch().high);
    m_spin1015->SetPos(Pitch().initial);

    // OnEditChanged ignores the writes above while m_bReady is 0, and setChecked emits no clicked,
    // so the members are set directly. They must match what the controls now show.
    m_nDirection = 0;
    m_nDistribution = 0;
    m_nMaximum = Maximum().initial;
    m_nMinimum = Minimum().initial;
    m_nPitch = Pitch().initial;
    m_bRed = 1;
    m_bGreen = 1;
    m_bBlue = 1;
    // Goes last: from here on, edit changes reach the members.
    m_bReady = 1;
}

// Takes the number from the spin instead of parsing the text, so the spin decides what half-typed
// text counts as.
void CGradationDlg::OnEditChanged(UpDownControl* spin, int& member)
{
    if (m_bReady == 1)
        member = spin->GetPos();
}
