/*
 * Provides the common body of dialogs that ask for a single number, with an edit box and a scroll
 * bar kept in step through m_nValue. Captions, limits and the starting value come from the
 * constructor's arguments. The constructor is protected, so a concrete dialog derives from this
 * one and may add its own controls under the bar.
 */
#include "editor/CValueDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "editor/DialogControls.h"

CValueDlg::CValueDlg(const ValueDialogText& text, const PictureEditArgument& argument, QWidget* parent)
    : OperationDialog(parent), m_nValue(argument.initial), m_edit1000(MakeNumberEdit(this, 1000)),
      m_bar1006(MakeValueScrollBar(this, 1006, argument.low, argument.high, argument.initial)), m_below(new QVBoxLayout)
{
    setWindowTitle(QString::fromUtf8(text.caption));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QString::fromUtf8(text.name), this), 0, 0);
    grid->addWidget(new QLabel(QString::fromUtf8(text.range), this), 0, 1);
    grid->addWidget(m_edit1000, 1, 0);
    // An empty unit leaves the cell out. The pointer is dereferenced, so it must not be null.
    if (*text.unit != '\0')
        grid->addWidget(new QLabel(QString::fromUtf8(text.unit), this), 1, 1);
    layout->addLayout(grid);
    layout->addWidget(m_bar1006);
    // Added while still empty to reserve the place between the bar and the buttons; a subclass
    // fills it through BelowBar() after this constructor has finished.
    layout->addLayout(m_below);
    AddOkCancel(layout, QStringLiteral("設定実行"), QStringLiteral("キャンセル"));
    OnScrolled(m_bar1006, this, [this](int position) {
        m_nValue = position;
        m_edit1000->setText(FormatScrolled(m_nValue));
    });
    FollowTyping(m_edit1000, m_bar1006, this, [this](int value) { m_nValue = value; });
}

void CValueDlg::OnInitDialog()
{
    m_edit1000->setText(QString::number(m_nValue));
    m_bar1006->setValue(m_nValue);
}

void CValueDlg::ReadControls()
{
    // Replaces m_nValue with what the controls hold at this point.
    m_nValue = TypedValue(m_edit1000, m_bar1006);
}
