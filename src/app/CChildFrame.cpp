#include "app/CChildFrame.h"

#include "editor/CMojiStyleBar.h"

#include <QVBoxLayout>

CChildFrame::CChildFrame(Document* document, QWidget* parent) : ChildFrame(document, parent)
{
    // The name the window has until the document's title replaces it.
    setWindowTitle(QStringLiteral("Post.bmp"));
}

bool CChildFrame::OnCreate()
{
    m_pStyleBar = new CMojiStyleBar(widget());
    ClientLayout()->addWidget(m_pStyleBar);
    m_pStyleBar->UpdateControls();
    m_pStyleBar->hide();
    return true;
}
