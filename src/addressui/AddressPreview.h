#pragma once
// The address side drawn at screen size: the card, the boxes its type has printed and the sender's
// boxes the user measured (shown, not printed), and the layout of one contact. A sheet of two
// faces (the unfolded 往復はがき: 往信 and 返信) shows both, one above the other.

#include <QWidget>

#include "address/AddressLayout.h"
#include "output/AddressFace.h"

class QPainter;

class AddressPreview : public QWidget {
    Q_OBJECT
public:
    explicit AddressPreview(QWidget* parent = nullptr);

    void Show(AddressLayout layout, const AddressLayoutOptions& options, AddressFace face);
    const AddressLayout& Layout() const { return m_layout; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintFace(QPainter& painter, int sheetFace) const;

    AddressLayout m_layout;
    AddressLayoutOptions m_options;
    AddressFace m_face = AddressFace::IpaMincho;
};
