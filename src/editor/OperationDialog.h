#pragma once
// The base of the picture-operation dialogs: set up in OnInitDialog, run by DoModal through the
// operation dialog service (so tests answer the real dialog), results read from the members after
// IDOK. OnOK reads the edit boxes back into their members as data exchange does.

#include <QDialog>

class QBoxLayout;
class QPushButton;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

class OperationDialog : public QDialog {
    Q_OBJECT
public:
    explicit OperationDialog(QWidget* parent = nullptr) : QDialog(parent) {}

    // Sets the controls up once, then runs the dialog; IDOK or IDCANCEL.
    int DoModal();
    // Puts the members on the controls; DoModal calls it once before the dialog shows.
    void InitDialog();

    // The dialog's buttons: OnOK takes the values and closes with IDOK.
    void OnOK();
    void OnCancel() { reject(); }

protected:
    virtual void OnInitDialog() {}
    // Data exchange from the controls into the members.
    virtual void ReadControls() {}
    // The OK and Cancel buttons (named "button1" and "button2") at the bottom right.
    void AddOkCancel(QBoxLayout* layout, const QString& okText, const QString& cancelText);

private:
    bool m_initialised = false;
};
