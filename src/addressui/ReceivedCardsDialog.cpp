/*
 * Records received cards one after another from the keyboard. Typing runs ShowMatches, the arrow
 * keys move through the matches, and Enter runs Record, which reports the chosen contact to m_mark
 * or, without a match, passes a prefilled contact to m_create. m_found holds indexes into
 * m_contacts in the order of the rows in m_matches, so ShowMatches rebuilds both together.
 * Clearing the entry line also runs it, which empties the matches for the next card.
 */
#include "addressui/ReceivedCardsDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "address/CardYear.h"
#include "address/CardYearRules.h"
#include "address/ContactText.h"
#include "output/AddressRunTexts.h"

namespace {

constexpr size_t kMatchesShown = 20;

QString KindText(CardKind kind)
{
    const std::string_view text = CardKindText(kind);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Covers hiragana, katakana and half-width katakana. The long vowel mark ー (U+30FC) lies in the
// second range, so サトー counts as kana.
bool IsKana(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3041 && u <= 0x309F) || (u >= 0x30A0 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F);
}

QString MatchLine(const Contact& contact)
{
    QString line = ContactLabel(contact);
    if (!contact.FullReading().empty())
        line += QStringLiteral("（%1）").arg(QString::fromStdString(contact.FullReading()));
    if (!contact.address1.empty())
        line += QStringLiteral("　") + QString::fromStdString(contact.address1);
    return line;
}

}  // namespace

// Guesses which field the typed text belongs to. Seven postal digits become the postal code, text
// of only kana and spaces the reading, and anything else the name: さとう goes to familyReading, 佐藤
// to familyName. The text is not split, so a full name lands whole in the family part.
Contact ContactFromTyped(const QString& typed)
{
    const QString text = typed.trimmed();
    Contact contact;
    const std::string digits = PostalCodeDigits(text.toStdString());
    if (digits.size() == 7) {
        contact.postalCode = digits;
    } else if (!text.isEmpty() &&
               std::all_of(text.begin(), text.end(), [](QChar c) { return IsKana(c) || c == ' '; })) {
        contact.familyReading = text.toStdString();
    } else {
        contact.familyName = text.toStdString();
    }
    return contact;
}

ReceivedCardsDialog::ReceivedCardsDialog(Mark mark, Create create, QWidget* parent)
    : QDialog(parent), m_mark(std::move(mark)), m_create(std::move(create))
{
    setWindowTitle(QStringLiteral("受け取った年賀状を記録"));
    m_search = std::make_unique<ContactSearch>(m_contacts);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kind"));
    for (CardKind kind : kCardKinds)
        m_kind->addItem(KindText(kind));
    m_year = new QSpinBox(this);
    m_year->setObjectName(QStringLiteral("year"));
    m_year->setRange(1900, 2200);
    m_year->setSuffix(QStringLiteral("年"));
    // Proposes the year from the kind of card and today's date. It runs again whenever the kind
    // changes and then replaces a year set by hand, so the kind is to be chosen first.
    auto defaultYear = [this] {
        const LocalDate today = DateToday();
        const CardKind kind = kCardKinds[static_cast<size_t>(std::max(0, m_kind->currentIndex()))];
        m_year->setValue(ReceivedYearOn(kind, today.year, today.month));
    };
    // The kinds were added before the signal is connected, so the first year has to be set by a
    // direct call.
    defaultYear();
    connect(m_kind, &QComboBox::currentIndexChanged, this, defaultYear);

    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("entry"));
    m_entry->setPlaceholderText(QStringLiteral("差出人の名前、フリガナ、郵便番号の一部を入力して Enter"));
    m_entry->installEventFilter(this);
    m_matches = new QListWidget(this);
    m_matches->setObjectName(QStringLiteral("matches"));
    // Clicking a match must not take the focus from the entry line, where typing and the arrow
    // keys are handled.
    m_matches->setFocusPolicy(Qt::NoFocus);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("種類:"), m_kind);
    form->addRow(QStringLiteral("受け取った年:"), m_year);
    form->addRow(QStringLiteral("差出人:"), m_entry);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_matches, 1);
    layout->addWidget(m_status);
    connect(m_entry, &QLineEdit::textChanged, this, &ReceivedCardsDialog::ShowMatches);
    connect(m_entry, &QLineEdit::returnPressed, this, &ReceivedCardsDialog::Record);
    connect(m_matches, &QListWidget::itemActivated, this, &ReceivedCardsDialog::Record);
    m_entry->setFocus();
    resize(560, 440);
}

ReceivedCardsDialog::~ReceivedCardsDialog() = default;

void ReceivedCardsDialog::SetContacts(std::vector<Contact> contacts)
{
    m_contacts = std::move(contacts);
    // The search was built on m_contacts, so it is reset once the new contacts are in place.
    // ShowMatches then replaces m_found, whose indexes belonged to the old ones.
    m_search->Reset();
    ShowMatches();
}

bool ReceivedCardsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys pick among the matches while the typing stays in the line.
    if (watched == m_entry && event->type() == QEvent::KeyPress && m_matches->count() > 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            const int step = key == Qt::Key_Down ? 1 : -1;
            // The selection stops at both ends: with three matches, Down on row 2 stays there, as
            // does Up on row 0. Returning true keeps the key from the entry line.
            m_matches->setCurrentRow(std::clamp(m_matches->currentRow() + step, 0, m_matches->count() - 1));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ReceivedCardsDialog::ShowMatches()
{
    m_matches->clear();
    m_found.clear();
    const QString typed = m_entry->text().trimmed();
    if (typed.isEmpty())
        return;
    ContactFilter filter;
    filter.query = typed.toStdString();
    m_found = m_search->Matches(filter);
    // Cut before the list is filled, so both have the same length and a list row is a valid index
    // into m_found.
    if (m_found.size() > kMatchesShown)
        m_found.resize(kMatchesShown);
    for (size_t index : m_found)
        m_matches->addItem(MatchLine(m_contacts[index]));
    // The first match is preselected, so Enter records it without an arrow key.
    if (!m_found.empty())
        m_matches->setCurrentRow(0);
}

void ReceivedCardsDialog::Record()
{
    const QString typed = m_entry->text().trimmed();
    if (typed.isEmpty())
        return;
    const int year = m_year->value();
    const CardKind kind = kCardKinds[static_cast<size_t>(std::max(0, m_kind->currentIndex()))];
    const int row = m_matches->currentRow();
    // Without a chosen match the card is not recorded here; it travels in the new contact's
    // history, where history[year] creates the entry for that year.
    if (m_found.empty() || row < 0 || row >= static_cast<int>(m_found.size())) {
        Contact prefilled = ContactFromTyped(typed);
        prefilled.history[year].received.Set(kind, true);
        m_status->setText(
            QStringLiteral("「%1」は住所録にありません。新しい連絡先に入力して保存してください。").arg(typed));
        // Clearing runs ShowMatches and empties m_found; typed and prefilled are local copies and
        // stay valid for the callback.
        m_entry->clear();
        m_create(prefilled);
        return;
    }
    // The mark comes before the clearing, which would empty m_found and lose the chosen contact.
    // The text m_mark returns becomes the status line.
    m_status->setText(m_mark(m_contacts[m_found[static_cast<size_t>(row)]].id, year, kind));
    m_entry->clear();
    m_entry->setFocus();
}
