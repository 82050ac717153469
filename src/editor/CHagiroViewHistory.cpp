// The card view's undo history: every change recorded as one step, the Edit menu's 元に戻す and
// やり直し, and the modified mark following the history's clean state.
#include "editor/CHagiroView.h"

#include <algorithm>

#include "editor/CMojiStyleBar.h"
#include "model/Archive.h"
#include "platform/CommandIds.h"

namespace {

std::vector<uint8_t> FileBytesOf(const CHagiroDoc& card)
{
    CHagiroDoc copy = card;
    ArchiveWriter writer;
    copy.Serialize(writer);
    return writer.Bytes();
}

// The words of the Edit menu's two items, followed by what they would take back or make again.
constexpr const char* kUndoWord = "元に戻す";
constexpr const char* kRedoWord = "やり直し";

std::string MenuText(const char* word, const QString& what)
{
    return what.isEmpty() ? std::string(word) : std::string(word) + ": " + what.toStdString();
}

} // namespace

void CHagiroView::RegisterHistoryCommands()
{
    m_undo = new CardUndoStack(this);
    connect(m_undo, &CardUndoStack::CleanChanged, this, [this](bool clean) { GetDocument()->SetModifiedFlag(!clean); });
    // Saving makes the present state the clean one.
    connect(GetDocument(), &Document::ModifiedChanged, this, [this](bool modified) {
        if (!modified && !m_undo->IsClean())
            m_undo->SetClean();
    });
    OnCommand(ID_EDIT_UNDO, [this] { m_undo->Undo(); },
              [this](CmdUI& ui) {
                  ui.Enable(m_undo->CanUndo());
                  ui.SetText(MenuText(kUndoWord, m_undo->UndoText()));
              });
    OnCommand(ID_EDIT_REDO, [this] { m_undo->Redo(); },
              [this](CmdUI& ui) {
                  ui.Enable(m_undo->CanRedo());
                  ui.SetText(MenuText(kRedoWord, m_undo->RedoText()));
              });
}

void CHagiroView::RecordEdit(const QString& text, const std::function<void()>& edit, int mergeId)
{
    CHagiroDoc before = Card();
    std::array<const CClipDIB2*, kPictureSlotCount> held{};
    for (size_t i = 0; i < held.size(); ++i)
        held[i] = m_pImage[i].get();
    edit();
    std::vector<PictureSwap> swaps;
    for (size_t i = 0; i < held.size(); ++i) {
        if (m_pImage[i].get() != held[i])
            swaps.push_back({static_cast<int>(i), std::move(m_released[i])});
        m_released[i].reset();
    }
    PushIfChanged(text, std::move(before), std::move(swaps), mergeId);
}

void CHagiroView::ReleasePicture(int slot)
{
    const size_t i = static_cast<size_t>(slot);
    m_released.at(i) = std::move(m_pImage.at(i));
}

void CHagiroView::PushIfChanged(const QString& text, CHagiroDoc before, std::vector<PictureSwap> swaps, int mergeId)
{
    if (swaps.empty() && FileBytesOf(before) == FileBytesOf(Card()))
        return;
    auto command = std::make_unique<CardEditCommand>(*this, text, std::move(before), std::move(swaps));
    command->SetMergeId(mergeId);
    m_undo->Push(std::move(command));
}

void CHagiroView::PushPictureEdit(int slot, const PictureEdit& edit, CHagiroDoc before,
                                  std::unique_ptr<CClipDIB2> backup)
{
    const PictureEditDescriptor* descriptor = FindPictureEdit(edit.kind);
    const QString text = QString::fromUtf8(descriptor ? descriptor->title : "");
    if (IsSelfInverse(edit.kind)) {
        m_undo->Push(std::make_unique<CardEditCommand>(*this, text, std::move(before), std::vector<PictureSwap>{},
                                                       RepeatedEdit{slot, edit}));
    } else if (backup) {
        std::vector<PictureSwap> swaps;
        swaps.push_back({slot, std::move(backup)});
        m_undo->Push(std::make_unique<CardEditCommand>(*this, text, std::move(before), std::move(swaps)));
    } else {
        // Without the picture as it was there is no way back past this change.
        m_undo->ClearAfterIrreversibleChange();
    }
}

void CHagiroView::AfterHistoryStep(const CHagiroDoc& previous, const std::vector<PictureSwap>& swapped)
{
    CHagiroDoc& card = Card();
    m_items.BuildTextBlocks(card);
    // A picture that stayed in its slot moves as its record moved (a drag taken back).
    for (size_t i = 0; i < m_pImage.size(); ++i) {
        const bool exchanged = std::any_of(swapped.begin(), swapped.end(),
                                           [i](const PictureSwap& swap) { return swap.slot == static_cast<int>(i); });
        if (m_pImage[i] && !exchanged)
            m_pImage[i]->OffsetBy(card.m_nImgX[i] - previous.m_nImgX[i], card.m_nImgY[i] - previous.m_nImgY[i]);
    }
    if (m_bStyleBarShown)
        HideStyleBar();
    GetDocument()->UpdateAllViews();
}
