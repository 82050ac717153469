#include "app/TextBrowserHost.h"

#include "browsers/CTdoc.h"
#include "browsers/CTextTree.h"
#include "editor/HandOff.h"
#include "model/ShiftJis.h"
#include "platform/AppGlobals.h"
#include "platform/CommandIds.h"

#include <QVBoxLayout>

namespace {

// Hands a pick to the card view activated last through the shared buffers and its command 32779.
bool SendPickToCard(const TextPick& pick)
{
    if (!g_pActiveEditView)
        return false;
    if (pick.kind == TextPickKind::Phrase) {
        g_szPhraseText = TextForHandOff(pick.phraseText);
        // Only the marker's extension matters to the card, so a folder that does not fit is left out.
        const std::optional<std::string> path = Utf8ToShiftJis(pick.textPath);
        g_szTextPath = path && path->size() < kHandOffSize ? *path : std::string(kPhraseMarkerName);
    } else {
        const std::optional<std::string> path = PathForHandOff(QString::fromStdString(pick.textPath));
        if (!path)
            return false;
        g_szTextPath = *path;
    }
    g_pActiveEditView->RunCommand(ID_BROWSER_TEXT);
    return true;
}

} // namespace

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
    m_tree->OnInitialUpdate(static_cast<CTdoc*>(GetDocument())->Folder().toStdString());
}
