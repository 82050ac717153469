/*
 * Asks for a trapezoid's rate, typed or set with arrows, and for one of four sides. The
 * constructor builds the controls, and OnInitDialog gives them their starting values. The side is
 * kept up to date by the check boxes' callback, so ReadControls has only the rate to fetch.
 */
#include "editor/CDaikeiDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/DialogControls.h"
#include "editor/DialogPictures.h"
#include "editor/UpDownControl.h"
#include "model/PictureEdit.h"

namespace {
// One check box: its control number, its label, and the side it stands for in both the picture and
// the result.
struct SideChoice {
    int id;
    const char* text;
    int side;
};
constexpr SideChoice kSides[] = {{1002, "上", 1}, {1019, "下", 2}, {1021, "左", 3}, {1023, "右", 4}};
const PictureEditArgument& Rate()
{
    return PictureEditArgumentOf(PictureEditKind::Trapezoid, 0);
}
int StartSide()
{
    return PictureEditArgumentOf(PictureEditKind::Trapezoid, 1).initial;
}
}  // namespace

CDaikeiDlg::CDaikeiDlg(QWidget* parent)
    : OperationDialog(parent), m_spin1001(new UpDownControl(this)), m_edit1000(MakeNumberEdit(this, 1000))
{
    setWindowTitle(QStringLiteral("台形変形設定"));
    m_spin1001->setObjectName(ControlName("spin", 1001));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("変形率"), this));
    auto* rate = new QHBoxLayout;
    rate->addWidget(m_edit1000);
    rate->addWidget(m_spin1001);
    rate->addStretch();
    layout->addLayout(rate);
    auto* grid = new QGridLayout;
    int cell = 0;
    for (const SideChoice& choice : kSides) {
        QCheckBox* box = MakeCheckBox(this, choice.id, QString::fromUtf8(choice.text));
        m_boxes.emplace_back(box, choice.side);
        // Two boxes to a row: 上 and 下 above, 左 and 右 below.
        grid->addWidget(WithPicture(box, TrapezoidPicture(choice.side)), cell / 2, cell % 2);
        ++cell;
    }
    layout->addLayout(grid);
    AddOkCancel(layout, QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ"));
    // Called after the loop, when all four boxes are in the list.
    MakeExclusive(m_boxes, this, [this](int side) { m_nSide = side; });
}

void CDaikeiDlg::OnInitDialog()
{
    m_edit1000->setText(QString::number(m_nRate));
    m_spin1001->SetBuddy(m_edit1000);
    m_spin1001->SetRange(Rate().low, Rate().high);
    m_spin1001->SetPos(Rate().initial);
    CheckExclusive(m_boxes, StartSide());
    // Set directly as well, so the starting side does not depend on the check above calling back.
    m_nSide = StartSide();
}

// A rate typed outside its range (or no number) keeps the last position the arrows gave.
void CDaikeiDlg::ReadControls()
{
    m_nRate = m_spin1001->GetPos();
}
