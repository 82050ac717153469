#pragma once
// The address book's table: every contact of the book held once, the rows the search and the
// filters keep, in the order of the chosen column (gojūon order of the reading by default). The
// marks column shows the filter's year: 送 (a card sent), 受 (a card received), 喪 (no 年賀状,
// in mourning).

#include <QAbstractTableModel>

#include <memory>
#include <string_view>
#include <vector>

#include "address/Contact.h"
#include "address/ContactFields.h"
#include "address/ContactSearch.h"

class AddressTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The name and the reading come first, then the joint names and the year's marks; then every
    // field with a column of its own in the field table, in its order (line 1 of the address
    // showing the whole address); the groups last.
    enum Column { NameColumn, ReadingColumn, JointColumn, MarksColumn };
    // The column of a field of the field table; -1 when it has none.
    static int FieldColumn(std::string_view key);

    explicit AddressTableModel(QObject* parent = nullptr);

    // Replaces the book (after a change in the store) and applies the filter again.
    void SetContacts(std::vector<Contact> contacts);
    void SetFilter(const ContactFilter& filter);
    const ContactFilter& Filter() const { return m_filter; }

    const Contact& ContactAt(int row) const;
    // The row showing the contact, or -1 when it is filtered out or gone.
    int RowOf(ContactId id) const;
    const std::vector<Contact>& Contacts() const { return m_contacts; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QString Text(const Contact& contact, int column) const;
    void Refilter();
    void SortRows();

    std::vector<Contact> m_contacts;
    std::unique_ptr<ContactSearch> m_search;
    ContactFilter m_filter;
    std::vector<size_t> m_rows;
    int m_sortColumn = ReadingColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::vector<std::string> m_sortKeys;  // per contact, for the reading and name columns
};
