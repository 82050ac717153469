/*
 * Builds the palette's two pages and turns a click into a stamp that is handed on. Both pages
 * append their stamps to m_choices, and each list item carries only its index there, so Choose
 * serves both lists. The seal has no list entry: Seal() makes it from the input fields at the
 * moment of the press. Both ways end in Hand, which emits the signal and then calls the placer.
 * ShowStampPalette keeps at most one palette open at a time.
 */
#include "editor/StampPalette.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>
#include <chrono>

#include "design/StampPainter.h"
#include "design/YearWords.h"

namespace {

constexpr int kIconSide = 56;
// The item data under this role is the stamp's index in m_choices.
constexpr int kChoiceRole = Qt::UserRole;

struct Ornament {
    StampKind kind;
    const char* name;
};
// The order here is the order in the list, and the names are the captions under the icons.
constexpr std::array kOrnaments = {
    Ornament{StampKind::Hinode, "日の出"},    Ornament{StampKind::Fuji, "富士山"},
    Ornament{StampKind::Matsu, "松"},         Ornament{StampKind::Ume, "梅の花"},
    Ornament{StampKind::Ougi, "扇"},          Ornament{StampKind::Mizuhiki, "水引"},
    Ornament{StampKind::Tsuru, "鶴"},         Ornament{StampKind::Kumo, "雲"},
    Ornament{StampKind::Kagamimochi, "鏡餅"}, Ornament{StampKind::Kadomatsu, "門松"},
    Ornament{StampKind::Tako, "凧"},          Ornament{StampKind::Hagoita, "羽子板"},
    Ornament{StampKind::Hamaya, "破魔矢"},    Ornament{StampKind::Suzu, "鈴"},
    Ornament{StampKind::Noshi, "熨斗"},
};

constexpr std::array kEmoji = {"🐑", "🎍", "🌅", "⛩", "🗻", "🌸", "🎌", "🧧", "🎉", "🍶", "🐭", "🐮", "🐯", "🐰",
                               "🐲", "🐍", "🐴", "🐵", "🐔", "🐶", "🐗", "🎐",    "🍉", "🌻", "🎆", "🍧", "🌊", "🏠",
                               "🚚", "💐", "💍", "👶", "🍼", "🎀", "❤", "⭐",    "🍀", "🎂", "🍁", "⛄"};

// Fields not set here keep the defaults of CardStamp, and callers then fill in what their kind
// needs, such as variant or text.
CardStamp StampOf(StampKind kind, uint16_t width = 70, uint16_t height = 70)
{
    CardStamp stamp;
    stamp.kind = kind;
    stamp.width = width;
    stamp.height = height;
    return stamp;
}

QListWidget* IconList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(kIconSide, kIconSide));
    // Each cell is 78 by 82, which leaves room under the 56 pixel icon for a caption.
    list->setGridSize(QSize(kIconSide + 22, kIconSide + 26));
    list->setResizeMode(QListView::Adjust);
    // Static items cannot be dragged about, so a click is left to mean a choice.
    list->setMovement(QListView::Static);
    return list;
}

}  // namespace

StampPalette::StampPalette(int year, StampPlacer place, QWidget* parent) : QDialog(parent), m_place(std::move(place))
{
    setWindowTitle(QStringLiteral("スタンプ"));
    auto* pages = new QTabWidget(this);
    pages->addTab(MakeStampPage(year), QStringLiteral("スタンプ"));
    pages->addTab(MakeEmojiPage(), QStringLiteral("絵文字"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    resize(420, 560);
    // The clock's tick count, cut to 32 bits, gives each new palette a different first seed for
    // its seals.
    m_seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

QWidget* StampPalette::MakeStampPage(int year)
{
    auto* page = new QWidget(this);
    m_ornaments = IconList(page);
    for (const Ornament& ornament : kOrnaments) {
        m_choices.push_back(StampOf(ornament.kind));
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(StampIcon(m_choices.back(), kIconSide))),
                                         QString::fromUtf8(ornament.name), m_ornaments);
        // The index is taken after the push, so it names the stamp just added. The 15 ornaments
        // get 0 to 14 and the first animal gets 15. Entries must not be removed or reordered
        // later, or the items would point at other stamps.
        item->setData(kChoiceRole, static_cast<int>(m_choices.size() - 1));
    }
    for (int animal = 0; animal < kEtoCount; ++animal) {
        CardStamp eto = StampOf(StampKind::Eto);
        eto.variant = static_cast<uint8_t>(animal);
        m_choices.push_back(eto);
        const QString name = QString::fromUtf8(EtoCharacter(animal)) + QStringLiteral("（") +
                             QString::fromUtf8(EtoAnimalName(animal)) + QStringLiteral("）");
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(StampIcon(eto, kIconSide))), name, m_ornaments);
        item->setData(kChoiceRole, static_cast<int>(m_choices.size() - 1));
    }
    connect(m_ornaments, &QListWidget::itemClicked, this, &StampPalette::Choose);

    // The seal text starts as the character of the year's animal, and the user can overwrite it.
    m_sealText = new QLineEdit(QString::fromUtf8(EtoCharacter(EtoIndexOf(year))), page);
    m_sealText->setMaxLength(4);
    m_sealShape = new QComboBox(page);
    m_sealShape->addItems({QStringLiteral("四角"), QStringLiteral("丸")});
    m_sealInk = new QComboBox(page);
    m_sealInk->addItems({QStringLiteral("白抜き（朱の地に白い字）"), QStringLiteral("朱文字（白の地に朱の字）")});
    auto* press = new QPushButton(QStringLiteral("落款を押す"), page);
    // A blank text presses nothing. The seed moves on after the stamp is handed over, so the seal
    // pressed is the one Seal() gave just before, and the next press gets a new seed even with the
    // same text.
    connect(press, &QPushButton::clicked, this, [this] {
        if (!m_sealText->text().trimmed().isEmpty())
            Hand(Seal());
        ++m_seed;
    });
    auto* seal = new QFormLayout;
    seal->addRow(QStringLiteral("落款の字（1〜4字）:"), m_sealText);
    seal->addRow(QStringLiteral("形:"), m_sealShape);
    seal->addRow(QStringLiteral("色:"), m_sealInk);
    seal->addRow(press);
    auto* layout = new QVBoxLayout(page);
    // The stretch gives spare height to the list, while the seal fields keep their own.
    layout->addWidget(m_ornaments, 1);
    layout->addLayout(seal);
    return page;
}

QWidget* StampPalette::MakeEmojiPage()
{
    // The list is itself the page, and the tab widget takes it over as its child when it is added.
    m_emoji = IconList(this);
    for (const char* emoji : kEmoji) {
        CardStamp stamp = StampOf(StampKind::Emoji, 50, 50);
        stamp.text = emoji;
        m_choices.push_back(stamp);
        // Emoji items have no caption, so the tooltip repeats the character in text.
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(StampIcon(stamp, kIconSide))), QString(), m_emoji);
        item->setData(kChoiceRole, static_cast<int>(m_choices.size() - 1));
        item->setToolTip(QString::fromUtf8(emoji));
    }
    connect(m_emoji, &QListWidget::itemClicked, this, &StampPalette::Choose);
    return m_emoji;
}

CardStamp StampPalette::Seal() const
{
    CardStamp seal = StampOf(StampKind::Seal, 44, 44);
    // Spaces around the characters do not reach the stamp, and the text is stored as UTF-8.
    seal.text = m_sealText->text().trimmed().left(4).toStdString();
    // Index 0 is the square, as in the order the combo box was filled. Changing that order means
    // changing this test, and the same holds for the ink below.
    seal.shape = m_sealShape->currentIndex() == 1 ? SealShape::Round : SealShape::Square;
    seal.ink = m_sealInk->currentIndex() == 1 ? SealInk::RedOnWhite : SealInk::WhiteOnRed;
    seal.seed = m_seed;
    return seal;
}

void StampPalette::Choose(const QListWidgetItem* item)
{
    // at() throws on an index outside m_choices instead of reading past its end.
    if (item)
        Hand(m_choices.at(static_cast<size_t>(item->data(kChoiceRole).toInt())));
}

void StampPalette::Hand(const CardStamp& stamp)
{
    emit StampChosen(stamp);
    // The placer may be empty, and calling an empty std::function would throw. Listeners of the
    // signal are served either way.
    if (m_place)
        m_place(stamp);
}

void ShowStampPalette(int year, StampPalette::StampPlacer place, QWidget* parent)
{
    // The QPointer becomes null when the palette is destroyed. Closing deletes it, so the next
    // call builds a new one with that call's year and placer, while a call during its life only
    // brings it to the front.
    static QPointer<StampPalette> palette;
    if (!palette) {
        // The parent is the top-level window rather than the widget passed in, so the palette
        // lives as long as that window and not just that widget.
        palette = new StampPalette(year, std::move(place), parent ? parent->window() : nullptr);
        palette->setAttribute(Qt::WA_DeleteOnClose);
    }
    palette->show();
    palette->raise();
    palette->activateWindow();
}
