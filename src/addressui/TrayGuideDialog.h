#pragma once
// Between the picture sides and the address sides of a both-sides run: the drawing of the
// printer's tray telling how to put the printed stack back, the same in words, and the printer's
// feed setting, which the user may correct here (it is kept for that printer and the drawing
// follows it). 「宛名面を印刷」 goes on, 「中止」 stops before the address sides.

#include <QDialog>
#include <QString>

#include "output/PrinterFeed.h"

class QComboBox;
class QLabel;

class TrayGuideView : public QWidget {
    Q_OBJECT
public:
    explicit TrayGuideView(QWidget* parent = nullptr);
    void SetFeed(PrinterFeed feed);
    QSize sizeHint() const override { return {560, 315}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PrinterFeed m_feed;
};

class TrayGuideDialog : public QDialog {
    Q_OBJECT
public:
    // heading says what was printed and what comes next.
    TrayGuideDialog(const QString& printer, const QString& heading, QWidget* parent = nullptr);

    PrinterFeed Feed() const { return m_feed; }
    TrayGuideView* view() const { return m_view; }
    QComboBox* trayBox() const { return m_tray; }
    QComboBox* faceBox() const { return m_face; }
    QLabel* guideLabel() const { return m_lines; }

private:
    void OnFeedChosen();
    void Show();

    QString m_printer;
    PrinterFeed m_feed;
    TrayGuideView* m_view = nullptr;
    QComboBox* m_tray = nullptr;
    QComboBox* m_face = nullptr;
    QLabel* m_lines = nullptr;
};
