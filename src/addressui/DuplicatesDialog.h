#pragma once
// 「重複の候補」: the pairs of contacts that may be one person, the two side by side field by
// field, and 「まとめる」, where the user picks which value wins where they differ. Both
// histories and every joint name are kept; the window makes the merge one undo step.

#include <QDialog>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "address/Contact.h"
#include "address/DuplicateCandidates.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class DuplicatesDialog : public QDialog {
    Q_OBJECT
public:
    // Merges the second contact into the first, the fields named taking the second's value.
    using Merge = std::function<void(ContactId kept, ContactId other, const std::set<std::string>& fromOther)>;

    explicit DuplicatesDialog(Merge merge, QWidget* parent = nullptr);

    // The book as it is now; the pairs are found again.
    void SetContacts(std::vector<Contact> contacts);

    QListWidget* pairList() const { return m_pairs; }
    QTableWidget* sideBySide() const { return m_fields; }
    QPushButton* mergeButton() const { return m_merge; }
    // Picks the second contact's value of the field (by its key) in the side-by-side view.
    void TakeOther(const std::string& key);

private:
    void ShowPair();
    void OnCellChanged(int row, int column);
    void MergeShown();

    Merge m_mergeContacts;
    std::vector<Contact> m_contacts;
    std::vector<DuplicatePair> m_found;
    std::vector<std::string> m_rowKeys;  // the field of each row of the side-by-side view
    QListWidget* m_pairs = nullptr;
    QTableWidget* m_fields = nullptr;
    QPushButton* m_merge = nullptr;
    QLabel* m_count = nullptr;
};
