#pragma once
// 「受け取った年賀状を記録」: made for a stack of cards. The user types a few characters of the
// sender's name or reading, or the postal code; the matches show at once and Enter marks the
// first (or the one picked with the arrow keys) as received for the year and kind, then clears
// the line for the next card. A sender not in the book is handed on as a new contact prefilled
// with what was typed.

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

#include "address/Contact.h"
#include "address/ContactSearch.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;

class ReceivedCardsDialog : public QDialog {
    Q_OBJECT
public:
    // Marks the contact; the status line gets the returned text.
    using Mark = std::function<QString(ContactId id, int year, CardKind kind)>;
    // Opens a new contact for a sender not in the book.
    using Create = std::function<void(const Contact& prefilled)>;

    ReceivedCardsDialog(Mark mark, Create create, QWidget* parent = nullptr);
    ~ReceivedCardsDialog() override;

    // The book as it is now (after every change).
    void SetContacts(std::vector<Contact> contacts);

    QLineEdit* entry() const { return m_entry; }
    QListWidget* matchList() const { return m_matches; }
    QComboBox* kindBox() const { return m_kind; }
    QSpinBox* yearBox() const { return m_year; }
    QLabel* statusLabel() const { return m_status; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMatches();
    void Record();

    Mark m_mark;
    Create m_create;
    std::vector<Contact> m_contacts;
    std::unique_ptr<ContactSearch> m_search;
    std::vector<size_t> m_found;
    QLineEdit* m_entry = nullptr;
    QListWidget* m_matches = nullptr;
    QComboBox* m_kind = nullptr;
    QSpinBox* m_year = nullptr;
    QLabel* m_status = nullptr;
};

// What was typed for a sender not in the book as a new contact: seven digits as the postal code,
// kana as the reading, anything else as the name.
Contact ContactFromTyped(const QString& typed);
