#pragma once
// The text edit dialog: one multi-line edit box whose text travels through the clipboard. The
// caller puts the old text on the clipboard and asks the dialog to paste it; "編集終了" copies the
// whole text back to the clipboard, where the caller reads it. An empty box copies nothing, so the
// clipboard keeps what it held.

#include <QDialog>

class QPlainTextEdit;

class CTextHenshuDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTextHenshuDlg(int bPaste, QWidget* parent = nullptr);

    QPlainTextEdit* Edit() const { return m_edit; }
    // "編集終了": the text to the clipboard, then close with Accepted.
    void OnOK();

private:
    QPlainTextEdit* m_edit;
    int m_bPaste;
};
