#pragma once
// The test sheet that calibrates a printer's offsets: a crosshair at a known place (where the
// card area's top-left corner is printed, and 50 mm further right and down), millimetre rulers
// along both crosshair lines, and a short instruction in Japanese that says where on the sheet
// the crosshair should be. The user measures how far it landed from there and enters that offset.

#include <QPageSize>

#include <string>

class QPaintDevice;
class QPrinter;
class QWidget;

// The crosshair's distance from the printable area's corner, in millimetres.
inline constexpr double kCalibrationMarkMm = 10;

// Draws the sheet on the device's page, without any offset; 0 when the device has no page size.
int PrintCalibrationSheet(QPaintDevice& device);

// The sheet as a one-page PDF on paper, written safely; 1 when written.
int SaveCalibrationSheetPdf(const std::string& path, const QPageSize& paper);

// The dialog's button: prints the sheet on the printer, or, with no printer at all, offers to save
// it as a PDF (to print elsewhere); a job that fails names the printer and why.
void OnPrintCalibrationSheet(QPrinter& printer, QWidget* parent);
