/*
 * Collects the target path and, when the save dialog's box is ticked, the bleed, resolution and
 * crop marks, then has the file written and tells the user how it went. AskExportChoice comes
 * first, and its result goes to SavePrintServiceFile only when it carries print-service settings.
 * Accepted settings live in one function-local static, so they pass from one export to the next
 * and are gone when the program ends.
 */
#include "output/PrintServiceDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "card/CardGround.h"
#include "output/PrePrintCheck.h"
#include "platform/FileDialogs.h"
#include "platform/FilePath.h"
#include "platform/MessageService.h"

namespace {

// The settings of the last print-service export while the program runs.
PrintServiceOptions& LastOptions()
{
    // Starts with the struct's defaults (3 mm, 350 dpi, no marks) on the first call; callers get a
    // reference and may overwrite it.
    static PrintServiceOptions options;
    return options;
}

}  // namespace

PrintServiceDialog::PrintServiceDialog(const PrintServiceOptions& options, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("printServiceOptions"));
    setWindowTitle(QStringLiteral("印刷サービス用"));
    m_bleed = new QDoubleSpinBox(this);
    m_bleed->setRange(0, kMaxBleedMm);
    m_bleed->setDecimals(1);
    m_bleed->setSingleStep(0.5);
    m_bleed->setSuffix(QStringLiteral(" mm"));
    m_bleed->setValue(options.bleedMm);
    m_dpi = new QSpinBox(this);
    // The range has to be set before the value: a fresh QSpinBox stops at 99, so setting 350 first
    // would leave 99 in the box.
    m_dpi->setRange(kMinExportDpi, kMaxExportDpi);
    m_dpi->setSuffix(QStringLiteral(" dpi"));
    m_dpi->setValue(options.dpi);
    m_marks = new QCheckBox(QStringLiteral("トンボ（裁断の目印）を付ける"), this);
    m_marks->setChecked(options.marks);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("塗り足し:"), m_bleed);
    form->addRow(QStringLiteral("解像度:"), m_dpi);
    form->addRow(m_marks);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("はがき全体（100 × 148 mm）に塗り足しを付けて書き出します。\n"
                                            "印刷サービスの指定に合わせてください（ふつうは塗り足し 3 mm、350 dpi）。"),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

PrintServiceOptions PrintServiceDialog::Options() const
{
    return {m_bleed->value(), m_dpi->value(), m_marks->isChecked()};
}

std::optional<ExportChoice> AskExportChoice(const ExportFileKind& kind, const QString& cardName, QWidget* parent)
{
    FileDialogRequest request = ExportRequest(kind, cardName);
    request.optionText = QStringLiteral("印刷サービス用（塗り足し・トンボ）");
    bool service = false;
    const std::optional<QString> path = FileDialogService::Instance().AskWithOption(request, service, parent);
    if (!path)
        return std::nullopt;
    // Without the tick the settings stay empty, which tells the caller to make the ordinary file.
    if (!service)
        return ExportChoice{*path, std::nullopt};
    PrintServiceDialog dialog(LastOptions(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Reached only after OK, so cancelling the settings leaves the remembered ones as they were.
    LastOptions() = dialog.Options();
    return ExportChoice{*path, dialog.Options()};
}

bool SavePrintServiceFile(const OutputCard& output, const ExportChoice& choice, std::optional<ImageFileKind> image,
                          QWidget* parent)
{
    // Precondition: choice.printService holds a value; dereferencing an empty optional is
    // undefined.
    const PrintServiceOptions& options = *choice.printService;
    // Names the ordinary export of the same file type as the check already answered. The caller
    // must have run that check, or its problems are never shown.
    if (!ConfirmFurtherProblems(output, parent, OutputAction::PrintServiceFile,
                                image ? (*image == ImageFileKind::Png ? OutputAction::SavePng : OutputAction::SaveJpeg)
                                      : OutputAction::SavePdf,
                                options.bleedMm))
        return false;
    const std::string file = FilePathBytes(choice.path);
    const CardGround ground = CardGroundOf(output.card);
    const OutputResult result =
        image ? ExportPrintServiceImage(output.items, output.card, output.rcCard, file, *image, options, ground)
              : ExportPrintServicePdf(output.items, output.card, output.rcCard, file, options, ground);
    if (!result.Ok()) {
        ShowExportFailed(file, OutputFailureReason(result), parent);
        // True even though writing failed: false is kept for the user stopping at the check, and
        // this failure has just been shown.
        return true;
    }
    if (!output.missingPictures.empty())
        AfxMessage(MissingPicturesMessage(output.missingPictures), MsgIcon::Information, MsgButtons::Ok, parent);
    return true;
}
