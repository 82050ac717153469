/*
 * Makes a card from each gallery entry for the chosen year and shows it as a thumbnail in a list
 * beside the list of kinds. A new year remakes the thumbnails, while a new kind only hides or
 * shows those already made. Each thumbnail carries the index of its entry in m_entries, which is
 * filled once at construction, and Chosen goes back through that index. CardFromGallery then makes
 * the card anew from the chosen entry, with the year still set in the dialog.
 */
#include "browsers/TemplateGalleryDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "card/CardThumbnail.h"
#include "platform/CardFileMessages.h"
#include "platform/MessageService.h"
#include "platform/WaitCursor.h"

namespace {

constexpr int kThumbnailSide = 150;
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2200;
constexpr int kEntryRole = Qt::UserRole;
const QString kAllKinds = QStringLiteral("すべて");

// ShowKind compares these texts with the kind of each entry, so a name here must match that kind
// exactly or its row will show no cards.
QStringList KindNames()
{
    QStringList kinds{kAllKinds};
    for (int kind = 0; kind < kTemplateKindCount; ++kind)
        kinds << QString::fromUtf8(TemplateKindName(static_cast<TemplateKind>(kind)));
    kinds << QString::fromUtf8(kSavedTemplateKind);
    return kinds;
}

}  // namespace

TemplateGalleryDialog::TemplateGalleryDialog(const SenderData& sender, int year, QWidget* parent)
    : QDialog(parent), m_sender(sender), m_entries(GalleryEntries())
{
    setWindowTitle(QStringLiteral("テンプレートから新規作成"));
    m_kinds = new QListWidget(this);
    m_kinds->addItems(KindNames());
    m_kinds->setFixedWidth(150);
    m_thumbnails = new QListWidget(this);
    m_thumbnails->setViewMode(QListView::IconMode);
    m_thumbnails->setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    m_thumbnails->setGridSize(QSize(kThumbnailSide + 24, kThumbnailSide + 44));
    m_thumbnails->setResizeMode(QListView::Adjust);
    m_thumbnails->setMovement(QListView::Static);
    m_thumbnails->setWordWrap(true);
    m_year = new QSpinBox(this);
    m_year->setRange(kFirstYear, kLastYear);
    m_year->setValue(year);
    m_year->setSuffix(QStringLiteral(" 年"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* make = buttons->addButton(QStringLiteral("作成"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    // Stays disabled until a thumbnail becomes current; the currentItemChanged connection below
    // switches it.
    make->setEnabled(false);

    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new QLabel(QStringLiteral("年賀状などの年:"), this));
    yearRow->addWidget(m_year);
    yearRow->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(yearRow);
    right->addWidget(m_thumbnails, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(m_kinds);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    resize(920, 640);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_thumbnails, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_thumbnails, &QListWidget::currentItemChanged, this,
            [make](QListWidgetItem* current) { make->setEnabled(current != nullptr); });
    connect(m_kinds, &QListWidget::currentRowChanged, this, &TemplateGalleryDialog::ShowKind);
    // Connected after the starting year was set, so that setValue does not fill the list; the
    // explicit call below does it once.
    connect(m_year, &QSpinBox::valueChanged, this, &TemplateGalleryDialog::FillThumbnails);
    FillThumbnails();
    // Selecting the first row, すべて, runs ShowKind through the connection above. During the first
    // fill no kind is current yet, which ShowKind treats as すべて.
    m_kinds->setCurrentRow(0);
}

// Makes a card for every entry, even those the current kind hides, so the wait cursor stays up
// until the function returns.
void TemplateGalleryDialog::FillThumbnails()
{
    const WaitCursor wait;
    // Read before clear() loses it. The entries keep their number and order, so the same row is
    // the same template after the refill; on the first fill it is -1, which leaves nothing chosen.
    const int chosen = m_thumbnails->currentRow();
    m_thumbnails->clear();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const GalleryEntry& entry = m_entries[i];
        CHagiroDoc card;
        QImage thumbnail;
        // An entry whose card cannot be made still gets an item, with an empty picture.
        // CardFromGallery reports the reason if the user picks it.
        if (MakeGalleryCard(entry, Year(), m_sender, std::nullopt, card))
            thumbnail = CardThumbnail(card, QSize(kThumbnailSide, kThumbnailSide));
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnail)), QString::fromStdString(entry.name));
        item->setData(kEntryRole, static_cast<int>(i));
        item->setToolTip(QString::fromStdString(entry.name + "（" + entry.kind + "）"));
        m_thumbnails->addItem(item);
    }
    m_thumbnails->setCurrentRow(chosen);
    // The new items all start visible, so the filter for the current kind has to be applied again.
    ShowKind();
}

void TemplateGalleryDialog::ShowKind()
{
    const QListWidgetItem* kind = m_kinds->currentItem();
    const QString shown = kind ? kind->text() : kAllKinds;
    for (int row = 0; row < m_thumbnails->count(); ++row) {
        QListWidgetItem* item = m_thumbnails->item(row);
        const GalleryEntry& entry = m_entries[static_cast<size_t>(item->data(kEntryRole).toInt())];
        // Hiding leaves the rows and the current item as they are, so going back to a kind brings
        // back its thumbnails without making the cards again.
        item->setHidden(shown != kAllKinds && QString::fromStdString(entry.kind) != shown);
    }
}

std::optional<GalleryEntry> TemplateGalleryDialog::Chosen() const
{
    const QListWidgetItem* item = m_thumbnails->currentItem();
    // The current item can be hidden by a change of kind; it then counts as no choice, so the user
    // never gets a template that is out of sight.
    if (!item || item->isHidden())
        return std::nullopt;
    return m_entries[static_cast<size_t>(item->data(kEntryRole).toInt())];
}

int TemplateGalleryDialog::Year() const
{
    return m_year->value();
}

// Call it while the dialog object still exists, as it reads the choice and the year from its
// widgets.
std::optional<CHagiroDoc> CardFromGallery(const TemplateGalleryDialog& gallery, const SenderData& sender,
                                          QWidget* parent)
{
    const std::optional<GalleryEntry> entry = gallery.Chosen();
    // With no choice it returns without a message; only a card that could not be made brings up
    // the warning.
    if (!entry)
        return std::nullopt;
    CHagiroDoc card;
    if (const CardFileResult made = MakeGalleryCard(*entry, gallery.Year(), sender, std::nullopt, card); !made) {
        AfxMessage(QString::fromStdString(CardFileProblemText(made)), MsgIcon::Warning, MsgButtons::Ok, parent);
        return std::nullopt;
    }
    return card;
}
