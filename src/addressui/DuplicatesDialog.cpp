/*
 * Lists pairs of contacts that may be duplicates, shows the current pair side by side and hands
 * the user's choices to the merge callback. SetContacts finds the pairs, whose members are indexes
 * into m_contacts, so the contacts and the pairs are always replaced together. ShowPair rebuilds
 * the table and, in step with its rows, m_rowKeys; OnCellChanged keeps the two ticks of a row
 * opposite, and MergeShown reads them. The dialog changes no contact itself, and its list stays as
 * it is until SetContacts is called again.
 */
#include "addressui/DuplicatesDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "address/ContactFields.h"
#include "address/HistoryText.h"
#include "output/AddressRunTexts.h"

namespace {

enum Side { kField = 0, kFirst = 1, kSecond = 2 };

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ReasonText(DuplicateReason reason)
{
    // There is no default case, so the compiler can warn when a reason is added without a text.
    switch (reason) {
    case DuplicateReason::ReadingAndPostal: return QStringLiteral("読みと郵便番号が同じ");
    case DuplicateReason::NameAndPostal: return QStringLiteral("名前と郵便番号が同じ");
    case DuplicateReason::NameAndAddress: return QStringLiteral("名前と住所が同じ");
    case DuplicateReason::Telephone: return QStringLiteral("電話番号が同じ");
    case DuplicateReason::Email: return QStringLiteral("メールが同じ");
    case DuplicateReason::SimilarReading: return QStringLiteral("読みが似ていて郵便番号が同じ");
    }
    return {};
}

QString JointText(const Contact& contact)
{
    QStringList names;
    // Family and given name are joined without a space and the people are separated by 、; without
    // joint names the text is empty.
    for (const JointName& joint : contact.jointNames)
        names << Q(joint.familyName + joint.givenName);
    return names.join(QStringLiteral("、"));
}

QTableWidgetItem* ValueItem(const QString& text, bool choosable, bool chosen)
{
    auto* item = new QTableWidgetItem(text);
    // Neither kind of cell can be edited or selected. A check box appears only once a check state
    // is set, so the cells without a choice show none.
    item->setFlags(choosable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
    if (choosable)
        item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    return item;
}

}  // namespace

DuplicatesDialog::DuplicatesDialog(Merge merge, QWidget* parent) : QDialog(parent), m_mergeContacts(std::move(merge))
{
    setWindowTitle(QStringLiteral("重複の候補"));
    m_count = new QLabel(this);
    m_pairs = new QListWidget(this);
    m_pairs->setObjectName(QStringLiteral("pairs"));
    m_fields = new QTableWidget(0, 3, this);
    m_fields->setObjectName(QStringLiteral("sideBySide"));
    m_fields->setHorizontalHeaderLabels({QStringLiteral("項目"), QStringLiteral("左"), QStringLiteral("右")});
    m_fields->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_fields->verticalHeader()->hide();
    m_fields->setWordWrap(false);
    m_merge = new QPushButton(QStringLiteral("まとめる"), this);
    m_merge->setObjectName(QStringLiteral("merge"));
    auto* hint = new QLabel(
        QStringLiteral("違う項目は、残す方に印を付けてください。連名と年ごとの記録は両方とも残ります。"), this);
    hint->setWordWrap(true);

    auto* views = new QHBoxLayout;
    views->addWidget(m_pairs, 1);
    views->addWidget(m_fields, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_count);
    layout->addLayout(views, 1);
    layout->addWidget(hint);
    layout->addWidget(m_merge, 0, Qt::AlignRight);
    connect(m_pairs, &QListWidget::currentRowChanged, this, &DuplicatesDialog::ShowPair);
    connect(m_fields, &QTableWidget::cellChanged, this, &DuplicatesDialog::OnCellChanged);
    connect(m_merge, &QPushButton::clicked, this, &DuplicatesDialog::MergeShown);
    resize(900, 520);
}

void DuplicatesDialog::SetContacts(std::vector<Contact> contacts)
{
    m_contacts = std::move(contacts);
    m_found = FindDuplicateCandidates(m_contacts);
    // Clearing the list and setting the row would each call ShowPair through currentRowChanged;
    // with the signals blocked it runs once, at the end, when everything is in place.
    const QSignalBlocker blocker(m_pairs);
    m_pairs->clear();
    for (const DuplicatePair& pair : m_found)
        m_pairs->addItem(QStringLiteral("%1 ⇔ %2（%3）")
                             .arg(ContactLabel(m_contacts[pair.first]), ContactLabel(m_contacts[pair.second]),
                                  ReasonText(pair.reason)));
    m_count->setText(m_found.empty() ? QStringLiteral("重複の候補はありません。")
                                     : QStringLiteral("重複の候補: %1 組").arg(m_found.size()));
    // Row -1 means no pair, which makes ShowPair empty the table and disable the merge button.
    m_pairs->setCurrentRow(m_found.empty() ? -1 : 0);
    ShowPair();
}

void DuplicatesDialog::ShowPair()
{
    // Filling the cells raises cellChanged, which OnCellChanged would take for ticks while a row
    // is still half built.
    const QSignalBlocker blocker(m_fields);
    m_fields->setRowCount(0);
    // Emptied together with the rows and before the early return, so no key of the previous pair
    // is left behind.
    m_rowKeys.clear();
    const int row = m_pairs->currentRow();
    m_merge->setEnabled(row >= 0 && row < static_cast<int>(m_found.size()));
    if (!m_merge->isEnabled())
        return;
    const Contact& first = m_contacts[m_found[static_cast<size_t>(row)].first];
    const Contact& second = m_contacts[m_found[static_cast<size_t>(row)].second];
    // Adds one table row and its key together, which keeps the row number valid as an index into
    // m_rowKeys. The first contact's value starts ticked, so merging without touching anything
    // picks no value of the second.
    auto addRow = [this](const QString& label, const QString& a, const QString& b, bool choosable, std::string key) {
        const int at = m_fields->rowCount();
        m_fields->insertRow(at);
        m_fields->setItem(at, kField, new QTableWidgetItem(label));
        m_fields->setItem(at, kFirst, ValueItem(a, choosable, true));
        m_fields->setItem(at, kSecond, ValueItem(b, choosable, false));
        m_rowKeys.push_back(std::move(key));
    };
    for (const ContactFieldRow& field : ContactFields()) {
        const std::string a = FieldText(first, field);
        const std::string b = FieldText(second, field);
        if (a.empty() && b.empty())
            continue;
        // There is a choice only where both sides have a value and the values differ. With "A" and
        // "B" both cells get a box; with "A" and nothing, or "A" twice, neither does.
        addRow(Q(field.label), Q(a), Q(b), !a.empty() && !b.empty() && a != b, std::string(field.key));
    }
    // This row and the next have an empty key, by which MergeShown knows they are for viewing
    // only.
    addRow(QStringLiteral("連名"), JointText(first), JointText(second), false, {});
    addRow(QStringLiteral("年ごとの記録"), Q(HistoryText(first.history)), Q(HistoryText(second.history)), false, {});
    m_fields->resizeRowsToContents();
}

void DuplicatesDialog::OnCellChanged(int row, int column)
{
    // The label column has no counterpart to switch.
    if (column != kFirst && column != kSecond)
        return;
    QTableWidgetItem* changed = m_fields->item(row, column);
    QTableWidgetItem* other = m_fields->item(row, column == kFirst ? kSecond : kFirst);
    if (!changed || !other || !(changed->flags() & Qt::ItemIsUserCheckable))
        return;
    // One of the two wins: ticking one unticks the other.
    const QSignalBlocker blocker(m_fields);
    // This works in both directions: unticking the left value ticks the right one, so one of the
    // two is always ticked. The blocker keeps this second change from calling the handler again.
    other->setCheckState(changed->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Sets the tick as a click would, with signals on, so OnCellChanged unticks the first contact's
// value. A key without a row changes nothing.
void DuplicatesDialog::TakeOther(const std::string& key)
{
    for (size_t row = 0; row < m_rowKeys.size(); ++row)
        if (m_rowKeys[row] == key)
            m_fields->item(static_cast<int>(row), kSecond)->setCheckState(Qt::Checked);
}

void DuplicatesDialog::MergeShown()
{
    const int row = m_pairs->currentRow();
    if (row < 0 || row >= static_cast<int>(m_found.size()))
        return;
    std::set<std::string> fromOther;
    // Looking at the second column is enough, because a choosable row has either it or the first
    // ticked. Rows without a choice are passed over and their fields are not named to the
    // callback.
    for (size_t at = 0; at < m_rowKeys.size(); ++at) {
        const QTableWidgetItem* second = m_fields->item(static_cast<int>(at), kSecond);
        if (!m_rowKeys[at].empty() && second && (second->flags() & Qt::ItemIsUserCheckable) &&
            second->checkState() == Qt::Checked)
            fromOther.insert(m_rowKeys[at]);
    }
    // The callback may lead to SetContacts, which replaces m_found and m_contacts; the copied pair
    // and the ids passed by value do not depend on them.
    const DuplicatePair pair = m_found[static_cast<size_t>(row)];
    m_mergeContacts(m_contacts[pair.first].id, m_contacts[pair.second].id, fromOther);
}
