/*
 * Asks for a trim or a frame in a modal dialog that starts from the edit the picture already has,
 * and gives the answer back as a new edit for the caller to put in place. AskRemakeEdit picks the
 * question by the tool's kind. Both questions look up the present edit with PresentEdit and show a
 * picture without it: the trim over the source photo, the frame over a copy replayed with the
 * frame left out.
 */
#include "editor/PictureRemakeDialogs.h"

#include <algorithm>

#include "card/CardSession.h"
#include "card/ClipDisplay.h"
#include "editor/CFrameDlg.h"
#include "editor/CTrimDlg.h"
#include "editor/FramePreview.h"

namespace {

// The picture's edit of kind, if it has one.
std::optional<PictureEdit> PresentEdit(const CHagiroDoc& card, int slot, PictureEditKind kind)
{
    const PictureEditList& list = card.m_imgEdits.at(static_cast<size_t>(slot));
    const auto found = std::find_if(list.edits.begin(), list.edits.end(),
                                    [kind](const PictureEdit& edit) { return edit.kind == kind; });
    // An inactive list counts as having no edits, even when entries are still in it.
    if (!list.active || found == list.edits.end())
        return std::nullopt;
    return *found;
}

QSize FittedSize(int width, int height)
{
    // A very long, thin photo would round to a side of 0 when fitted, so each side is held at 1 or
    // more.
    return QSize(width, height)
        .scaled(QSize(kTrimPhotoWidth, kTrimPhotoHeight), Qt::KeepAspectRatio)
        .expandedTo({1, 1});
}

// The picture as the card shows it but without its frame, reduced to the frame preview's size.
QImage UnframedPreview(const CardSession& session, int slot)
{
    const CClipDIB2* shown = session.Picture(slot);
    if (!shown)
        return {};
    // Declared outside the block below because shown may point into it until the preview is built.
    std::unique_ptr<CClipDIB2> rebuilt;
    if (PresentEdit(session.Card(), slot, PictureEditKind::Frame)) {
        rebuilt = CardItems::SourcePicture(session.Card(), slot);
        if (!rebuilt)
            return {};
        // A copy, so that dropping the frame leaves the card's own list as it is.
        PictureEditList others = session.Card().m_imgEdits.at(static_cast<size_t>(slot));
        std::erase_if(others.edits, [](const PictureEdit& edit) { return edit.kind == PictureEditKind::Frame; });
        CardItems::ReplayEditList(*rebuilt, others, 0, 0, session.PictureArea());
        shown = rebuilt.get();
    }
    const QSize pixels(shown->Width(), shown->Height());
    const QSize fitted =
        pixels.scaled(QSize(kFramePreviewSide, kFramePreviewSide), Qt::KeepAspectRatio).expandedTo({1, 1});
    return ClipDisplay::BuildShownImage(*shown, QRect(QPoint(0, 0), pixels), fitted);
}

}  // namespace

std::optional<PictureEdit> AskTrim(CardSession& session, int slot, QWidget* owner)
{
    const std::unique_ptr<CClipDIB2> source = CardItems::SourcePicture(session.Card(), slot);
    const CClipDIB2* shown = session.Picture(slot);
    if (!source || !shown)
        return std::nullopt;
    const QSize pixels(source->Width(), source->Height());
    const QImage photo =
        ClipDisplay::BuildShownImage(*source, QRect(QPoint(0, 0), pixels), FittedSize(pixels.width(), pixels.height()));
    const RECT& rect = shown->ImageRect();
    // Width over height of the place the picture takes on the card: 300 by 200 gives 1.5. The
    // lower bound of 1 keeps an empty rectangle from dividing by zero.
    const double aspect = double(std::max(1, rect.right - rect.left)) / std::max(1, rect.bottom - rect.top);
    std::optional<QRect> start;
    if (const std::optional<PictureEdit> present = PresentEdit(session.Card(), slot, PictureEditKind::Crop)) {
        const std::vector<int>& a = present->arguments;
        // The edit stores right and bottom one past the last pixel, while a QRect made from two
        // points includes both. Arguments 10, 20, 110, 220 become the corners (10, 20) and (109,
        // 219), a box of 100 by 200.
        start = QRect(QPoint(a[0], a[1]), QPoint(a[2] - 1, a[3] - 1));
    }
    CTrimDlg dialog(photo, pixels, aspect, start, owner);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    const QRect trim = dialog.Trim();
    // Back to exclusive ends: QRect::right() is the last column inside, so 109 is stored as 110.
    return PictureEdit{PictureEditKind::Crop, {trim.left(), trim.top(), trim.right() + 1, trim.bottom() + 1}};
}

std::optional<PictureEdit> AskFrame(const CardSession& session, int slot, QWidget* owner)
{
    // The argument of value_or is evaluated even when a frame is present, so the Frame row has to
    // be found in either case.
    const PictureEdit start = PresentEdit(session.Card(), slot, PictureEditKind::Frame)
                                  .value_or(InitialPictureEdit(*FindPictureEdit(PictureEditKind::Frame)));
    CFrameDlg dialog(CompletedPictureEdit(start), UnframedPreview(session, slot), owner);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.Edit();
}

std::optional<PictureEdit> AskRemakeEdit(const PictureEditDescriptor& tool, CardSession& session, int slot,
                                         QWidget* owner)
{
    if (tool.kind == PictureEditKind::Crop)
        return AskTrim(session, slot, owner);
    if (tool.kind == PictureEditKind::Frame)
        return AskFrame(session, slot, owner);
    // A kind without a question here gives the same empty result as a cancelled dialog.
    return std::nullopt;
}
