/*
 * Puts the borderless choice into the print dialog and the preview. The tab only shows the choice
 * and reports it through Chosen(), leaving the printer alone, while the preview button changes the
 * printer at once. The tab starts from the choice kept for the printer, the button from the page
 * the printer is set to, so the paper must be applied before the button is added.
 */
#include "output/BorderlessOption.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include "output/AppPrinterPaper.h"
#include "output/BorderlessPostcard.h"
#include "output/PaperSize.h"
#include "output/PrinterPapers.h"

namespace {

QString OfferNote(bool offered)
{
    return offered ? QStringLiteral("背景をはがきの縁から2 mm外まで印刷し、縁に白い線が出ないようにします。")
                   : QString::fromUtf8(kNoBorderlessHint);
}

}  // namespace

BorderlessOptionTab::BorderlessOptionTab(const QString& printer, QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("はがき"));
    const bool offered = BorderlessPostcardOf(printer).has_value();
    m_check = new QCheckBox(QString::fromUtf8(kBorderlessLabel), this);
    m_check->setEnabled(offered);
    // A choice kept for a printer that does not offer the size shows unticked.
    m_check->setChecked(offered && BorderlessChosen(printer));
    auto* note = new QLabel(OfferNote(offered), this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_check);
    layout->addWidget(note);
    layout->addStretch();
}

bool BorderlessOptionTab::Chosen() const
{
    return m_check->isEnabled() && m_check->isChecked();
}

QAction* AddBorderlessButton(QPrintPreviewDialog& preview, QPrinter& printer)
{
    const std::optional<QPageSize> borderless = BorderlessPostcardOf(printer.printerName());
    auto* action = new QAction(QString::fromUtf8(kBorderlessLabel), &preview);
    action->setCheckable(true);
    action->setEnabled(borderless.has_value());
    // Set before the signal is connected, so the starting state does not reset the paper.
    action->setChecked(PrintsBorderless(printer));
    action->setToolTip(OfferNote(borderless.has_value()));
    if (QToolBar* bar = preview.findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addAction(action);
    }
    // The printer is held by reference and must outlive the preview; the connection ends with the
    // preview.
    QObject::connect(action, &QAction::toggled, &preview, [&preview, &printer, borderless](bool on) {
        if (!borderless)
            return;
        // Either way the page becomes はがき, whatever paper was set before; switching off brings
        // back the usual margins.
        SetPrinterPaper(printer, {HagakiPaper(), on});
        if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
            widget->updatePreview();
    });
    return action;
}
