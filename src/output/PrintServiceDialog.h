#pragma once
// 「印刷サービス用」 in the export of a PDF, PNG or JPEG: a check box in the save dialog, then the
// print service's settings (bleed in millimetres, resolution, トンボ) in a small dialog of their
// own, remembered for the next export while the program runs. The file is then made by the same
// code as hagiro-cli's --print-service.

#include <QDialog>

#include <optional>

#include "output/ExportDialog.h"
#include "output/OutputCard.h"
#include "output/PrintServiceExport.h"

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

class PrintServiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintServiceDialog(const PrintServiceOptions& options, QWidget* parent = nullptr);

    PrintServiceOptions Options() const;
    QDoubleSpinBox* bleedBox() const { return m_bleed; }
    QSpinBox* dpiBox() const { return m_dpi; }
    QCheckBox* marksBox() const { return m_marks; }

private:
    QDoubleSpinBox* m_bleed = nullptr;
    QSpinBox* m_dpi = nullptr;
    QCheckBox* m_marks = nullptr;
};

// What the save dialog gave: the path, and the print service's settings when its box was ticked.
struct ExportChoice {
    QString path;
    std::optional<PrintServiceOptions> printService;
};

// The save dialog with the 「印刷サービス用」 box, then the settings when it was ticked; nothing
// when the user cancelled either.
std::optional<ExportChoice> AskExportChoice(const ExportFileKind& kind, const QString& cardName, QWidget* parent);

// A print-service file: the check of what only a print service minds (beyond what the check for
// the file on paper said already), then the PDF or picture through the one print-service export.
// False when the user stopped at the check; failures are said.
bool SavePrintServiceFile(const OutputCard& output, const ExportChoice& choice, std::optional<ImageFileKind> image,
                          QWidget* parent);
