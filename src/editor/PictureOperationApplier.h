#pragma once
// Applies a picture operation to the picture a press hit, as its tool's row says
// (editor/PictureOperationTools): the operation's dialog, a backup copy, the operation under the
// wait cursor, an immediate redraw, "これでよろしいですか", and then either the record in the
// document or the picture restored from the backup. Every edit kept is recorded in the
// card's edit list (and in the records that keep it) and marks the card modified.
//
// It works on the card session alone; the card window makes one for its session and hands it each
// press in a picture-operation tool mode, its boxes owned by the window.

#include <QObject>

#include <memory>
#include <optional>

#include "editor/PictureOperationTools.h"
#include "model/PictureEdit.h"
#include "model/ToolMode.h"

class CardSession;
class CClipDIB2;
class QWidget;

// What a picture operation's confirmation box says (UTF-8).
inline constexpr const char* kMsgConfirmResult = "これでよろしいですか";
inline constexpr const char* kMsgNoBackupMemory = "残念ながらメモリー不足でやり直し出来ません！！";

class PictureOperationApplier : public QObject {
    Q_OBJECT
public:
    // The session's applier, made on first use with its questions owned by owner; it lives as
    // long as the session.
    static PictureOperationApplier& AttachTo(CardSession& session, QWidget* owner);

    // The press in a picture-operation tool mode on the picture of slot.
    void Apply(ToolMode mode, int slot);

private:
    PictureOperationApplier(CardSession& session, QWidget* owner);

    // Applied at once: mirror, flip and invert.
    void AtOnce(int slot, const PictureOperationTool& tool);
    // The tool's dialog first, then the backup, the edit and the question.
    void AskThenBackUp(int slot, const PictureOperationTool& tool);
    // The backup first, then the tool's dialog, the edit and the question.
    void BackUpThenAsk(int slot, const PictureOperationTool& tool);

    // The backup of the picture in slot; null when there is none, with ok false when the user
    // chose to stop rather than go on without one.
    std::unique_ptr<CClipDIB2> Backup(int slot, bool& ok);
    // Asks about the result under caption when there is a backup and a caption; on No puts the
    // backup back in the slot (at left, top when given) and returns false.
    bool Accepted(int slot, const std::unique_ptr<CClipDIB2>& backup, const char* caption,
                  const int* leftTop = nullptr);
    // The edit kept: into the card's records and edit list and onto the window's undo history
    // with the picture as it was; the card is modified.
    void Record(int slot, const PictureEdit& edit, std::unique_ptr<CClipDIB2> backup);
    // The edit applied to the picture of slot. A photograph is edited on a copy off the window's
    // thread, which keeps drawing it as it was; the copy takes its place when the edit is done.
    ClipResult Edit(int slot, const PictureEdit& edit);
    CClipDIB2& Picture(int slot);

    CardSession& m_session;
    QWidget* m_owner;
};
