#pragma once
// The day from which the coming New Year's cards are meant (1 November unless the user moved
// it): month and day boxes that keep the choice in the profile and make it the one in use.

#include <QWidget>

class ProfileFile;
class QSpinBox;

class CardYearCutOverEdit : public QWidget {
    Q_OBJECT
public:
    explicit CardYearCutOverEdit(QWidget* parent = nullptr);

    // Where a change is kept (the program read the day in use from it at start); without a profile
    // a change lasts for this run.
    void SetProfile(ProfileFile* profile);

    QSpinBox* monthBox() const { return m_month; }
    QSpinBox* dayBox() const { return m_day; }

signals:
    // The day changed, and with it perhaps the current card year.
    void CutOverChanged();

private:
    void ShowInUse();
    void TakeChoice();

    ProfileFile* m_profile = nullptr;
    QSpinBox* m_month = nullptr;
    QSpinBox* m_day = nullptr;
};
