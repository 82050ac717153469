#include "editor/PictureOperationApplier.h"

#include <utility>

#include "editor/CHagiroView.h"
#include "model/CClipDIB2.h"
#include "platform/MessageService.h"
#include "platform/WaitCursor.h"

PictureOperationApplier& PictureOperationApplier::AttachTo(CHagiroView& view)
{
    if (auto* existing = view.findChild<PictureOperationApplier*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new PictureOperationApplier(view);
}

PictureOperationApplier::PictureOperationApplier(CHagiroView& view) : QObject(&view), m_view(view)
{
    connect(&view, &CHagiroView::PictureOperationRequested, this, &PictureOperationApplier::Apply);
}

CClipDIB2& PictureOperationApplier::Picture(int slot) { return *m_view.m_pImage.at(static_cast<size_t>(slot)); }

void PictureOperationApplier::Apply(ToolMode mode, int slot)
{
    const PictureOperationTool* tool = PictureOperationToolFor(mode);
    if (!tool || slot < 0 || slot >= kPictureSlotCount || !m_view.m_pImage.at(static_cast<size_t>(slot)))
        return;
    switch (tool->flow) {
    case OperationFlow::AtOnce:
        AtOnce(slot, *tool);
        break;
    case OperationFlow::AskThenBackUp:
        AskThenBackUp(slot, *tool);
        break;
    case OperationFlow::BackUpThenAsk:
        BackUpThenAsk(slot, *tool);
        break;
    }
}

std::unique_ptr<CClipDIB2> PictureOperationApplier::Backup(int slot, bool& ok)
{
    ok = true;
    auto backup = std::make_unique<CClipDIB2>();
    if (backup->CopyFrom(&Picture(slot)) == 1)
        return backup;
    ok = AfxMessage(QString::fromUtf8(kMsgNoBackupMemory), MsgIcon::Information, MsgButtons::OkCancel, &m_view) ==
         MsgResult::Ok;
    return nullptr;
}

bool PictureOperationApplier::Accepted(int slot, const std::unique_ptr<CClipDIB2>& backup, const char* caption,
                                       const int* leftTop)
{
    if (!backup || !caption)
        return true;
    const MsgResult answer = ShowMessage(QString::fromUtf8(kMsgConfirmResult), QString::fromUtf8(caption),
                                         MsgIcon::Question, MsgButtons::YesNo, &m_view);
    if (answer == MsgResult::Yes)
        return true;

    const size_t i = static_cast<size_t>(slot);
    auto restored = std::make_unique<CClipDIB2>();
    restored->CopyFrom(backup.get());
    if (leftTop)
        restored->MoveTo(leftTop[0], leftTop[1]);
    m_view.m_pImage[i] = std::move(restored);
    m_view.m_items.PlaceRestored(m_view.Card(), slot);
    RedrawNow();
    return false;
}

void PictureOperationApplier::Record(int slot, const PictureEdit& edit, std::unique_ptr<CClipDIB2> backup)
{
    CHagiroDoc before = m_view.Card();
    m_view.Card().RecordPictureEdit(slot, edit);
    m_view.PushPictureEdit(slot, edit, std::move(before), std::move(backup));
    m_view.GetDocument()->SetModifiedAndUpdate(true);
}

PictureLimits PictureOperationApplier::Limits() const { return {m_view.m_nCardWidth, m_view.m_nCardHeight}; }

void PictureOperationApplier::RedrawNow() { m_view.viewport()->repaint(); }

void PictureOperationApplier::AtOnce(int slot, const PictureOperationTool& tool)
{
    const std::optional<PictureEdit> edit = AskPictureEdit(tool);
    if (edit && ApplyPictureEdit(Picture(slot), *edit, Limits()))
        Record(slot, *edit, nullptr);
    else
        m_view.GetDocument()->UpdateAllViews();
}

void PictureOperationApplier::AskThenBackUp(int slot, const PictureOperationTool& tool)
{
    const std::optional<PictureEdit> edit = AskPictureEdit(tool);
    if (!edit)
        return;
    bool ok = false;
    std::unique_ptr<CClipDIB2> backup = Backup(slot, ok);
    if (!ok)
        return;
    {
        WaitCursor wait;
        ApplyPictureEdit(Picture(slot), *edit, Limits());
    }
    RedrawNow();
    if (Accepted(slot, backup, tool.confirmCaption))
        Record(slot, *edit, std::move(backup));
}

void PictureOperationApplier::BackUpThenAsk(int slot, const PictureOperationTool& tool)
{
    bool ok = false;
    std::unique_ptr<CClipDIB2> backup = Backup(slot, ok);
    if (!ok) {
        m_view.GetDocument()->UpdateAllViews();
        return;
    }
    const RECT& rect = Picture(slot).ImageRect();
    const int leftTop[2] = {rect.left, rect.top};

    const std::optional<PictureEdit> edit = AskPictureEdit(tool);
    int result = 0;
    if (edit) {
        WaitCursor wait;
        result = ApplyPictureEdit(Picture(slot), *edit, Limits());
    }
    RedrawNow();
    if (result != 0 && Accepted(slot, backup, tool.confirmCaption, leftTop))
        Record(slot, *edit, std::move(backup));
    else
        m_view.GetDocument()->UpdateAllViews();
}
