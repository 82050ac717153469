#include "editor/PictureOperationTools.h"

#include <array>

#include "editor/CAkarusaDlg.h"
#include "editor/CColorizeDlg.h"
#include "editor/CContrastDlg.h"
#include "editor/CDaikeiDlg.h"
#include "editor/CGradationDlg.h"
#include "editor/CHenkeiDlg.h"
#include "editor/CKaitenDlg.h"
#include "editor/CSukashiDlg.h"

namespace {

using Arguments = std::vector<int>;

// Runs the dialog and reads the arguments from its members after OK.
template <typename Dialog, Arguments (*Read)(const Dialog&)>
std::optional<Arguments> Ask()
{
    Dialog dialog;
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return Read(dialog);
}

Arguments ReadRotation(const CKaitenDlg& d) { return {d.m_nAngle, d.m_bFill}; }
Arguments ReadScale(const CHenkeiDlg& d) { return {d.m_nScaleX, d.m_nScaleY}; }
Arguments ReadWatermark(const CSukashiDlg& d) { return {d.m_nPattern}; }
Arguments ReadBrightness(const CAkarusaDlg& d) { return {d.m_nValue}; }
Arguments ReadContrast(const CContrastDlg& d) { return {d.m_nValue}; }
Arguments ReadColorize(const CColorizeDlg& d) { return {d.m_nValue}; }
Arguments ReadTrapezoid(const CDaikeiDlg& d) { return {d.m_nRate, d.m_nSide}; }
Arguments ReadGradation(const CGradationDlg& d)
{
    return {d.m_nDirection, d.m_nDistribution, d.m_nMaximum, d.m_nMinimum,
            d.m_nPitch,     d.m_bRed,          d.m_bGreen,   d.m_bBlue};
}

using K = PictureEditKind;
using F = OperationFlow;

// The tools that take a copy after their dialog name their operation in the caption; the others
// share one caption, and the RGB shift never asks (shifting again brings the colours round).
const std::array kOperationTools = {
    PictureOperationTool{TOOL_SCALE, K::Scale, F::AskThenBackUp, Ask<CHenkeiDlg, ReadScale>, "変形確認"},
    PictureOperationTool{TOOL_ROTATE, K::Rotate, F::AskThenBackUp, Ask<CKaitenDlg, ReadRotation>, "回転確認"},
    PictureOperationTool{TOOL_MIRROR, K::Mirror, F::AtOnce, nullptr, nullptr},
    PictureOperationTool{TOOL_FLIP, K::Flip, F::AtOnce, nullptr, nullptr},
    PictureOperationTool{TOOL_TRAPEZOID, K::Trapezoid, F::BackUpThenAsk, Ask<CDaikeiDlg, ReadTrapezoid>, "確認"},
    PictureOperationTool{TOOL_GRAYSCALE, K::Grayscale, F::AskThenBackUp, nullptr, "グレースケール確認"},
    PictureOperationTool{TOOL_WATERMARK, K::Watermark, F::AskThenBackUp, Ask<CSukashiDlg, ReadWatermark>,
                         "透明処理確認"},
    PictureOperationTool{TOOL_BRIGHTNESS, K::Brightness, F::BackUpThenAsk, Ask<CAkarusaDlg, ReadBrightness>, "確認"},
    PictureOperationTool{TOOL_CONTRAST, K::Contrast, F::BackUpThenAsk, Ask<CContrastDlg, ReadContrast>, "確認"},
    PictureOperationTool{TOOL_INVERT, K::Invert, F::AtOnce, nullptr, nullptr},
    PictureOperationTool{TOOL_COLORIZE, K::Colorize, F::BackUpThenAsk, Ask<CColorizeDlg, ReadColorize>, "確認"},
    PictureOperationTool{TOOL_SEPIA, K::Sepia, F::BackUpThenAsk, nullptr, "確認"},
    PictureOperationTool{TOOL_GOLD, K::Gold, F::BackUpThenAsk, nullptr, "確認"},
    PictureOperationTool{TOOL_COPPER, K::Copper, F::BackUpThenAsk, nullptr, "確認"},
    PictureOperationTool{TOOL_RGB_SHIFT, K::RgbShift, F::BackUpThenAsk, nullptr, nullptr},
    PictureOperationTool{TOOL_GRADATION, K::Gradation, F::BackUpThenAsk, Ask<CGradationDlg, ReadGradation>, "確認"},
};

} // namespace

const PictureOperationTool* PictureOperationToolFor(ToolMode mode)
{
    for (const PictureOperationTool& tool : kOperationTools)
        if (tool.mode == mode)
            return &tool;
    return nullptr;
}

std::optional<PictureEdit> AskPictureEdit(const PictureOperationTool& tool)
{
    if (!tool.askArguments)
        return PictureEdit{tool.kind, {}};
    std::optional<Arguments> arguments = tool.askArguments();
    if (!arguments)
        return std::nullopt;
    return PictureEdit{tool.kind, std::move(*arguments)};
}
