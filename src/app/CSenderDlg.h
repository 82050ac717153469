#pragma once
// The sender data dialog: postal code, address and its building line, name, six family names,
// telephone, and the name and address in Latin letters for cards abroad. OK stores the texts (cut
// to their byte limits in Shift-JIS) and marks the data registered.

#include "model/SenderData.h"

#include <QDialog>

#include <array>

class QLineEdit;

class CSenderDlg : public QDialog {
    Q_OBJECT
public:
    struct Field {
        int controlId;
        const char* label;  // UTF-8
        size_t maxBytes;  // the longest text taken
        bool latin = false;  // Latin letters only (full-width ones are taken as half-width)
    };
    // In the order of the sender items: postal code, address, name, family names 1 to 6, telephone,
    // the second address line (the building) the address side prints, and the Latin name and
    // address of the return address on a card abroad.
    static const std::array<Field, 13> kFields;

    // Edits sender in place when the dialog ends with OK.
    explicit CSenderDlg(SenderData& sender, QWidget* parent = nullptr);

    QLineEdit* Edit(int controlId) const;

    void accept() override;

private:
    SenderData& m_sender;
    std::array<QLineEdit*, 13> m_edits{};
};
