/*
 * Presents a list of contacts as a filtered and sorted table. m_rows holds indexes into
 * m_contacts: the search picks them, SortRows orders them, and data reaches a contact through
 * them. m_sortKeys runs parallel to m_contacts, so the two must be replaced together. Each change
 * of book, filter or order is a full model reset, after which old row numbers mean nothing and
 * RowOf finds a contact again by its id.
 */
#include "addressui/AddressTableModel.h"

#include <algorithm>
#include <tuple>

#include "address/CardYearRules.h"

namespace {

QString Joined(const std::vector<std::string>& items)
{
    QStringList list;
    for (const std::string& item : items)
        list << QString::fromStdString(item);
    return list.join(QStringLiteral("、"));
}

// The fields with a column of their own, in the table's order.
const std::vector<const ContactFieldRow*>& ViewFields()
{
    // Built once, on first use. The pointers lead into the table ContactFields() gives, so that
    // table has to last as long as they are used.
    static const std::vector<const ContactFieldRow*> fields = [] {
        std::vector<const ContactFieldRow*> list;
        for (const ContactFieldRow& field : ContactFields())
            if (!field.viewTitle.empty())
                list.push_back(&field);
        return list;
    }();
    return fields;
}

// MarksColumn is 3, so the fields start at column 4. With 10 fields they fill 4 to 13, the groups
// take 14, and columnCount gives 15.
constexpr int kFirstFieldColumn = AddressTableModel::MarksColumn + 1;

int GroupsColumn()
{
    return kFirstFieldColumn + static_cast<int>(ViewFields().size());
}

QString Q(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FieldCell(const Contact& c, const ContactFieldRow& field)
{
    const std::string text =
        field.value == FieldValue::Honorific ? std::string(HonorificText(c.honorific)) : FieldText(c, field);
    // A code of exactly 7 bytes gets its hyphen, 1234567 becoming 123-4567. Any other length is
    // shown as it is stored.
    if (field.value == FieldValue::PostalCode && text.size() == 7)
        return Q(text.substr(0, 3) + "-" + text.substr(3));
    if (field.key == "address1" && !c.address2.empty())
        return Q(text + " " + c.address2);
    return Q(text);
}

QString JointNames(const Contact& contact)
{
    QStringList names;
    for (const JointName& joint : contact.jointNames) {
        // Without a family name the given name stands alone, with no space before it.
        const std::string name = joint.familyName.empty() ? joint.givenName : joint.familyName + " " + joint.givenName;
        names << QString::fromStdString(name);
    }
    return names.join(QStringLiteral("、"));
}

QString YearMarks(const Contact& contact, int year)
{
    const YearRecord record = contact.Year(year);
    QString marks;
    if (record.sent.Any())
        marks += QStringLiteral("送");
    if (record.received.Any())
        marks += QStringLiteral("受");
    if (InMourningFor(contact, year))
        marks += QStringLiteral("喪");
    return marks;
}

}  // namespace

// The field's place in ViewFields is added to the first field column: the third one, at i = 2, is
// column 6.
int AddressTableModel::FieldColumn(std::string_view key)
{
    const auto& fields = ViewFields();
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i]->key == key)
            return kFirstFieldColumn + static_cast<int>(i);
    return -1;
}

AddressTableModel::AddressTableModel(QObject* parent) : QAbstractTableModel(parent)
{
    // The search is given m_contacts only here, and later calls pass it no contacts. The book must
    // therefore be replaced inside this same vector, followed by Reset.
    m_search = std::make_unique<ContactSearch>(m_contacts);
}

// The order counts: the new contacts first, then the search's Reset and the sort keys, and
// Refilter last, because it searches the new book and sorts by the new keys.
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

// The filter's year also decides the marks column, so cells can change even when the same rows
// remain.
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

// The name and reading columns both sort by the contact's sort key; the others compare the text
// shown, so "10" comes before "9". Equal entries go by id, which gives a fixed order. Descending
// order reverses the whole list, so there equal entries run from the highest id down.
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

// Only the order changes; the rows the filter kept stay the same.
void AddressTableModel::sort(int column, Qt::SortOrder order)
{
    beginResetModel();
    m_sortColumn = column;
    m_sortOrder = order;
    SortRows();
    endResetModel();
}

// A row out of range throws, a negative one included, since it turns into a huge unsigned number.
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
    // A table has no rows below a cell, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int AddressTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : GroupsColumn() + 1;
}

QString AddressTableModel::Text(const Contact& c, int column) const
{
    // A contact without a personal name shows its company.
    if (column == NameColumn)
        return Q(c.FullName().empty() ? c.company : c.FullName());
    if (column == ReadingColumn)
        return Q(c.FullReading());
    if (column == JointColumn)
        return JointNames(c);
    if (column == MarksColumn)
        return YearMarks(c, m_filter.year);
    if (column == GroupsColumn())
        return Joined(c.groups);
    const size_t field = static_cast<size_t>(column - kFirstFieldColumn);
    // A negative difference wraps to a huge number, so the column is also compared with the first
    // field column. A column that matches nothing gives an empty text.
    return column >= kFirstFieldColumn && field < ViewFields().size() ? FieldCell(c, *ViewFields()[field]) : QString();
}

QVariant AddressTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    return Text(ContactAt(index.row()), index.column());
}

// The cases must follow the same columns as Text, or a title would stand over the wrong cells. Row
// headers and other roles go to the base class, which numbers the rows.
QVariant AddressTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == NameColumn)
        return QStringLiteral("氏名");
    if (section == ReadingColumn)
        return QStringLiteral("フリガナ");
    if (section == JointColumn)
        return QStringLiteral("連名");
    if (section == MarksColumn)
        return QStringLiteral("送受喪");
    if (section == GroupsColumn())
        return QStringLiteral("グループ");
    const size_t field = static_cast<size_t>(section - kFirstFieldColumn);
    if (section >= kFirstFieldColumn && field < ViewFields().size())
        return Q(ViewFields()[field]->viewTitle);
    return {};
}
