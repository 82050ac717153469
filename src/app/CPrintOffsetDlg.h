#pragma once
// "印刷位置の調整": the chosen printer's name, its horizontal and vertical offsets in 0.1 mm steps
// within ±10 mm, the choice to centre the card on はがき paper, how the printer takes its cards
// (給紙: 上から / 下から, 表を上 / 表を下, which the test sheet helps to find out), and a button that
// prints the test sheet on that printer. OK stores the values in the profile for that printer.

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class PrinterOffsets;

class CPrintOffsetDlg : public QDialog {
    Q_OBJECT
public:
    // printSheet prints the test sheet on that printer, without offsets.
    CPrintOffsetDlg(const QString& printerName, PrinterOffsets& offsets, std::function<void()> printSheet,
                    QWidget* parent = nullptr);

    QDoubleSpinBox* HorizontalBox() const { return m_dx; }
    QDoubleSpinBox* VerticalBox() const { return m_dy; }
    QCheckBox* CentreBox() const { return m_centre; }
    QComboBox* TrayBox() const { return m_tray; }
    QComboBox* FaceBox() const { return m_face; }

    void accept() override;
    void OnPrintSheet() { m_printSheet(); }

private:
    QString m_printerName;
    std::function<void()> m_printSheet;
    PrinterOffsets& m_offsets;
    QDoubleSpinBox* m_dx = nullptr;
    QDoubleSpinBox* m_dy = nullptr;
    QCheckBox* m_centre = nullptr;
    QComboBox* m_tray = nullptr;
    QComboBox* m_face = nullptr;
};
