/*
 * Previews a read address file before it is imported, with a role box over each CSV column, the
 * treatment of duplicates and the number of contacts to expect. The dialog holds a reference to
 * the caller's content, which must outlive it. Each change of a role box runs UpdateCount, which
 * writes all roles into that content and counts the contacts on a copy, so the caller's roles
 * follow the boxes even before OK. A box and its role are linked only by the index into the list
 * from RoleChoices. Other kinds of file have no table and no role boxes.
 */
#include "addressui/ImportPreviewDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "address/ContactFields.h"

namespace {

constexpr int kPreviewRows = 20;
// Each joint name offers five fields, so these choices make 25 entries in every box.
constexpr int kJointChoices = 5;

struct RoleChoice {
    QString label;
    ColumnRole role;
};

// ApplyRoles builds this list anew and looks up the box's index in it, so each call must give the
// same entries in the same order. The first entry has to stay the one for not importing, because
// it is the fallback when a box has no match or no selection.
std::vector<RoleChoice> RoleChoices()
{
    using F = ContactField;
    std::vector<RoleChoice> choices = {
        {"(読み込まない)", {F::Ignore}}, {"氏名 (姓 名)", {F::FullName}}, {"フリガナ (セイ メイ)", {F::FullReading}}};
    // The role stores a pointer to the field row, so the rows ContactFields gives must outlive the
    // choices.
    for (const ContactFieldRow& field : ContactFields())
        choices.push_back(
            {QString::fromUtf8(field.label.data(), static_cast<qsizetype>(field.label.size())), {F::Field, 0, &field}});
    choices.insert(choices.end(), {{"連名 (まとめて)", {F::JointNames}},
                                   {"都道府県", {F::AddressRegion}},
                                   {"市区町村", {F::AddressCity}},
                                   {"町域・番地", {F::AddressStreet}},
                                   {"住所 (一続き)", {F::AddressFormatted}},
                                   {"グループ", {F::Groups}},
                                   {"履歴", {F::History}}});
    const std::pair<const char*, F> jointFields[] = {{"名", F::JointGivenName},
                                                     {"姓", F::JointFamilyName},
                                                     {"セイ", F::JointFamilyReading},
                                                     {"メイ", F::JointGivenReading},
                                                     {"敬称", F::JointHonorific}};
    // The label counts from 1 and the role from 0: 連名1 carries index 0 and 連名5 index 4.
    for (int i = 0; i < kJointChoices; ++i)
        for (const auto& [label, field] : jointFields)
            choices.push_back({QStringLiteral("連名%1 %2").arg(i + 1).arg(QString::fromUtf8(label)), {field, i}});
    return choices;
}

QString EncodingName(const AddressFileContent& content)
{
    // An encoding the file declares but that has no TextEncoding value is shown by its declared
    // name; 不明 remains for files with neither.
    if (!content.encoding && !content.declaredEncoding.empty())
        return QString::fromStdString(content.declaredEncoding);
    if (!content.encoding)
        return QStringLiteral("不明");
    switch (*content.encoding) {
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Cp932: return QStringLiteral("Shift-JIS (CP932)");
    case TextEncoding::EucJp: return QStringLiteral("EUC-JP");
    case TextEncoding::EucJis2004: return QStringLiteral("EUC-JIS-2004");
    case TextEncoding::Utf16Le: return QStringLiteral("UTF-16 (リトルエンディアン)");
    case TextEncoding::Utf16Be: return QStringLiteral("UTF-16 (ビッグエンディアン)");
    }
    return {};
}

QString KindName(AddressFileKind kind)
{
    switch (kind) {
    case AddressFileKind::Csv: return QStringLiteral("CSV");
    case AddressFileKind::Vcard: return QStringLiteral("vCard");
    case AddressFileKind::ContactXml: return QStringLiteral("ContactXML");
    }
    return {};
}

}  // namespace

ImportPreviewDialog::ImportPreviewDialog(const QString& fileName, AddressFileContent& content, QWidget* parent)
    : QDialog(parent), m_content(content)
{
    setWindowTitle(QStringLiteral("住所録の読み込み"));
    auto* layout = new QVBoxLayout(this);
    const bool csv = content.kind == AddressFileKind::Csv;
    auto* heading = new QLabel(
        QStringLiteral("%1 (%2、文字コード %3)").arg(fileName, KindName(content.kind), EncodingName(content)), this);
    heading->setObjectName(QStringLiteral("heading"));
    layout->addWidget(heading);

    if (csv) {
        const size_t columns = content.roles.size();
        // Row 0 holds the role boxes, so row n of the file stands in table row n + 1.
        m_preview = new QTableWidget(kPreviewRows + 1, static_cast<int>(columns), this);
        m_preview->setObjectName(QStringLiteral("preview"));
        const std::vector<RoleChoice> choices = RoleChoices();
        for (size_t column = 0; column < columns; ++column) {
            auto* box = new QComboBox(m_preview);
            for (const RoleChoice& choice : choices) {
                box->addItem(choice.label);
                // A role that matches no entry leaves the box at index 0, since a combo box
                // selects the first item added to it.
                if (choice.role == content.roles[column])
                    box->setCurrentIndex(box->count() - 1);
            }
            m_preview->setCellWidget(0, static_cast<int>(column), box);
            m_roleBoxes.push_back(box);
            // Connected only after the box has its starting index; earlier, the selection would
            // run UpdateCount before m_count exists.
            connect(box, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::UpdateCount);
        }
        for (int row = 0; row < kPreviewRows && static_cast<size_t>(row) < content.table.rows.size(); ++row) {
            const std::vector<std::string>& fields = content.table.rows[static_cast<size_t>(row)].fields;
            // Lines may be longer or shorter than the list of roles: surplus fields are not shown
            // and missing ones leave blank cells.
            for (size_t column = 0; column < fields.size() && column < columns; ++column)
                m_preview->setItem(row + 1, static_cast<int>(column),
                                   new QTableWidgetItem(QString::fromStdString(fields[column])));
        }
        m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
        layout->addWidget(m_preview);
    }

    auto* duplicates = new QGroupBox(QStringLiteral("同じ氏名と郵便番号の連絡先が住所録にあるとき"), this);
    auto* duplicatesLayout = new QVBoxLayout(duplicates);
    m_policy = new QButtonGroup(this);
    const std::pair<const char*, DuplicatePolicy> policies[] = {
        {"読み込まない", DuplicatePolicy::Skip},
        {"空いている項目と履歴を統合する", DuplicatePolicy::Merge},
        {"両方とも残す", DuplicatePolicy::KeepBoth}};
    for (const auto& [label, policy] : policies) {
        auto* button = new QRadioButton(QString::fromUtf8(label), duplicates);
        // The policy's number serves as the button's id, which Policy casts back and SetPolicy
        // looks up.
        m_policy->addButton(button, static_cast<int>(policy));
        duplicatesLayout->addWidget(button);
    }
    // With one button checked from the start in an exclusive group, checkedId does not return -1,
    // which is no policy.
    m_policy->button(static_cast<int>(DuplicatePolicy::Skip))->setChecked(true);
    layout->addWidget(duplicates);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("count"));
    layout->addWidget(m_count);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // The roles must be in the content before accept closes the dialog, as the caller goes on
        // with that content.
        ApplyRoles();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Comes last because it needs the finished role boxes and the count label.
    UpdateCount();
}

DuplicatePolicy ImportPreviewDialog::Policy() const
{
    return static_cast<DuplicatePolicy>(m_policy->checkedId());
}

void ImportPreviewDialog::SetPolicy(DuplicatePolicy policy)
{
    m_policy->button(static_cast<int>(policy))->setChecked(true);
}

// Gives null for a column out of range, and so for every column when the file is not CSV, as
// m_roleBoxes is then empty.
QComboBox* ImportPreviewDialog::RoleBox(int column) const
{
    return column >= 0 && static_cast<size_t>(column) < m_roleBoxes.size() ? m_roleBoxes[static_cast<size_t>(column)]
                                                                           : nullptr;
}

void ImportPreviewDialog::ApplyRoles()
{
    if (m_content.kind != AddressFileKind::Csv)
        return;
    const std::vector<RoleChoice> choices = RoleChoices();
    // A box without a selection reports -1, which max turns into entry 0, not importing the
    // column.
    for (size_t column = 0; column < m_roleBoxes.size(); ++column)
        m_content.roles[column] =
            choices.at(static_cast<size_t>(std::max(0, m_roleBoxes[column]->currentIndex()))).role;
}

int ImportPreviewDialog::ContactCount()
{
    ApplyRoles();
    // ContactsOf works on a copy, so the count changes nothing but the roles in the caller's
    // content. The whole content is copied on each change of a box.
    AddressFileContent copy = m_content;
    return static_cast<int>(ContactsOf(copy).size());
}

void ImportPreviewDialog::UpdateCount()
{
    m_count->setText(QStringLiteral("読み込む連絡先: %1 件").arg(ContactCount()));
}
