#pragma once
// Where the boxes for the sender's postal code lie on the user's cards, as the user measured them
// with a ruler: the left edge of each of the seven boxes, their common top, width and height, in
// millimetres from the card's top-left corner. Without boxes the sender's code is printed as a
// row of digits.

#include <QDialog>

#include <array>
#include <optional>

#include "address/AddressCardType.h"

class QDoubleSpinBox;
class QGroupBox;

class AddressSenderBoxesDialog : public QDialog {
    Q_OBJECT
public:
    AddressSenderBoxesDialog(const std::optional<PostalBoxes>& boxes, QWidget* parent = nullptr);

    // The boxes as the dialog shows them; nothing when the user prints the code as a row of digits.
    std::optional<PostalBoxes> Boxes() const;

    QGroupBox* useBoxes() const { return m_use; }
    QDoubleSpinBox* leftBox(size_t box) const { return m_lefts.at(box); }
    QDoubleSpinBox* topBox() const { return m_top; }
    QDoubleSpinBox* widthBox() const { return m_width; }
    QDoubleSpinBox* heightBox() const { return m_height; }

private:
    QGroupBox* m_use = nullptr;
    std::array<QDoubleSpinBox*, 7> m_lefts{};
    QDoubleSpinBox* m_top = nullptr;
    QDoubleSpinBox* m_width = nullptr;
    QDoubleSpinBox* m_height = nullptr;
};

// A row of boxes at the lower left, as many cards print them: a start for the user's measuring.
PostalBoxes SuggestedSenderBoxes();
