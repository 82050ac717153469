#pragma once
// Applies a picture operation to the picture a press hit: the operation's dialog, a backup
// copy, the operation under the wait cursor, an immediate redraw, "これでよろしいですか", and then
// either the record in the document or the picture restored from the backup. RGB shift never
// asks; mirror, flip and invert act at once without a copy.
//
// One applier lives beside each card view and answers the view's PictureOperationRequested.

#include <QObject>

#include <functional>
#include <memory>

class CClipDIB2;
class CHagiroView;

// What a picture operation's confirmation box says (UTF-8).
inline constexpr const char* kMsgConfirmResult = "これでよろしいですか";
inline constexpr const char* kMsgNoBackupMemory = "残念ながらメモリー不足でやり直し出来ません！！";
inline constexpr const char* kMsgMirroredRotation =
    "この画像は左右反転処理をしています。この「絵はがき」を保存して後、再度読み込んだ時、この画像は正規に復元できません。"
    "先に回転処理をして、左右反転すれば、正規に復元できます。よろしいですか？";
inline constexpr const char* kCaptionMirroredRotation = "回転の御注意";

class PictureOperationApplier : public QObject {
    Q_OBJECT
public:
    // The view's applier, made on first use; it lives as long as the view.
    static PictureOperationApplier& AttachTo(CHagiroView& view);

    // The press in a picture-operation tool mode on the picture of slot.
    void Apply(int mode, int slot);

private:
    explicit PictureOperationApplier(CHagiroView& view);

    // The modes that record what they did: rotate, scale, grey scale, watermark.
    void Rotate(int slot);
    void Scale(int slot);
    void Grayscale(int slot);
    void Watermark(int slot);
    // The modes that record nothing, through one protocol.
    void ApplyToPicture(int mode, int slot);
    // Mirror, flip and invert: at once, no question.
    void Mirror(int slot);
    void FlipOrInvert(int mode, int slot);

    // The backup of the picture in slot; null when there is none, with ok false when the user
    // chose to stop rather than go on without one.
    std::unique_ptr<CClipDIB2> Backup(int slot, bool& ok);
    // Asks about the result when there is a backup; on No puts the backup back in the slot
    // (at left, top when given) and returns false.
    bool Accepted(int slot, std::unique_ptr<CClipDIB2> backup, const char* caption, const int* leftTop = nullptr);
    // Backup, operation under the wait cursor, redraw and question for the modes that record:
    // true when the result stays.
    bool KeptAfter(int slot, const char* caption, const std::function<int()>& operation);
    void RedrawNow();
    CClipDIB2& Picture(int slot);

    CHagiroView& m_view;
};
