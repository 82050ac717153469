#pragma once
// The form's lists of a contact: the numbers and e-mail addresses after the first, and the
// postal addresses besides the card address, each with its label; one of these addresses can be
// made the one the cards go to.

#include <QWidget>

#include "address/Contact.h"

class QTableWidget;

class ContactListsEditor : public QWidget {
    Q_OBJECT
public:
    explicit ContactListsEditor(QWidget* parent = nullptr);

    void Show(const Contact& contact);
    // Puts the lists as the user edited them into contact (rows without a value left out).
    void ApplyTo(Contact& contact) const;

signals:
    void Changed();
    // The user asked for the other address in this row to go on the cards.
    void CardAddressChosen(int row);

private:
    void AddValueRow(const QString& kind, const LabeledValue& entry);
    void AddAddressRow(const PostalAddress& address);

    QTableWidget* m_values = nullptr;
    QTableWidget* m_addresses = nullptr;
};
