/*
 * Runs a dialog in a fixed order: DoModal sets up the controls, hands the dialog to the installed
 * service and turns its result into IDOK or IDCANCEL. The OK button goes through OnOK, so a
 * subclass's values are read before the dialog closes.
 */
#include "editor/OperationDialog.h"

#include <QBoxLayout>
#include <QPushButton>

#include "editor/OperationDialogService.h"

int OperationDialog::DoModal()
{
    InitDialog();
    return OperationDialogService::Instance().RunDialog(*this) == QDialog::Accepted ? IDOK : IDCANCEL;
}

void OperationDialog::InitDialog()
{
    // A second DoModal skips the setup and shows the controls as they were left.
    if (m_initialised)
        return;
    m_initialised = true;
    OnInitDialog();
}

void OperationDialog::OnOK()
{
    // Read before accept() ends the dialog, so the members are current when DoModal returns IDOK;
    // Cancel skips this.
    ReadControls();
    accept();
}

void OperationDialog::AddOkCancel(QBoxLayout* layout, const QString& okText, const QString& cancelText)
{
    auto* ok = new QPushButton(okText, this);
    auto* cancel = new QPushButton(cancelText, this);
    ok->setObjectName(QStringLiteral("button1"));
    cancel->setObjectName(QStringLiteral("button2"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &OperationDialog::OnOK);
    connect(cancel, &QPushButton::clicked, this, &OperationDialog::OnCancel);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
}
