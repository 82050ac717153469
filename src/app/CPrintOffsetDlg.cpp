/*
 * Lets the user edit one printer's position offset and feed settings together with the card
 * centring choice. The constructor reads the current values through the offsets object and the
 * profile behind it, and accept() writes them back by the same route, so Cancel leaves the stored
 * values as they were. Offsets are stored as whole tenths of a millimetre but shown in
 * millimetres, and two helpers convert between the forms.
 */
#include "app/CPrintOffsetDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "output/PrinterFeed.h"
#include "output/PrinterOffsets.h"

namespace {

constexpr double kTenthsPerMm = 10.0;

QDoubleSpinBox* MillimetreBox(int tenths, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    // The range comes before the value because a spin box starts at 0 to 99.99 and clamps: a
    // stored -15 (-1.5 mm) would otherwise become 0.
    box->setRange(-PrinterOffsets::kLimit / kTenthsPerMm, PrinterOffsets::kLimit / kTenthsPerMm);
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(tenths / kTenthsPerMm);
    return box;
}

int TenthsOf(const QDoubleSpinBox* box)
{
    // Rounds instead of truncating, since tenths have no exact binary form and a product just
    // below a whole number would lose a step; -1.5 mm gives -15.
    return static_cast<int>(std::lround(box->value() * kTenthsPerMm));
}

}  // namespace

// The dialog keeps a reference to offsets, which must outlive it, and printSheet must hold a
// callable because the button calls it unchecked.
CPrintOffsetDlg::CPrintOffsetDlg(const QString& printerName, PrinterOffsets& offsets, std::function<void()> printSheet,
                                 QWidget* parent)
    : QDialog(parent), m_printerName(printerName), m_printSheet(std::move(printSheet)), m_offsets(offsets)
{
    setWindowTitle(QStringLiteral("印刷位置の調整"));
    const PrinterOffset offset = offsets.OffsetFor(printerName);
    m_dx = MillimetreBox(offset.dx, this);
    m_dy = MillimetreBox(offset.dy, this);
    m_centre = new QCheckBox(QStringLiteral("はがき用紙では中央に印刷する"), this);
    m_centre->setChecked(offsets.CentreOnHagaki());
    const PrinterFeed feed = PrinterFeeds(offsets.Profile()).FeedFor(printerName);
    m_tray = new QComboBox(this);
    m_tray->addItems(FeedTrayChoices());
    // Index 0 means Top here and accept() hands the bare index to FeedOfChoices, so the list order
    // matters; the face box below works the same way.
    m_tray->setCurrentIndex(feed.tray == FeedTray::Top ? 0 : 1);
    m_face = new QComboBox(this);
    m_face->addItems(PrintedFaceChoices());
    m_face->setCurrentIndex(feed.face == PrintedFace::Up ? 0 : 1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("プリンタ："), new QLabel(printerName, this));
    form->addRow(QStringLiteral("横（右へ＋）："), m_dx);
    form->addRow(QStringLiteral("縦（下へ＋）："), m_dy);
    form->addRow(QStringLiteral("給紙："), m_tray);
    form->addRow(QStringLiteral("印刷される面："), m_face);
    auto* sheet = new QPushButton(QStringLiteral("調整用シートを印刷"), this);
    connect(sheet, &QPushButton::clicked, this, &CPrintOffsetDlg::OnPrintSheet);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // QDialog::accept is virtual, so this connection reaches the override below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("調整用シートを印刷し、十字のずれを測って入力してください。"), this));
    layout->addLayout(form);
    layout->addWidget(m_centre);
    layout->addWidget(sheet);
    layout->addWidget(buttons);
}

void CPrintOffsetDlg::accept()
{
    m_offsets.SetOffset(m_printerName, {TenthsOf(m_dx), TenthsOf(m_dy)});
    // Centring takes no printer name, unlike the offset and the feed.
    m_offsets.SetCentreOnHagaki(m_centre->isChecked());
    PrinterFeeds(m_offsets.Profile())
        .SetFeed(m_printerName, FeedOfChoices(m_tray->currentIndex(), m_face->currentIndex()));
    QDialog::accept();
}
