/*
 * Lays out the fixed-size About box: the icon beside two lines of text, with an OK button below
 * that closes it.
 */
#include "app/CAboutDlg.h"

#include "app/ProgramIcon.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(hagiro)"));
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    auto* product = new QLabel(QStringLiteral("hagiro 絵はがき作成 Version 2.9"), this);
    product->setObjectName(QStringLiteral("productLine"));
    auto* second =
        new QLabel(QStringLiteral("年賀状・暑中見舞いの絵はがきを作り、印刷し、メール用の画像にします"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // Spans both text rows and is held at the top, so it lines up with the product line.
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(product, 0, 1);
    layout->addWidget(second, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    // Comes after the layout is filled, because the size hint is worked out from its contents.
    setFixedSize(sizeHint());
}
