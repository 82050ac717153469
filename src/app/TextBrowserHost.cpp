#include "app/TextBrowserHost.h"

#include "browsers/CTdoc.h"
#include "browsers/CTextTree.h"

#include <QVBoxLayout>

TextBrowserHost::TextBrowserHost(CTdoc* document, QWidget* parent)
    : QWidget(parent), View(document), m_tree(new CTextTree(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
}

void TextBrowserHost::OnInitialUpdate()
{
    m_tree->OnInitialUpdate(static_cast<CTdoc*>(GetDocument())->Folder().toStdString());
}
