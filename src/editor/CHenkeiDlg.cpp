/*
 * Lets the user choose a horizontal and a vertical scale, each through an edit box paired with a
 * scroll bar. m_nScaleX and m_nScaleY hold the state between the controls: OnInitDialog copies
 * them into the controls, scrolling and typing write them back, and ReadControls takes them from
 * the controls once more. A caller therefore sets the two fields before OnInitDialog runs.
 */
#include "editor/CHenkeiDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "editor/DialogControls.h"
#include "model/PictureEdit.h"

namespace {
// Both axes share this one row, so their bars have the same limits and the same starting value.
const PictureEditArgument& Scale()
{
    return PictureEditArgumentOf(PictureEditKind::Scale, 0);
}
}  // namespace

CHenkeiDlg::CHenkeiDlg(QWidget* parent)
    : OperationDialog(parent), m_edit1001(MakeNumberEdit(this, 1001)), m_edit1000(MakeNumberEdit(this, 1000)),
      m_bar1003(MakeValueScrollBar(this, 1003, Scale().low, Scale().high, Scale().initial)),
      m_bar1002(MakeValueScrollBar(this, 1002, Scale().low, Scale().high, Scale().initial))
{
    setWindowTitle(QStringLiteral("変形　設定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("変形倍率を設定して下さい"), this));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Ｘ方向(20-100%)"), this), 0, 0, 1, 2);
    // The pairs cross over: edit box 1000 goes with bar 1003 for X, and 1001 with 1002 for Y. The
    // handlers below rely on the same pairing.
    grid->addWidget(m_edit1000, 1, 0);
    grid->addWidget(m_bar1003, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ｙ方向(20-100%)"), this), 2, 0, 1, 2);
    grid->addWidget(m_edit1001, 3, 0);
    grid->addWidget(m_bar1002, 3, 1);
    layout->addLayout(grid);
    AddOkCancel(layout, QStringLiteral("設定実行"), QStringLiteral("キャンセル"));
    OnScrolled(m_bar1003, this, [this](int) { OnHScroll(); });
    OnScrolled(m_bar1002, this, [this](int) { OnHScroll(); });
    FollowTyping(m_edit1000, m_bar1003, this, [this](int scale) { m_nScaleX = scale; });
    FollowTyping(m_edit1001, m_bar1002, this, [this](int scale) { m_nScaleY = scale; });
}

void CHenkeiDlg::OnInitDialog()
{
    m_edit1000->setText(QString::number(m_nScaleX));
    m_edit1001->setText(QString::number(m_nScaleY));
    m_bar1003->setValue(m_nScaleX);
    m_bar1002->setValue(m_nScaleY);
}

void CHenkeiDlg::OnHScroll()
{
    // sliderPosition() follows the handle during a drag, even where value() would wait for its
    // release. Both axes are read whichever bar moved, since the two share this handler.
    m_nScaleX = m_bar1003->sliderPosition();
    m_nScaleY = m_bar1002->sliderPosition();
    m_edit1000->setText(FormatScrolled(m_nScaleX));
    m_edit1001->setText(FormatScrolled(m_nScaleY));
}

void CHenkeiDlg::ReadControls()
{
    m_nScaleX = TypedValue(m_edit1000, m_bar1003);
    m_nScaleY = TypedValue(m_edit1001, m_bar1002);
}
