/*
 * A small modeless progress box that its owner shows and hides. SetRange and SetPos drive the bar,
 * and the user's attempts to dismiss the box only clear m_bContinue.
 */
#include "browsers/CYomikomiDlg.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

CYomikomiDlg::CYomikomiDlg(QWidget* parent) : QDialog(parent), m_ctlProgress(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("画像ブラウザ読み込み中"));
    setModal(false);
    // No close button: the box goes away when the reading ends.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("しばらくお待ち下さい・・・"), this));
    m_ctlProgress->setObjectName(QStringLiteral("1011"));
    m_ctlProgress->setTextVisible(false);
    m_ctlProgress->setMinimumWidth(240);
    layout->addWidget(m_ctlProgress);
}

void CYomikomiDlg::SetRange(int total)
{
    m_ctlProgress->setRange(0, total);
}

void CYomikomiDlg::SetPos(int position)
{
    m_ctlProgress->setValue(position);
}

int CYomikomiDlg::Pos() const
{
    return m_ctlProgress->value();
}

int CYomikomiDlg::Maximum() const
{
    return m_ctlProgress->maximum();
}

// Escape in a QDialog ends here; without a call to the base class the box stays open.
void CYomikomiDlg::reject()
{
    m_bContinue = 0;
}

void CYomikomiDlg::closeEvent(QCloseEvent* event)
{
    m_bContinue = 0;
    // Ignoring the event keeps the box on screen.
    event->ignore();
}
