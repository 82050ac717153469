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

// The edit a mode's dialog asks for; nothing when the dialog was cancelled.
template <typename Dialog, typename MakeEdit>
std::optional<PictureEdit> WithDialog(MakeEdit&& makeEdit)
{
    Dialog dialog;
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return makeEdit(dialog);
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

void PictureOperationApplier::Apply(ToolMode mode, int slot)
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
        Directly(slot, {PictureEditKind::Mirror, {}});
        break;
    case TOOL_FLIP:
        Directly(slot, {PictureEditKind::Flip, {}});
        break;
    case TOOL_INVERT:
        Directly(slot, {PictureEditKind::Invert, {}});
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

bool PictureOperationApplier::Accepted(int slot, const std::unique_ptr<CClipDIB2>& backup, const char* caption,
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
    m_view.m_items.PlaceRestored(m_view.Card(), slot);
    RedrawNow();
    return false;
}

void PictureOperationApplier::AskAndRecord(int slot, const char* caption, const PictureEdit& edit)
{
    bool ok = false;
    std::unique_ptr<CClipDIB2> backup = Backup(slot, ok);
    if (!ok)
        return;
    {
        WaitCursor wait;
        ApplyPictureEdit(Picture(slot), edit, Limits());
    }
    RedrawNow();
    if (Accepted(slot, backup, caption))
        Record(slot, edit, std::move(backup));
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

void PictureOperationApplier::Rotate(int slot)
{
    CKaitenDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    const PictureEdit edit{PictureEditKind::Rotate, {dialog.m_nAngle, dialog.m_bFill}};
    AskAndRecord(slot, "回転確認", edit);
}

void PictureOperationApplier::Scale(int slot)
{
    CHenkeiDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    const PictureEdit edit{PictureEditKind::Scale, {dialog.m_nScaleX, dialog.m_nScaleY}};
    AskAndRecord(slot, "変形確認", edit);
}

void PictureOperationApplier::Grayscale(int slot)
{
    const PictureEdit edit{PictureEditKind::Grayscale, {}};
    AskAndRecord(slot, "グレースケール確認", edit);
}

void PictureOperationApplier::Watermark(int slot)
{
    CSukashiDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    const PictureEdit edit{PictureEditKind::Watermark, {dialog.m_nPattern}};
    AskAndRecord(slot, "透明処理確認", edit);
}

std::optional<PictureEdit> PictureOperationApplier::AskParameters(ToolMode mode)
{
    using K = PictureEditKind;
    switch (mode) {
    case TOOL_BRIGHTNESS:
        return WithDialog<CAkarusaDlg>([](CAkarusaDlg& d) { return PictureEdit{K::Brightness, {d.m_nValue}}; });
    case TOOL_CONTRAST:
        return WithDialog<CContrastDlg>([](CContrastDlg& d) { return PictureEdit{K::Contrast, {d.m_nValue}}; });
    case TOOL_COLORIZE:
        return WithDialog<CColorizeDlg>([](CColorizeDlg& d) { return PictureEdit{K::Colorize, {d.m_nValue}}; });
    case TOOL_GRADATION:
        return WithDialog<CGradationDlg>([](CGradationDlg& d) {
            return PictureEdit{K::Gradation, {d.m_nDirection, d.m_nDistribution, d.m_nMaximum, d.m_nMinimum,
                                              d.m_nPitch, d.m_bRed, d.m_bGreen, d.m_bBlue}};
        });
    case TOOL_TRAPEZOID:
        return WithDialog<CDaikeiDlg>([](CDaikeiDlg& d) { return PictureEdit{K::Trapezoid, {d.m_nRate, d.m_nSide}}; });
    case TOOL_SEPIA:
        return PictureEdit{K::Sepia, {}};
    case TOOL_GOLD:
        return PictureEdit{K::Gold, {}};
    case TOOL_COPPER:
        return PictureEdit{K::Copper, {}};
    case TOOL_RGB_SHIFT:
        return PictureEdit{K::RgbShift, {}};
    default:
        return std::nullopt;
    }
}

void PictureOperationApplier::ApplyToPicture(ToolMode mode, int slot)
{
    bool ok = false;
    std::unique_ptr<CClipDIB2> backup = Backup(slot, ok);
    if (!ok) {
        m_view.GetDocument()->UpdateAllViews();
        return;
    }
    const RECT& rect = Picture(slot).ImageRect();
    const int leftTop[2] = {rect.left, rect.top};

    const std::optional<PictureEdit> edit = AskParameters(mode);
    int result = 0;
    if (edit) {
        WaitCursor wait;
        result = ApplyPictureEdit(Picture(slot), *edit, Limits());
    }
    RedrawNow();
    if (result == 0) {
        m_view.GetDocument()->UpdateAllViews();
        return;
    }
    // Never questioned: shifting again brings the colours round.
    if (mode == TOOL_RGB_SHIFT || Accepted(slot, backup, "確認", leftTop))
        Record(slot, *edit, std::move(backup));
    else
        m_view.GetDocument()->UpdateAllViews();
}

void PictureOperationApplier::Directly(int slot, const PictureEdit& edit)
{
    if (ApplyPictureEdit(Picture(slot), edit, Limits()))
        Record(slot, edit, nullptr);
    else
        m_view.GetDocument()->UpdateAllViews();
}
