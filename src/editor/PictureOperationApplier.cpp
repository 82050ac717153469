/*
 * Carries a picture operation from the press to the record. Apply looks up the tool for the mode
 * and either remakes the picture or follows one of three flows, which differ in when the dialog,
 * the backup and the confirmation come. Edit does the work, on a copy for large pictures, and
 * Accepted can put the backup back. The flows share no state beyond the session, so the backup
 * passes from step to step as a local.
 */
#include "editor/PictureOperationApplier.h"

#include <utility>
#include <vector>

#include "card/CardSession.h"
#include "card/ClipDisplay.h"
#include "editor/PictureRemakeDialogs.h"
#include "editor/WorkWhileDrawing.h"
#include "model/CClipDIB2.h"
#include "platform/MessageService.h"
#include "platform/WaitCursor.h"

namespace {

// A picture of this many pixels (a photograph) is edited on a copy off the window's thread.
constexpr int64_t kEditAsideFromPixels = 1'000'000;

}  // namespace

PictureOperationApplier& PictureOperationApplier::AttachTo(CardSession& session, QWidget* owner)
{
    // The applier is a direct child of the session, so a second call finds it again; the owner
    // given then is ignored.
    if (auto* existing = session.findChild<PictureOperationApplier*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new PictureOperationApplier(session, owner);
}

PictureOperationApplier::PictureOperationApplier(CardSession& session, QWidget* owner)
    : QObject(&session), m_session(session), m_owner(owner)
{}

CClipDIB2& PictureOperationApplier::Picture(int slot)
{
    return *m_session.Picture(slot);
}

void PictureOperationApplier::Apply(ToolMode mode, int slot)
{
    const PictureOperationTool* tool = PictureOperationToolFor(mode);
    // The flows dereference the slot's picture without checking, so an empty slot has to be turned
    // away here.
    if (!tool || slot < 0 || slot >= kPictureSlotCount || !m_session.Picture(slot))
        return;
    if (tool->place != EditPlace::Appended) {
        // A trim or a frame is made again from the picture's file, in place of the one before.
        if (const std::optional<PictureEdit> edit = AskRemakeEdit(*tool, m_session, slot, m_owner)) {
            WaitCursor wait;
            m_session.RemakePicture(slot, *edit);
        }
        return;
    }
    switch (tool->flow) {
    case OperationFlow::AtOnce: AtOnce(slot, *tool); break;
    case OperationFlow::AskThenBackUp: AskThenBackUp(slot, *tool); break;
    case OperationFlow::BackUpThenAsk: BackUpThenAsk(slot, *tool); break;
    }
}

std::unique_ptr<CClipDIB2> PictureOperationApplier::Backup(int slot, bool& ok)
{
    ok = true;
    auto backup = std::make_unique<CClipDIB2>();
    if (backup->CopyFrom(&Picture(slot)))
        return backup;
    // OK means going on without a backup, which returns null with ok still true; any other answer
    // sets ok to false, and the callers stop before editing.
    ok = AfxMessage(QString::fromUtf8(kMsgNoBackupMemory), MsgIcon::Information, MsgButtons::OkCancel, m_owner) ==
         MsgResult::Ok;
    return nullptr;
}

bool PictureOperationApplier::Accepted(int slot, const std::unique_ptr<CClipDIB2>& backup, const char* caption,
                                       const int* leftTop)
{
    // Without a backup there is nothing to go back to, so the result counts as accepted without a
    // question.
    if (!backup || !caption)
        return true;
    const MsgResult answer = ShowMessage(QString::fromUtf8(kMsgConfirmResult), QString::fromUtf8(caption),
                                         MsgIcon::Question, MsgButtons::YesNo, m_owner);
    if (answer == MsgResult::Yes)
        return true;

    // The slot gets a fresh copy, as the backup still belongs to the caller.
    auto restored = std::make_unique<CClipDIB2>();
    restored->CopyFrom(backup.get());
    if (leftTop)
        restored->MoveTo(leftTop[0], leftTop[1]);
    m_session.RestorePicture(slot, std::move(restored));
    m_session.RepaintNow();
    return false;
}

void PictureOperationApplier::Record(int slot, const PictureEdit& edit, std::unique_ptr<CClipDIB2> backup)
{
    m_session.RecordPictureEdit(slot, edit, std::move(backup));
}

void PictureOperationApplier::AtOnce(int slot, const PictureOperationTool& tool)
{
    const std::optional<PictureEdit> edit = AskPictureEdit(tool);
    // There is no question here, so the edit is recorded without a backup picture.
    if (edit && ApplyPictureEdit(Picture(slot), *edit, m_session.PictureArea()))
        Record(slot, *edit, nullptr);
    else
        m_session.RequestRepaint();
}

ClipResult PictureOperationApplier::Edit(int slot, const PictureEdit& edit)
{
    CClipDIB2& picture = Picture(slot);
    const PictureLimits area = m_session.PictureArea();
    WaitCursor wait;
    // Widened before multiplying so the product cannot overflow an int. A 1000 x 1000 picture is
    // exactly at the threshold and goes to the copy; 999 x 1000 is edited in place.
    if (int64_t{picture.Width()} * picture.Height() < kEditAsideFromPixels)
        return ApplyPictureEdit(picture, edit, area);
    // A copy as the window shows the picture, which it keeps drawing meanwhile (nothing changes
    // it: the user's input waits).
    auto copy = std::make_unique<CClipDIB2>();
    std::vector<ClipMessage> messages;
    // The edit runs off the window's thread, so its messages are collected and reported only after
    // it has finished.
    copy->SetMessageSink([&messages](ClipMessage message) { messages.push_back(message); });
    bool copied = false;
    ClipResult result = ClipProblem::NoPicture;
    const CPalette* displayPalette = m_session.DisplayPalette();
    RunWhileDrawing(
        [&] {
            copied = copy->CopyFrom(&picture).Done();
            if (!copied)
                return;
            // Position, palette and pattern are set on the copy before the edit, as it is to take
            // the place of the picture on screen.
            const RECT& rect = picture.ImageRect();
            copy->MoveTo(rect.left, rect.top);
            ClipDisplay::Realize(*copy, displayPalette);
            if (picture.PatternOn())
                copy->SetPattern(picture.PatternNumber());
            result = ApplyPictureEdit(*copy, edit, area);
        },
        QStringLiteral("画像を処理しています..."), m_owner);
    // The sink refers to the local list of messages, so it must go before the copy moves into the
    // slot and outlives this function.
    copy->SetMessageSink({});
    for (const ClipMessage message : messages)
        ReportClipMessage(message);
    if (!copied)  // no memory for a copy: in place, as a smaller picture
        return ApplyPictureEdit(picture, edit, area);
    // The move destroys the old picture, so the reference to it must not be used afterwards. After
    // a failed edit the copy is dropped and the slot keeps its picture.
    if (result)
        m_session.PictureSlot(slot) = std::move(copy);
    return result;
}

void PictureOperationApplier::AskThenBackUp(int slot, const PictureOperationTool& tool)
{
    // Asking first means a cancelled dialog costs no copy and leaves nothing to redraw.
    const std::optional<PictureEdit> edit = AskPictureEdit(tool);
    if (!edit)
        return;
    bool ok = false;
    std::unique_ptr<CClipDIB2> backup = Backup(slot, ok);
    if (!ok)
        return;
    Edit(slot, *edit);
    m_session.RepaintNow();
    if (Accepted(slot, backup, tool.confirmCaption))
        Record(slot, *edit, std::move(backup));
}

void PictureOperationApplier::BackUpThenAsk(int slot, const PictureOperationTool& tool)
{
    bool ok = false;
    std::unique_ptr<CClipDIB2> backup = Backup(slot, ok);
    if (!ok) {
        m_session.RequestRepaint();
        return;
    }
    const RECT& rect = Picture(slot).ImageRect();
    // Copied by value before the edit, because rect refers into a picture that Edit may replace.
    const int leftTop[2] = {rect.left, rect.top};

    const std::optional<PictureEdit> edit = AskPictureEdit(tool);
    // This starting value counts as failure, so a cancelled dialog goes to the repaint below, and
    // edit is dereferenced only when it holds a value.
    ClipResult result = ClipProblem::NoPicture;
    if (edit)
        result = Edit(slot, *edit);
    m_session.RepaintNow();
    // The question comes only after a successful edit, and the backup is given away only once
    // Accepted no longer needs it.
    if (result && Accepted(slot, backup, tool.confirmCaption, leftTop))
        Record(slot, *edit, std::move(backup));
    else
        m_session.RequestRepaint();
}
