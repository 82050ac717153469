/*
 * Shows a phrase tree in a browser window and passes what is picked in it to a postcard. The
 * constructor installs SendPickToCard, so picks go from the tree to g_pActiveEditView;
 * OnInitialUpdate later fills the tree from the document's folder.
 */
#include "app/TextBrowserHost.h"

#include "browsers/CTdoc.h"
#include "browsers/CTextTree.h"
#include "card/HandOff.h"
#include "platform/ActiveCard.h"
#include "platform/AppGlobals.h"

#include <QVBoxLayout>

namespace {

// Hands a pick to the card window activated last.
bool SendPickToCard(const TextPick& pick)
{
    if (!g_pActiveEditView)
        return false;
    if (pick.kind == TextPickKind::Phrase) {
        g_pActiveEditView->ImportText(TextForHandOff(pick.phraseText));
        return true;
    }
    // Without a path to hand over, the card is left untouched and the pick is reported as not
    // taken.
    const std::optional<std::string> path = PathForHandOff(QString::fromStdString(pick.textPath));
    if (!path)
        return false;
    g_pActiveEditView->ImportTextFile(*path);
    return true;
}

}  // namespace

TextBrowserHost::TextBrowserHost(CTdoc* document, QWidget* parent)
    : QWidget(parent), View(document), m_tree(new CTextTree(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    m_tree->SetPickHandler(SendPickToCard);
}

void TextBrowserHost::OnInitialUpdate()
{
    // The cast is unchecked and relies on the constructor accepting nothing but a CTdoc.
    m_tree->OnInitialUpdate(static_cast<CTdoc*>(GetDocument())->Folder().toStdString());
}
