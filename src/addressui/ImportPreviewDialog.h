#pragma once
// Before an import writes anything: the file's first rows, what each column is taken for (the
// user assigns columns the header table does not know, or changes a guess), and what to do with
// contacts already in the book, chosen once for the whole import.

#include <QDialog>

#include <vector>

#include "address/AddressFile.h"
#include "address/AddressStore.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QTableWidget;

class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ImportPreviewDialog(const QString& fileName, AddressFileContent& content, QWidget* parent = nullptr);

    DuplicatePolicy Policy() const;
    void SetPolicy(DuplicatePolicy policy);
    // The column's role choice (CSV only); tests and the user change it here.
    QComboBox* RoleBox(int column) const;
    // Writes the chosen roles back into the content (on OK).
    void ApplyRoles();
    // How many contacts the file gives with the current choices.
    int ContactCount();

private:
    void UpdateCount();

    AddressFileContent& m_content;
    std::vector<QComboBox*> m_roleBoxes;
    QTableWidget* m_preview = nullptr;
    QButtonGroup* m_policy = nullptr;
    QLabel* m_count = nullptr;
};
