/*
 * Edits a contact's further phones, e-mails and addresses in two tables. Show fills the tables
 * from a contact and ApplyTo reads them back, so between the two calls the tables alone hold the
 * state. Phones and e-mails share one table and are told apart by the fixed text in its first
 * column. Typing in a cell and the add and remove buttons emit Changed, while rows filled in by
 * code stay silent.
 */
#include "addressui/ContactListsEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Both texts are data as well as display: ApplyTo compares column 0 with kPhoneKind and files
// every other row under e-mails.
const QString kPhoneKind = QStringLiteral("電話");
const QString kEmailKind = QStringLiteral("メール");
// The header labels, the parts array in AddAddressRow and the Cell calls in ApplyTo follow this
// same column order and must change together.
constexpr int kAddressColumns = 5;  // label, postal code, line 1, line 2, country

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A cell that was never filled has no item, and it reads as empty text just like a cell holding
// only spaces.
std::string Cell(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().trimmed().toStdString() : std::string();
}

QPushButton* AddButton(QHBoxLayout* row, QWidget* parent, const char* text, const char* name)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
}

void RemoveCurrentRow(QTableWidget* table)
{
    // currentRow is -1 while no cell is current.
    if (table->currentRow() >= 0)
        table->removeRow(table->currentRow());
}

}  // namespace

ContactListsEditor::ContactListsEditor(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("ほかの電話・メール"), this));
    m_values = new QTableWidget(0, 3, this);
    m_values->setObjectName(QStringLiteral("moreValues"));
    m_values->setHorizontalHeaderLabels({"項目", "種類", "番号・アドレス"});
    m_values->horizontalHeader()->setStretchLastSection(true);
    m_values->setMaximumHeight(100);
    layout->addWidget(m_values);
    auto* valueButtons = new QHBoxLayout;
    connect(AddButton(valueButtons, this, "電話を追加", "addPhone"), &QPushButton::clicked, this, [this] {
        // AddValueRow blocks the table's signals, so the button reports the change itself, once
        // for the row and not once per cell.
        AddValueRow(kPhoneKind, {});
        emit Changed();
    });
    connect(AddButton(valueButtons, this, "メールを追加", "addEmail"), &QPushButton::clicked, this, [this] {
        AddValueRow(kEmailKind, {});
        emit Changed();
    });
    connect(AddButton(valueButtons, this, "削除", "removeValue"), &QPushButton::clicked, this, [this] {
        RemoveCurrentRow(m_values);
        emit Changed();
    });
    valueButtons->addStretch();
    layout->addLayout(valueButtons);

    layout->addWidget(new QLabel(QStringLiteral("ほかの住所"), this));
    m_addresses = new QTableWidget(0, kAddressColumns, this);
    m_addresses->setObjectName(QStringLiteral("moreAddresses"));
    m_addresses->setHorizontalHeaderLabels({"種類", "郵便番号", "住所1", "住所2", "国"});
    m_addresses->horizontalHeader()->setStretchLastSection(true);
    m_addresses->setMaximumHeight(100);
    layout->addWidget(m_addresses);
    auto* addressButtons = new QHBoxLayout;
    connect(AddButton(addressButtons, this, "住所を追加", "addAddress"), &QPushButton::clicked, this, [this] {
        AddAddressRow({});
        emit Changed();
    });
    connect(AddButton(addressButtons, this, "削除", "removeAddress"), &QPushButton::clicked, this, [this] {
        RemoveCurrentRow(m_addresses);
        emit Changed();
    });
    connect(AddButton(addressButtons, this, "この住所に宛てる", "chooseCardAddress"), &QPushButton::clicked, this,
            [this] {
                if (m_addresses->currentRow() >= 0)
                    emit CardAddressChosen(m_addresses->currentRow());
            });
    addressButtons->addStretch();
    layout->addLayout(addressButtons);
    // Only edits in existing cells arrive here, because the Add functions insert their rows with
    // the table's signals blocked.
    connect(m_values, &QTableWidget::itemChanged, this, &ContactListsEditor::Changed);
    connect(m_addresses, &QTableWidget::itemChanged, this, &ContactListsEditor::Changed);
}

void ContactListsEditor::AddValueRow(const QString& kind, const LabeledValue& entry)
{
    // Each setItem would otherwise raise itemChanged and so Changed, and merely showing a contact
    // would count as an edit.
    const QSignalBlocker block(m_values);
    const int row = m_values->rowCount();
    m_values->insertRow(row);
    auto* kindItem = new QTableWidgetItem(kind);
    // The kind cannot be typed over, since another text there would turn a phone into an e-mail in
    // ApplyTo.
    kindItem->setFlags(kindItem->flags() & ~Qt::ItemIsEditable);
    m_values->setItem(row, 0, kindItem);
    m_values->setItem(row, 1, new QTableWidgetItem(Q(entry.label)));
    m_values->setItem(row, 2, new QTableWidgetItem(Q(entry.value)));
}

void ContactListsEditor::AddAddressRow(const PostalAddress& address)
{
    const QSignalBlocker block(m_addresses);
    const int row = m_addresses->rowCount();
    m_addresses->insertRow(row);
    const std::string* parts[] = {&address.label, &address.postalCode, &address.address1, &address.address2,
                                  &address.country};
    for (int column = 0; column < kAddressColumns; ++column)
        m_addresses->setItem(row, column, new QTableWidgetItem(Q(*parts[column])));
}

// Replaces all rows; setting the row count to 0 keeps the columns and headers. Phones are listed
// before e-mails, each in the contact's order.
void ContactListsEditor::Show(const Contact& contact)
{
    m_values->setRowCount(0);
    for (const LabeledValue& entry : contact.morePhones)
        AddValueRow(kPhoneKind, entry);
    for (const LabeledValue& entry : contact.moreEmails)
        AddValueRow(kEmailKind, entry);
    m_addresses->setRowCount(0);
    for (const PostalAddress& address : contact.moreAddresses)
        AddAddressRow(address);
}

// Replaces the three lists and leaves the contact's other fields alone. Rows are read from top to
// bottom, so each list keeps its order even when phones and e-mails are mixed: 電話 090, メール a@b, 電話
// (empty) gives one phone and one e-mail.
void ContactListsEditor::ApplyTo(Contact& contact) const
{
    contact.morePhones.clear();
    contact.moreEmails.clear();
    for (int row = 0; row < m_values->rowCount(); ++row) {
        LabeledValue entry{Cell(m_values, row, 1), Cell(m_values, row, 2)};
        // A label alone does not make an entry, so a row added and never filled disappears here.
        if (entry.value.empty())
            continue;
        const bool phone = m_values->item(row, 0) && m_values->item(row, 0)->text() == kPhoneKind;
        (phone ? contact.morePhones : contact.moreEmails).push_back(std::move(entry));
    }
    contact.moreAddresses.clear();
    for (int row = 0; row < m_addresses->rowCount(); ++row) {
        PostalAddress address{Cell(m_addresses, row, 0), Cell(m_addresses, row, 1), Cell(m_addresses, row, 2),
                              Cell(m_addresses, row, 3), Cell(m_addresses, row, 4)};
        // A kind or a country alone is no address: a row with only 国 filled in is dropped, while
        // one with only a postal code is kept.
        if (!address.postalCode.empty() || !address.address1.empty() || !address.address2.empty())
            contact.moreAddresses.push_back(std::move(address));
    }
}
