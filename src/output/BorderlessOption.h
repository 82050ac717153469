#pragma once
// 「フチなし印刷」 as the print dialogs offer it: in the print dialog a tab 「はがき」 with the
// check box, in the print preview a button of its tool bar. Either is ticked when フチなし印刷 is
// kept for the printer and can be used only when the printer offers a borderless はがき; else it
// says why.

#include <QWidget>

class QAction;
class QCheckBox;
class QPrinter;
class QPrintPreviewDialog;

inline constexpr const char* kBorderlessLabel = "フチなし印刷";
inline constexpr const char* kNoBorderlessHint = "このプリンタはフチなしのはがきに対応していません。";

class BorderlessOptionTab : public QWidget {
public:
    BorderlessOptionTab(const QString& printer, QWidget* parent = nullptr);

    bool Chosen() const;
    QCheckBox* checkBox() const { return m_check; }

private:
    QCheckBox* m_check = nullptr;
};

// The button in the preview's tool bar; a toggle sets the printer to the borderless はがき or
// back to はがき and draws the preview again.
QAction* AddBorderlessButton(QPrintPreviewDialog& preview, QPrinter& printer);
