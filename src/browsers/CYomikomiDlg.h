#pragma once
// The modeless box the image browser shows while it reads its pictures: a caption, a line
// asking the user to wait and a progress bar. The user cannot close it; the browser does.

#include <QDialog>

class QProgressBar;

class CYomikomiDlg : public QDialog {
    Q_OBJECT
public:
    // parent: the browser view; the box is a window of its own, centred over the view's window.
    explicit CYomikomiDlg(QWidget* parent);

    void SetRange(int total);
    void SetPos(int position);
    int Pos() const;
    int Maximum() const;

    // Cleared when the user tries to cancel the box; the reading goes on regardless.
    int m_bContinue = 1;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QProgressBar* m_ctlProgress;
};
