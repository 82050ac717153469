#include "addressui/AddressTableModel.h"

#include <tuple>
#include <algorithm>

namespace {

QString Joined(const std::vector<std::string>& items)
{
    QStringList list;
    for (const std::string& item : items)
        list << QString::fromStdString(item);
    return list.join(QStringLiteral("、"));
}

}  // namespace

AddressTableModel::AddressTableModel(QObject* parent) : QAbstractTableModel(parent)
{
    m_search = std::make_unique<ContactSearch>(m_contacts);
}

void AddressTableModel::SetContacts(std::vector<Contact> contacts)
{
    beginResetModel();
    m_contacts = std::move(contacts);
    m_search->Reset();
    m_sortKeys.clear();
    m_sortKeys.reserve(m_contacts.size());
    for (const Contact& contact : m_contacts)
        m_sortKeys.push_back(contact.SortKey());
    Refilter();
    endResetModel();
}

void AddressTableModel::SetFilter(const ContactFilter& filter)
{
    beginResetModel();
    m_filter = filter;
    Refilter();
    endResetModel();
}

void AddressTableModel::Refilter()
{
    m_rows = m_search->Matches(m_filter);
    SortRows();
}

void AddressTableModel::SortRows()
{
    const bool byKey = m_sortColumn == NameColumn || m_sortColumn == ReadingColumn;
    auto less = [this, byKey](size_t a, size_t b) {
        if (byKey)
            return std::tie(m_sortKeys[a], m_contacts[a].id) < std::tie(m_sortKeys[b], m_contacts[b].id);
        const QString left = Text(m_contacts[a], m_sortColumn);
        const QString right = Text(m_contacts[b], m_sortColumn);
        return left == right ? m_contacts[a].id < m_contacts[b].id : left < right;
    };
    std::stable_sort(m_rows.begin(), m_rows.end(), less);
    if (m_sortOrder == Qt::DescendingOrder)
        std::reverse(m_rows.begin(), m_rows.end());
}

void AddressTableModel::sort(int column, Qt::SortOrder order)
{
    beginResetModel();
    m_sortColumn = column;
    m_sortOrder = order;
    SortRows();
    endResetModel();
}

const Contact& AddressTableModel::ContactAt(int row) const
{
    return m_contacts.at(m_rows.at(static_cast<size_t>(row)));
}

int AddressTableModel::RowOf(ContactId id) const
{
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (m_contacts[m_rows[row]].id == id)
            return static_cast<int>(row);
    return -1;
}

int AddressTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int AddressTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString AddressTableModel::Text(const Contact& c, int column) const
{
    switch (column) {
    case NameColumn: return QString::fromStdString(c.FullName().empty() ? c.company : c.FullName());
    case ReadingColumn: return QString::fromStdString(c.FullReading());
    case HonorificColumn: return QString::fromUtf8(HonorificText(c.honorific).data(), HonorificText(c.honorific).size());
    case PostalColumn:
        return c.postalCode.size() == 7
                   ? QString::fromStdString(c.postalCode.substr(0, 3) + "-" + c.postalCode.substr(3))
                   : QString::fromStdString(c.postalCode);
    case AddressColumn: return QString::fromStdString(c.address1 + (c.address2.empty() ? "" : " " + c.address2));
    case CompanyColumn: return QString::fromStdString(c.company);
    case GroupsColumn: return Joined(c.groups);
    default: return {};
    }
}

QVariant AddressTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    return Text(ContactAt(index.row()), index.column());
}

QVariant AddressTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const titles[] = {"氏名", "フリガナ", "敬称", "郵便番号", "住所", "会社", "グループ"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(titles[section]) : QVariant();
}
