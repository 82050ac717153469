#include "editor/PictureOperationApplier.h"

#include <utility>

#include "editor/CAkarusaDlg.h"
#include "editor/CColorizeDlg.h"
#include "editor/CContrastDlg.h"
#include "editor/CDaikeiDlg.h"
#include "editor/CGradationDlg.h"
#include "editor/CHagiroView.h"
#include "editor/CHenkeiDlg.h"
#include "editor/CKaitenDlg.h"
#include "editor/CSukashiDlg.h"
#include "model/CClipDIB2.h"
#include "platform/MessageService.h"
#include "platform/WaitCursor.h"

namespace {

constexpr int kFullScale = 100;

// Runs the dialog of a mode that records nothing, then its operation; 0 when the dialog was
// cancelled or the operation failed.
template <typename Dialog, typename Operation>
int WithDialog(Operation&& operation)
{
    Dialog dialog;
    if (dialog.DoModal() != IDOK)
        return 0;
    WaitCursor wait;
    return operation(dialog);
}

template <typename Operation>
int Directly(Operation&& operation)
{
    WaitCursor wait;
    return operation();
}

} // namespace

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

void PictureOperationApplier::Apply(int mode, int slot)
{
    if (slot < 0 || slot >= kPictureSlotCount || !m_view.m_pImage.at(static_cast<size_t>(slot)))
        return;
    switch (mode) {
    case TOOL_ROTATE:
        Rotate(slot);
        break;
    case TOOL_SCALE:
        Scale(slot);
        break;
    case TOOL_GRAYSCALE:
        Grayscale(slot);
        break;
    case TOOL_WATERMARK:
        Watermark(slot);
        break;
    case TOOL_MIRROR:
        Mirror(slot);
        break;
    case TOOL_FLIP:
    case TOOL_INVERT:
        FlipOrInvert(mode, slot);
        break;
    case TOOL_BRIGHTNESS:
    case TOOL_CONTRAST:
    case TOOL_COLORIZE:
    case TOOL_GRADATION:
    case TOOL_TRAPEZOID:
    case TOOL_SEPIA:
    case TOOL_GOLD:
    case TOOL_COPPER:
    case TOOL_RGB_SHIFT:
        ApplyToPicture(mode, slot);
        m_view.GetDocument()->UpdateAllViews();
        break;
    default:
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

bool PictureOperationApplier::Accepted(int slot, std::unique_ptr<CClipDIB2> backup, const char* caption,
                                       const int* leftTop)
{
    if (!backup)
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
    // The next draw puts the restored picture at its stored position without replaying its edits.
    CHagiroDoc& card = m_view.Card();
    card.m_nImgState[i] = IMG_RELOADED;
    card.m_bImgRestored[i] = 1;
    RedrawNow();
    return false;
}

bool PictureOperationApplier::KeptAfter(int slot, const char* caption, const std::function<int()>& operation)
{
    bool ok = false;
    std::unique_ptr<CClipDIB2> backup = Backup(slot, ok);
    if (!ok)
        return false;
    Directly(operation);
    RedrawNow();
    return Accepted(slot, std::move(backup), caption);
}

void PictureOperationApplier::RedrawNow() { m_view.viewport()->repaint(); }

void PictureOperationApplier::Rotate(int slot)
{
    CHagiroDoc& card = m_view.Card();
    const size_t i = static_cast<size_t>(slot);
    if (card.m_wImgMirror[i] == 1 &&
        ShowMessage(QString::fromUtf8(kMsgMirroredRotation), QString::fromUtf8(kCaptionMirroredRotation),
                    MsgIcon::Question, MsgButtons::YesNo, &m_view) != MsgResult::Yes)
        return;
    CKaitenDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    if (!KeptAfter(slot, "回転確認", [&] {
            return Picture(slot).Rotate(dialog.m_nSize, dialog.m_nAngle, dialog.m_bFill, m_view.m_nCardWidth,
                                        m_view.m_nCardHeight);
        }))
        return;
    // The total is kept as it adds up, not reduced modulo 360.
    const int total = (card.m_bImgAngleNeg[i] == 1 ? -card.m_nImgAngle[i] : card.m_nImgAngle[i]) + dialog.m_nAngle;
    card.m_bImgAngleNeg[i] = total < 0 ? 1 : 0;
    card.m_nImgAngle[i] = total < 0 ? -total : total;
    m_view.GetDocument()->SetModifiedAndUpdate(true);
}

void PictureOperationApplier::Scale(int slot)
{
    CHenkeiDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    if (!KeptAfter(slot, "変形確認", [&] {
            // Percentages of the bitmap that make the present display size X % and Y % smaller.
            CClipDIB2& picture = Picture(slot);
            const RECT& shown = picture.ImageRect();
            const int width = picture.Width() > 0 ? picture.Width() : 1;
            const int height = picture.Height() > 0 ? picture.Height() : 1;
            return picture.SetScale((shown.right - shown.left) * dialog.m_nScaleX / width,
                                    (shown.bottom - shown.top) * dialog.m_nScaleY / height);
        }))
        return;
    CHagiroDoc& card = m_view.Card();
    const size_t i = static_cast<size_t>(slot);
    card.m_nImgScaleX[i] = card.m_nImgScaleX[i] * dialog.m_nScaleX / kFullScale;
    card.m_nImgScaleY[i] = card.m_nImgScaleY[i] * dialog.m_nScaleY / kFullScale;
    m_view.GetDocument()->SetModifiedAndUpdate(true);
}

void PictureOperationApplier::Grayscale(int slot)
{
    if (!KeptAfter(slot, "グレースケール確認", [&] { return Picture(slot).ToGrayscale(); }))
        return;
    m_view.Card().m_wImgGray[static_cast<size_t>(slot)] = 1;
    m_view.GetDocument()->SetModifiedAndUpdate(true);
}

void PictureOperationApplier::Watermark(int slot)
{
    CSukashiDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    if (!KeptAfter(slot, "透明処理確認", [&] { return Picture(slot).SetPattern(dialog.m_nPattern); }))
        return;
    m_view.Card().m_wImgPattern[static_cast<size_t>(slot)] = static_cast<int16_t>(dialog.m_nPattern + 1);
    m_view.GetDocument()->SetModifiedAndUpdate(true);
}

void PictureOperationApplier::ApplyToPicture(int mode, int slot)
{
    bool ok = false;
    std::unique_ptr<CClipDIB2> backup = Backup(slot, ok);
    if (!ok)
        return;
    const RECT& rect = Picture(slot).ImageRect();
    const int leftTop[2] = {rect.left, rect.top};

    CClipDIB2& picture = Picture(slot);
    int result = 0;
    switch (mode) {
    case TOOL_BRIGHTNESS:
        result = WithDialog<CAkarusaDlg>([&](CAkarusaDlg& d) { return picture.Brightness(d.m_nValue); });
        break;
    case TOOL_CONTRAST:
        result = WithDialog<CContrastDlg>([&](CContrastDlg& d) { return picture.Contrast(d.m_nValue); });
        break;
    case TOOL_COLORIZE:
        result = WithDialog<CColorizeDlg>([&](CColorizeDlg& d) { return picture.Colorize(d.m_nValue); });
        break;
    case TOOL_GRADATION:
        result = WithDialog<CGradationDlg>([&](CGradationDlg& d) {
            return picture.Gradation(d.m_nDirection, d.m_nDistribution, d.m_nMaximum, d.m_nMinimum, d.m_nPitch,
                                     d.m_bRed, d.m_bGreen, d.m_bBlue);
        });
        break;
    case TOOL_TRAPEZOID:
        result = WithDialog<CDaikeiDlg>([&](CDaikeiDlg& d) { return picture.Trapezoid(d.m_nRate, d.m_nSide); });
        break;
    case TOOL_SEPIA:
        result = Directly([&] { return picture.Sepia(); });
        break;
    case TOOL_GOLD:
        result = Directly([&] { return picture.Gold(); });
        break;
    case TOOL_COPPER:
        result = Directly([&] { return picture.Copper(); });
        break;
    case TOOL_RGB_SHIFT:
        // Never questioned and never undone: shifting again brings the colours round.
        Directly([&] { return picture.RgbShift(); });
        result = 0;
        break;
    default:
        break;
    }
    RedrawNow();
    if (result == 0)
        return;
    Accepted(slot, std::move(backup), "確認", leftTop);
}

void PictureOperationApplier::Mirror(int slot)
{
    CHagiroDoc& card = m_view.Card();
    const size_t i = static_cast<size_t>(slot);
    card.m_wImgMirror[i] = card.m_wImgMirror[i] == 0 ? 1 : 0;
    Picture(slot).MirrorLeftRight();
    m_view.GetDocument()->SetModifiedAndUpdate(true);
}

void PictureOperationApplier::FlipOrInvert(int mode, int slot)
{
    if (mode == TOOL_FLIP)
        Picture(slot).FlipUpDown();
    else
        Picture(slot).Invert();
    m_view.GetDocument()->UpdateAllViews();
}
