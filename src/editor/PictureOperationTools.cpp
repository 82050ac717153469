#include "editor/PictureOperationTools.h"

#include <array>
#include <type_traits>
#include <vector>

#include "editor/CAkarusaDlg.h"
#include "editor/CColorizeDlg.h"
#include "editor/CContrastDlg.h"
#include "editor/CDaikeiDlg.h"
#include "editor/CGradationDlg.h"
#include "editor/CHenkeiDlg.h"
#include "editor/CKaitenDlg.h"
#include "editor/CSukashiDlg.h"
#include "editor/CValueDlg.h"

namespace {

using Arguments = std::vector<int>;

// Runs the dialog and reads the arguments from its members after OK. The editor's own dialogs
// read their row themselves; the value dialog is made from the row it is given.
template <typename Dialog, auto Read>
std::optional<Arguments> Ask(const PictureEditDescriptor& row)
{
    std::optional<Dialog> made;
    if constexpr (std::is_constructible_v<Dialog, const PictureEditDescriptor&>)
        made.emplace(row);
    else
        made.emplace();
    Dialog& dialog = *made;
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return Read(dialog);
}

Arguments ReadRotation(const CKaitenDlg& d)
{
    return {d.m_nAngle, d.m_bFill};
}
Arguments ReadScale(const CHenkeiDlg& d)
{
    return {d.m_nScaleX, d.m_nScaleY};
}
Arguments ReadWatermark(const CSukashiDlg& d)
{
    return {d.m_nPattern};
}
Arguments ReadValue(const CValueDlg& d)
{
    return {d.m_nValue};
}
Arguments ReadTrapezoid(const CDaikeiDlg& d)
{
    return {d.m_nRate, d.m_nSide};
}
Arguments ReadGradation(const CGradationDlg& d)
{
    return {d.m_nDirection, d.m_nDistribution, d.m_nMaximum, d.m_nMinimum, d.m_nPitch, d.m_bRed, d.m_bGreen, d.m_bBlue};
}

// The one-value dialog of a row that gives its words.
class RowValueDlg final : public CValueDlg {
public:
    explicit RowValueDlg(const PictureEditDescriptor& row) : CValueDlg(*row.valueDialog, row.arguments.at(0), nullptr)
    {}
};

struct OwnDialog {
    PictureEditKind kind;
    std::optional<Arguments> (*ask)(const PictureEditDescriptor& row);
};

using K = PictureEditKind;

// The operations whose dialog is the editor's own.
const std::array kOwnDialogs = {
    OwnDialog{K::Scale, Ask<CHenkeiDlg, ReadScale>},         OwnDialog{K::Rotate, Ask<CKaitenDlg, ReadRotation>},
    OwnDialog{K::Trapezoid, Ask<CDaikeiDlg, ReadTrapezoid>}, OwnDialog{K::Watermark, Ask<CSukashiDlg, ReadWatermark>},
    OwnDialog{K::Brightness, Ask<CAkarusaDlg, ReadValue>},   OwnDialog{K::Contrast, Ask<CContrastDlg, ReadValue>},
    OwnDialog{K::Colorize, Ask<CColorizeDlg, ReadValue>},    OwnDialog{K::Gradation, Ask<CGradationDlg, ReadGradation>},
};

using Asker = std::optional<Arguments> (*)(const PictureEditDescriptor& row);

Asker AskerFor(const PictureOperationTool& tool)
{
    for (const OwnDialog& own : kOwnDialogs)
        if (own.kind == tool.kind)
            return own.ask;
    if (tool.valueDialog && tool.arguments.size() == 1)
        return Ask<RowValueDlg, ReadValue>;
    return nullptr;
}

}  // namespace

const PictureOperationTool* PictureOperationToolFor(ToolMode mode)
{
    return FindPictureEditForMode(mode);
}

bool AsksForArguments(const PictureOperationTool& tool)
{
    // A trim or a frame is asked in a dialog over the picture itself (editor/PictureRemakeDialogs).
    return tool.place != EditPlace::Appended || AskerFor(tool) != nullptr;
}

std::optional<PictureEdit> AskPictureEdit(const PictureOperationTool& tool)
{
    const Asker ask = AskerFor(tool);
    if (!ask)
        return PictureEdit{tool.kind, {}};
    std::optional<Arguments> arguments = ask(tool);
    if (!arguments)
        return std::nullopt;
    return PictureEdit{tool.kind, std::move(*arguments)};
}
