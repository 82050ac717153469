/*
 * Shows how to put the printed stack back and lets the user correct the printer's feed. m_feed is
 * the one state behind the drawing, the text and the boxes: OnFeedChosen rebuilds it from both
 * boxes, stores it for the printer and calls Show, which passes it to the view and the label.
 */
#include "addressui/TrayGuideDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/PrinterOffsets.h"
#include "output/TrayGuidePainter.h"

TrayGuideView::TrayGuideView(QWidget* parent) : QWidget(parent)
{
    // The smallest size is itself 16 : 9, so at that size the drawing fills the view.
    setMinimumSize(400, 225);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TrayGuideView::SetFeed(PrinterFeed feed)
{
    m_feed = feed;
    update();
}

void TrayGuideView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Kept at 16 : 9 in the middle of whatever room the dialog gives.
    QSizeF size(width(), width() * 9.0 / 16);
    // Too wide for the height, so the height decides. A view of 800 by 360 would need 450 for its
    // full width; the drawing becomes 640 by 360, with 80 left free on each side.
    if (size.height() > height())
        size = QSizeF(height() * 16.0 / 9, height());
    const QRectF area(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    PaintTrayGuide(painter, area, m_feed);
}

TrayGuideDialog::TrayGuideDialog(const QString& printer, const QString& heading, QWidget* parent)
    : QDialog(parent), m_printer(printer), m_feed(PrinterFeeds::AppFeedFor(printer))
{
    setObjectName(QStringLiteral("trayGuide"));
    setWindowTitle(QStringLiteral("はがきの入れ方"));
    m_view = new TrayGuideView(this);
    m_view->SetFeed(m_feed);
    m_tray = new QComboBox(this);
    m_tray->addItems(FeedTrayChoices());
    m_face = new QComboBox(this);
    m_face->addItems(PrintedFaceChoices());
    // Index 0 stands for the top tray, and below for the face up; this must agree with the order
    // of the choice lists and with FeedOfChoices, which turns the indexes back into a feed.
    m_tray->setCurrentIndex(m_feed.tray == FeedTray::Top ? 0 : 1);
    m_face->setCurrentIndex(m_feed.face == PrintedFace::Up ? 0 : 1);
    m_lines = new QLabel(this);
    m_lines->setWordWrap(true);
    auto* title = new QLabel(heading, this);
    title->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("給紙:"), m_tray);
    form->addRow(QStringLiteral("印刷される面:"), m_face);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("宛名面を印刷"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("中止"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_lines);
    layout->addLayout(form);
    layout->addWidget(
        new QLabel(QStringLiteral("給紙の設定はプリンタ「%1」の設定として残ります。").arg(printer), this));
    layout->addWidget(buttons);
    // Connected after the boxes got their first values, so opening the dialog does not write the
    // setting.
    connect(m_tray, &QComboBox::currentIndexChanged, this, &TrayGuideDialog::OnFeedChosen);
    connect(m_face, &QComboBox::currentIndexChanged, this, &TrayGuideDialog::OnFeedChosen);
    Show();
}

void TrayGuideDialog::OnFeedChosen()
{
    m_feed = FeedOfChoices(m_tray->currentIndex(), m_face->currentIndex());
    // Without a profile the choice still changes the drawing and Feed(), but is not kept. It is
    // stored at once, so 「中止」 does not undo it.
    if (ProfileFile* profile = PrinterOffsets::AppProfile())
        PrinterFeeds(*profile).SetFeed(m_printer, m_feed);
    Show();
}

// Brings the drawing and the words in line with m_feed; it does not open the dialog.
void TrayGuideDialog::Show()
{
    m_view->SetFeed(m_feed);
    m_lines->setText(TrayGuideLines(m_feed).join(QLatin1Char('\n')));
}
