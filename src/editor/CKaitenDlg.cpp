/*
 * Lets the user choose a rotation angle by edit box or scroll bar, and switch hole filling on or
 * off. m_nAngle and m_bFill carry the choice: OnInitDialog shows them, the handlers update them as
 * the user works, and ReadControls takes both from the controls again. m_nSize is not touched
 * here.
 */
#include "editor/CKaitenDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "editor/DialogControls.h"
#include "model/PictureEdit.h"

namespace {
const PictureEditArgument& Angle()
{
    return PictureEditArgumentOf(PictureEditKind::Rotate, 0);
}
}  // namespace

CKaitenDlg::CKaitenDlg(QWidget* parent)
    : OperationDialog(parent), m_edit1000(MakeNumberEdit(this, 1000)),
      m_bar1003(MakeValueScrollBar(this, 1003, Angle().low, Angle().high, Angle().initial)),
      m_check1002(MakeCheckBox(this, 1002, QStringLiteral("補間処理")))
{
    setWindowTitle(QStringLiteral("回転　設定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("回転角度を設定してください"), this));
    layout->addWidget(new QLabel(QStringLiteral("回転角度"), this));
    auto* row = new QHBoxLayout;
    row->addWidget(m_edit1000);
    row->addWidget(m_bar1003);
    layout->addLayout(row);
    layout->addWidget(m_check1002);
    AddOkCancel(layout, QStringLiteral("設定実行"), QStringLiteral("キャンセル"));
    OnScrolled(m_bar1003, this, [this](int position) {
        m_nAngle = position;
        m_edit1000->setText(FormatScrolled(m_nAngle));
    });
    FollowTyping(m_edit1000, m_bar1003, this, [this](int angle) { m_nAngle = angle; });
    // clicked is emitted for user clicks but not for setChecked, so OnFillClicked can set the box
    // without calling itself again.
    connect(m_check1002, &QCheckBox::clicked, this, &CKaitenDlg::OnFillClicked);
}

void CKaitenDlg::OnInitDialog()
{
    m_edit1000->setText(QString::number(m_nAngle));
    m_check1002->setChecked(m_bFill != 0);
    m_bar1003->setValue(m_nAngle);
}

void CKaitenDlg::OnFillClicked()
{
    // The field is flipped first and the box then follows it, overriding the toggle Qt has already
    // made. A value other than 0 or 1 is kept and shows as unchecked.
    if (m_bFill == 0 || m_bFill == 1)
        m_bFill = 1 - m_bFill;
    m_check1002->setChecked(m_bFill == 1);
}

void CKaitenDlg::ReadControls()
{
    m_nAngle = TypedValue(m_edit1000, m_bar1003);
    // Whatever m_bFill held before, it is 0 or 1 after this.
    m_bFill = m_check1002->isChecked() ? 1 : 0;
}
