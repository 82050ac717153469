/*
 * The form turns a Contact into widgets with SetContact and builds a new one from them with
 * Edited; the form itself stores nothing in the book. Most fields come from the field table:
 * MakeEditor picks a widget for a row, and ShowText and TextOf carry its text in and out. Groups,
 * joint names, years and the lists editor are handled beside it. User edits are passed on as
 * Changed, while loading a contact blocks the signals of the field editors and tables. What the
 * form cannot show is carried along, so that it survives a load and a save.
 */
#include "addressui/ContactForm.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "address/CardYear.h"
#include "address/ContactLists.h"
#include "address/ContactText.h"
#include "addressui/ContactListsEditor.h"

namespace {

// The order of the choices in the box; the first one is also what ShowText falls back to for a
// text it does not find.
constexpr Honorific kHonorifics[] = {Honorific::Sama,   Honorific::Dono, Honorific::Onchu,
                                     Honorific::Sensei, Honorific::Kun,  Honorific::Chan,
                                     Honorific::Kakui,  Honorific::Yuki, Honorific::None};

QString Q(std::string_view text)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string S(const QString& text)
{
    return text.toStdString();
}

QString CellText(const QTableWidget* table, int row, int column)
{
    // A cell that was never given an item yields null, which reads as empty text here and as
    // unchecked in Checked.
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

bool Checked(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item && item->checkState() == Qt::Checked;
}

QTableWidgetItem* CheckItem(bool checked)
{
    auto* item = new QTableWidgetItem;
    // Without the editable flag the user can tick the cell but not type into it.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// The date a date field shows for "no date" (as blank), and the property keeping a date it
// cannot show.
const QDate kNoDate(1800, 1, 1);
constexpr const char* kKeptDate = "keptDate";

// Years table: the year, mourning, then the cards sent and the cards received, one column per kind.
constexpr int kKindCount = static_cast<int>(std::size(kCardKinds));
constexpr int kSentColumn = 2;
// With five kinds, sent takes columns 2 to 6 and received 7 to 11, which makes 12 columns in all.
constexpr int kReceivedColumn = kSentColumn + kKindCount;
constexpr int kYearColumns = kReceivedColumn + kKindCount;
// These follow the order of kCardKinds, because a column's heading and its record are matched by
// index alone. A kind added there without a name here would leave a null entry and a heading of
// just the prefix.
constexpr const char* kShortKindNames[kKindCount] = {"年賀状", "暑中", "寒中", "喪中", "じまい"};

QStringList YearHeaders()
{
    QStringList headers{QStringLiteral("年"), QStringLiteral("喪中")};
    // The outer loop runs over the prefixes, so all sent columns come before the received ones, as
    // kSentColumn and kReceivedColumn expect.
    for (const char* prefix : {"送:", "受:"})
        for (const char* kind : kShortKindNames)
            headers << QString::fromUtf8(prefix) + QString::fromUtf8(kind);
    return headers;
}

}  // namespace

ContactForm::ContactForm(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    for (const ContactFieldRow& field : ContactFields()) {
        QWidget* editor = MakeEditor(field);
        editor->setObjectName(Q(field.key));
        form->addRow(Q(field.label), editor);
        // The address of the table's row is kept, so the field table must stay in place as long as
        // the form lives.
        m_editors.push_back({&field, editor});
    }
    m_groups = AddLine(form, "グループ (、で区切る)", "groups");
    // Both keys must be in the field table as single-line fields: the pointers are used later
    // without a null check.
    m_postalCode = qobject_cast<QLineEdit*>(EditorOf("postalCode"));
    m_address1 = qobject_cast<QLineEdit*>(EditorOf("address1"));
    // textEdited comes only from the user's typing, not from setText, so loading a contact starts
    // no lookup.
    connect(m_postalCode, &QLineEdit::textEdited, this, &ContactForm::OnPostalCodeEdited);

    m_lists = new ContactListsEditor(this);
    layout->addWidget(m_lists);
    connect(m_lists, &ContactListsEditor::Changed, this, &ContactForm::Changed);
    connect(m_lists, &ContactListsEditor::CardAddressChosen, this, [this](int row) {
        // The whole form is read first, so edits not yet saved survive when the contact with its
        // newly chosen address is shown again. Joint rows without a name are dropped on the way,
        // as Edited skips them.
        Contact contact = Edited();
        ChooseCardAddress(contact, static_cast<size_t>(row));
        SetContact(contact);
        // SetContact blocks the signals of the editors it fills, so the change has to be announced
        // here.
        emit Changed();
    });

    layout->addWidget(new QLabel(QStringLiteral("連名"), this));
    m_joint = new QTableWidget(0, 5, this);
    m_joint->setObjectName(QStringLiteral("jointNames"));
    m_joint->setHorizontalHeaderLabels({"姓 (違う場合)", "名", "セイ", "メイ", "敬称"});
    m_joint->setMaximumHeight(110);
    layout->addWidget(m_joint);
    auto* jointButtons = new QHBoxLayout;
    auto* addJoint = new QPushButton(QStringLiteral("連名を追加"), this);
    auto* removeJoint = new QPushButton(QStringLiteral("連名を削除"), this);
    jointButtons->addWidget(addJoint);
    jointButtons->addWidget(removeJoint);
    jointButtons->addStretch();
    layout->addLayout(jointButtons);
    connect(addJoint, &QPushButton::clicked, this, [this] { AddJointRow({}); });
    connect(removeJoint, &QPushButton::clicked, this, [this] {
        if (m_joint->currentRow() >= 0)
            m_joint->removeRow(m_joint->currentRow());
        // Removing a row does not emit itemChanged, unlike editing a cell.
        emit Changed();
    });
    connect(m_joint, &QTableWidget::itemChanged, this, &ContactForm::Changed);

    layout->addWidget(new QLabel(QStringLiteral("年ごとの記録"), this));
    m_years = new QTableWidget(0, kYearColumns, this);
    m_years->setObjectName(QStringLiteral("years"));
    m_years->setHorizontalHeaderLabels(YearHeaders());
    m_years->horizontalHeaderItem(1)->setToolTip(QStringLiteral("この年に喪中: 翌年の年賀状は送りません"));
    m_years->setMaximumHeight(110);
    layout->addWidget(m_years);
    auto* addYear = new QPushButton(QStringLiteral("年を追加"), this);
    layout->addWidget(addYear, 0, Qt::AlignLeft);
    connect(addYear, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const int year = QInputDialog::getInt(this, QStringLiteral("年を追加"), QStringLiteral("年 (西暦)"),
                                              CurrentCardYear(), 1900, 2200, 1, &ok);
        if (ok)
            AddYearRow(year, {});
    });
    connect(m_years, &QTableWidget::itemChanged, this, &ContactForm::Changed);

    // The default way to choose among several towns: a list that allows no free text. Cancelling
    // gives nullopt, which leaves the address alone.
    m_chooser = [this](const std::vector<std::string>& towns) -> std::optional<std::string> {
        QStringList items;
        for (const std::string& town : towns)
            items << Q(town);
        bool ok = false;
        const QString chosen =
            QInputDialog::getItem(this, QStringLiteral("住所の選択"),
                                  QStringLiteral("この郵便番号の地域を選んでください"), items, 0, false, &ok);
        return ok ? std::optional<std::string>(S(chosen)) : std::nullopt;
    };
}

QWidget* ContactForm::MakeEditor(const ContactFieldRow& field)
{
    switch (field.widget) {
    // Leaves the switch for the plain line edit made at the end of the method.
    case FieldWidget::Line: break;
    case FieldWidget::Date: {
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* date = new QDateEdit(row);
        date->setObjectName(Q(field.key));
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // QDateEdit shows its special text only while the date equals the minimum, so the minimum
        // must be kNoDate itself. The special text is a space because an empty one would switch
        // the feature off and show 1800-01-01.
        date->setMinimumDate(kNoDate);
        date->setSpecialValueText(QStringLiteral(" "));
        date->setDate(kNoDate);
        auto* clear = new QToolButton(row);
        clear->setText(QStringLiteral("消去"));
        layout->addWidget(date, 1);
        layout->addWidget(clear);
        connect(date, &QDateEdit::dateChanged, this, &ContactForm::Changed);
        connect(clear, &QToolButton::clicked, date, [date] {
            // TextOf returns this property whenever the date is kNoDate. If a contact came with
            // "--05-12" and the user picked a full date and then cleared it, the old text would
            // come back without this line.
            date->setProperty(kKeptDate, QString());
            date->setSpecialValueText(QStringLiteral(" "));
            date->setDate(kNoDate);
        });
        return row;
    }
    case FieldWidget::Lines: {
        auto* edit = new QPlainTextEdit(this);
        edit->setMaximumHeight(60);
        connect(edit, &QPlainTextEdit::textChanged, this, &ContactForm::Changed);
        return edit;
    }
    case FieldWidget::Honorific: {
        auto* box = new QComboBox(this);
        // The item's data holds the stored form of the honorific and its text the shown one;
        // ShowText searches the data and TextOf returns it, so the labels can change freely.
        for (Honorific honorific : kHonorifics)
            box->addItem(honorific == Honorific::None ? QStringLiteral("(なし)") : Q(HonorificText(honorific)),
                         Q(HonorificCell(honorific)));
        connect(box, &QComboBox::currentIndexChanged, this, &ContactForm::Changed);
        return box;
    }
    }
    auto* edit = new QLineEdit(this);
    connect(edit, &QLineEdit::textEdited, this, &ContactForm::Changed);
    return edit;
}

void ContactForm::ShowText(const FieldEditor& editor, const QString& text)
{
    // For a date field this is only the row around the QDateEdit. Blocking a parent does not block
    // its children, so the date edit gets a blocker of its own below.
    const QSignalBlocker block(editor.widget);
    if (auto* date = editor.widget->findChild<QDateEdit*>()) {
        // A day the calendar cannot show (one without its year) is shown as written and kept
        // until the user picks another.
        const QSignalBlocker blockDate(date);
        // "1970-05-12" is valid and is set as the date. "--05-12" is not, so it goes into the
        // property and the special text while the date stands at kNoDate. An empty text is not
        // valid either and shows as the blank.
        const QDate day = QDate::fromString(text, Qt::ISODate);
        date->setProperty(kKeptDate, day.isValid() ? QString() : text);
        date->setSpecialValueText(day.isValid() || text.isEmpty() ? QStringLiteral(" ") : text);
        date->setDate(day.isValid() ? day : kNoDate);
        return;
    }
    // In the honorific box an unknown text makes findData return -1, which is raised to 0 and so
    // selects the first entry.
    if (auto* line = qobject_cast<QLineEdit*>(editor.widget))
        line->setText(text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(editor.widget))
        lines->setPlainText(text);
    else if (auto* box = qobject_cast<QComboBox*>(editor.widget))
        box->setCurrentIndex(std::max(0, box->findData(text)));
}

QString ContactForm::TextOf(const FieldEditor& editor)
{
    // At kNoDate the kept text is returned, empty if there is none, so a date the calendar cannot
    // show leaves the form exactly as it came in.
    if (const auto* date = editor.widget->findChild<QDateEdit*>())
        return date->date() == kNoDate ? date->property(kKeptDate).toString() : date->date().toString(Qt::ISODate);
    if (auto* line = qobject_cast<QLineEdit*>(editor.widget))
        return line->text();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(editor.widget))
        return lines->toPlainText();
    if (auto* box = qobject_cast<QComboBox*>(editor.widget))
        return box->currentData().toString();
    return {};
}

QWidget* ContactForm::EditorOf(std::string_view key) const
{
    // For a date field the result is the row holding the date edit, not the date edit itself.
    for (const FieldEditor& editor : m_editors)
        if (editor.field->key == key)
            return editor.widget;
    return nullptr;
}

QLineEdit* ContactForm::AddLine(QFormLayout* layout, const char* label, const char* name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    layout->addRow(QString::fromUtf8(label), edit);
    connect(edit, &QLineEdit::textEdited, this, &ContactForm::Changed);
    return edit;
}

void ContactForm::OnPostalCodeEdited()
{
    const std::string digits = PostalCodeDigits(S(m_postalCode->text()));
    // Runs at each keystroke, so until seven digits are there, or when no lookup was set, nothing
    // happens.
    if (digits.size() != 7 || !m_lookup)
        return;
    const bool free = m_address1->text().isEmpty() || m_address1->text() == m_filledTown;
    if (!free)
        return;
    const std::vector<std::string> towns = m_lookup(digits);
    // No town found leaves this empty and the address as it is, one town is taken without asking,
    // and only several bring up the chooser.
    std::optional<std::string> town;
    if (towns.size() == 1)
        town = towns.front();
    else if (towns.size() > 1)
        town = m_chooser(towns);
    if (!town)
        return;
    // Remembered so that a further correction of the postal code may replace this town with
    // another.
    m_filledTown = Q(*town);
    m_address1->setText(m_filledTown);
    // setText does not emit textEdited, so the line edit's own connection stays silent.
    emit Changed();
}

void ContactForm::AddJointRow(const JointName& joint)
{
    const int row = m_joint->rowCount();
    m_joint->insertRow(row);
    const std::string_view honorific = HonorificText(joint.honorific);
    // No honorific is written as a word, in the form Edited reads back, because a blank cell would
    // not tell it apart from one left unfilled.
    const QString cells[] = {Q(joint.familyName), Q(joint.givenName), Q(joint.familyReading), Q(joint.givenReading),
                             joint.honorific == Honorific::None ? Q(kNoHonorificWord) : Q(honorific)};
    for (int column = 0; column < 5; ++column)
        m_joint->setItem(row, column, new QTableWidgetItem(cells[column]));
}

void ContactForm::AddYearRow(int year, const YearRecord& record)
{
    const int row = m_years->rowCount();
    m_years->insertRow(row);
    // The year is an ordinary editable cell, so Edited has to check that it still holds a number.
    m_years->setItem(row, 0, new QTableWidgetItem(QString::number(year)));
    m_years->setItem(row, 1, CheckItem(record.mourning));
    // Index i ties a column to kCardKinds[i]; Edited reads the ticks back by the same rule, so the
    // two loops must change together.
    for (int i = 0; i < kKindCount; ++i) {
        m_years->setItem(row, kSentColumn + i, CheckItem(record.sent.Has(kCardKinds[i])));
        m_years->setItem(row, kReceivedColumn + i, CheckItem(record.received.Has(kCardKinds[i])));
    }
}

void ContactForm::SetContact(const Contact& c)
{
    // Filling the tables emits itemChanged for the cells, which would reach the window as Changed
    // although the user edited nothing.
    const QSignalBlocker blockJoint(m_joint);
    const QSignalBlocker blockYears(m_years);
    m_id = c.id;
    for (const FieldEditor& editor : m_editors)
        ShowText(editor, Q(FieldText(c, *editor.field)));
    QStringList groups;
    for (const std::string& group : c.groups)
        groups << Q(group);
    m_groups->setText(groups.join(QStringLiteral("、")));
    // Forgets the town filled in for the previous contact. Otherwise an address line that happens
    // to equal it would count as filled by a lookup and could be overwritten.
    m_filledTown.clear();
    m_joint->setRowCount(0);
    for (const JointName& joint : c.jointNames)
        AddJointRow(joint);
    m_lists->Show(c);
    // Held only to be handed back by Edited, since no widget shows them.
    m_keptProperties = c.keptProperties;
    m_years->setRowCount(0);
    for (const auto& [year, record] : c.history)
        AddYearRow(year, record);
}

Contact ContactForm::Edited() const
{
    // Starts from an empty contact, so whatever is not set below is lost on saving. A new member
    // of Contact needs a field row, or a line here and in SetContact.
    Contact c;
    c.id = m_id;
    for (const FieldEditor& editor : m_editors)
        SetFieldText(c, *editor.field, S(TextOf(editor)));
    // Names are trimmed, and blanks and repeats dropped: "友人、 友人、、会社" gives 友人 and 会社.
    for (const QString& group : m_groups->text().split(QStringLiteral("、"), Qt::SkipEmptyParts))
        if (!c.InGroup(S(group.trimmed())) && !group.trimmed().isEmpty())
            c.groups.push_back(S(group.trimmed()));
    for (int row = 0; row < m_joint->rowCount(); ++row) {
        // A row left without a name would print a lone honorific.
        if (CellText(m_joint, row, 0).trimmed().isEmpty() && CellText(m_joint, row, 1).trimmed().isEmpty())
            continue;
        JointName joint{S(CellText(m_joint, row, 0)), S(CellText(m_joint, row, 1)), S(CellText(m_joint, row, 2)),
                        S(CellText(m_joint, row, 3))};
        // The cell is free text, so a word that is no known honorific becomes Sama.
        joint.honorific = HonorificFromText(S(CellText(m_joint, row, 4).trimmed())).value_or(Honorific::Sama);
        c.jointNames.push_back(joint);
    }
    for (int row = 0; row < m_years->rowCount(); ++row) {
        bool ok = false;
        const int year = CellText(m_years, row, 0).toInt(&ok);
        // A row whose year cell is not a whole number is left out of the contact.
        if (!ok)
            continue;
        YearRecord record;
        record.mourning = Checked(m_years, row, 1);
        for (int i = 0; i < kKindCount; ++i) {
            record.sent.Set(kCardKinds[i], Checked(m_years, row, kSentColumn + i));
            record.received.Set(kCardKinds[i], Checked(m_years, row, kReceivedColumn + i));
        }
        // A year with nothing ticked is not stored, so its row is gone when the contact is next
        // shown. If two rows name the same year, the lower one with a tick replaces the other.
        if (!record.Empty())
            c.history[year] = record;
    }
    // The lists editor writes its own part into the contact, the counterpart of Show in
    // SetContact.
    m_lists->ApplyTo(c);
    c.keptProperties = m_keptProperties;
    return c;
}
