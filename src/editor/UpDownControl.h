#pragma once
// An up-down control with a buddy edit box, as the dialogs and the font-style bar use it: the
// position lives in the buddy's text (decimal), the arrows step it within the range without
// wrapping, and a held arrow speeds up (steps of 1, then of 10 after two seconds when
// accelerating). Every write to the buddy is reported through BuddyWritten, whether or not the
// text changed, so owners see one change notification per write as an edit control gives.

#include <QElapsedTimer>
#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy) { m_buddy = buddy; }
    QLineEdit* Buddy() const { return m_buddy; }
    void SetRange(int minimum, int maximum);
    int Minimum() const { return m_min; }
    int Maximum() const { return m_max; }
    void SetAccelerated(bool accelerated) { m_accelerated = accelerated; }

    // Clamps to the range and writes the buddy.
    void SetPos(int pos);
    // Keeps the clamped position but lets the buddy show value itself, so a value the range
    // cannot take is shown as it stands and read back as an error.
    void SetPosShowing(int value);
    // The buddy's number, which becomes the position; error is set (and the last position
    // returned) when the buddy holds no decimal number within the range.
    int GetPos(bool* error = nullptr) const;
    // One arrow press: from the buddy's number (or the last position), clamped.
    void StepBy(int delta);

signals:
    void BuddyWritten();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void WriteBuddy(int value);
    void StartHold();
    int HeldStep() const;

    QLineEdit* m_buddy = nullptr;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_min = 0;
    int m_max = 100;
    mutable int m_pos = 0;
    bool m_accelerated = false;
    QElapsedTimer m_held;
};
