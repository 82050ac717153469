#include "editor/CTextHenshuDlg.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// One tab stop of 16 dialog units: a dialog unit is a quarter of the average character width.
constexpr int kTabStopDialogUnits = 16;
}  // namespace

CTextHenshuDlg::CTextHenshuDlg(int bPaste, QWidget* parent)
    : QDialog(parent), m_edit(new QPlainTextEdit(this)), m_bPaste(bPaste)
{
    setWindowTitle(QStringLiteral("テキスト編集"));
    m_edit->setObjectName(QStringLiteral("edit1000"));
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_edit->setTabStopDistance(QFontMetrics(m_edit->font()).averageCharWidth() * kTabStopDialogUnits / 4.0);

    auto* ok = new QPushButton(QStringLiteral("編集終了"), this);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    // Return belongs to the edit box, where it inserts a line break.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &CTextHenshuDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);
    resize(420, 260);

    if (m_bPaste == 1)
        m_edit->paste();
}

void CTextHenshuDlg::OnOK()
{
    m_edit->selectAll();
    m_edit->ensureCursorVisible();
    if (m_edit->textCursor().hasSelection())
        m_edit->copy();
    accept();
}
