#pragma once
// The edit form of the address book: every field of the field table (an editor of its kind
// each, in the table's order), the groups, the joint names and the years. Plain Qt edits throughout, so Japanese input methods work in every field. A seven-digit
// postal code fills address line 1 up to the town (the user picks when the code names several).

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "address/Contact.h"
#include "address/ContactFields.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

class ContactForm : public QWidget {
    Q_OBJECT
public:
    using PostalLookup = std::function<std::vector<std::string>(const std::string& code)>;
    using TownChooser = std::function<std::optional<std::string>(const std::vector<std::string>& towns)>;

    explicit ContactForm(QWidget* parent = nullptr);

    void SetPostalLookup(PostalLookup lookup) { m_lookup = std::move(lookup); }
    // Replaces the list the user picks from (tests answer it themselves).
    void SetTownChooser(TownChooser chooser) { m_chooser = std::move(chooser); }

    void SetContact(const Contact& contact);
    // The contact as the form now shows it (id kept from SetContact).
    Contact Edited() const;

signals:
    void Changed();

private:
    struct FieldEditor {
        const ContactFieldRow* field;
        QWidget* widget;
    };

    QWidget* MakeEditor(const ContactFieldRow& field);
    static void ShowText(const FieldEditor& editor, const QString& text);
    static QString TextOf(const FieldEditor& editor);
    QWidget* EditorOf(std::string_view key) const;
    QLineEdit* AddLine(class QFormLayout* layout, const char* label, const char* name);
    void OnPostalCodeEdited();
    void AddJointRow(const JointName& joint);
    void AddYearRow(int year, const YearRecord& record);

    ContactId m_id = 0;
    std::vector<FieldEditor> m_editors;
    QLineEdit* m_postalCode = nullptr;
    QLineEdit* m_address1 = nullptr;
    QLineEdit* m_groups = nullptr;
    class ContactListsEditor* m_lists = nullptr;
    std::vector<std::string> m_keptProperties;  // not shown, kept as they came
    QTableWidget* m_joint = nullptr;
    QTableWidget* m_years = nullptr;
    QString m_filledTown;  // what the last lookup put in address line 1
    PostalLookup m_lookup;
    TownChooser m_chooser;
};
