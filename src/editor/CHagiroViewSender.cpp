// The card view's sender items: showing and hiding each of the ten, their check marks, and
// refreshing their texts from the registered sender data.
#include "editor/CHagiroView.h"

#include "card/SenderBlock.h"
#include "model/TextExtras.h"
#include "platform/AppGlobals.h"
#include "platform/MessageService.h"

// Shows or hides one sender item. Hiding drops only the display object; string and style stay in
// the card, so showing it again rebuilds it with the same font and place. Without registered
// sender data nothing changes but a message.
void CHagiroView::OnToggleSender(int item)
{
    if (g_SenderData.bRegistered == 0) {
        AfxMessage(QString::fromUtf8(kMsgSenderNotRegistered), MsgIcon::Information);
        return;
    }
    CHagiroDoc& card = Card();
    const size_t k = static_cast<size_t>(item);
    if (card.m_nSenderShow[k] != 0) {
        card.m_nSenderShow[k] = 0;
        Items().m_pSender[k].reset();
    } else {
        card.m_nSenderShow[k] = 1;
        const CMojimode& style = card.m_SenderStyle[k];
        auto block = std::make_unique<CClptext>();
        block->ApplyStyle(&style.m_lf, RGB(style.m_byRed, style.m_byGreen, style.m_byBlue), 0);
        const std::string text = SenderBufferText(card.m_strSender[k]);
        block->SetText(text.c_str(), static_cast<uint16_t>(style.m_nX), static_cast<uint16_t>(style.m_nY));
        block->SetExtras(SenderExtrasOf(card, item));
        Items().m_pSender[k] = std::move(block);
    }
    CardChanged();
}

// The check mark follows the card record, not the display object. An item number out of range
// throws from at().
void CHagiroView::OnUpdateSender(int item, CmdUI& ui) const
{
    ui.SetCheck(Card().m_nSenderShow.at(static_cast<size_t>(item)) == 1);
}

// Hidden items get their new string too, so that OnToggleSender later shows current data; only
// shown ones have a display object to update. Fonts and positions are not touched.
void CHagiroView::OnSenderRefresh()
{
    CHagiroDoc& card = Card();
    for (int item = 0; item < kSenderItemCount; ++item) {
        const size_t k = static_cast<size_t>(item);
        card.m_strSender[k] = SenderDatum(g_SenderData, item);
        if (card.m_nSenderShow[k] == 1 && Items().m_pSender[k])
            Items().m_pSender[k]->ReplaceText(SenderBufferText(card.m_strSender[k]).c_str());
    }
    CardChanged();
}
