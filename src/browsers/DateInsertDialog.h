#pragma once
// 「日付の挿入」: the New Year's date of the coming cards or today's date, in the form the user
// picks; the card window places the chosen text as a new text.

#include <QDialog>
#include <QString>

#include "browsers/DatePhrases.h"

class QListWidget;
class QRadioButton;

class DateInsertDialog : public QDialog {
    Q_OBJECT
public:
    explicit DateInsertDialog(const CalendarDate& today, QWidget* parent = nullptr);

    QRadioButton* Choice(DateInsertion which) const;
    QListWidget* Forms() const { return m_forms; }
    // The text of the chosen form (UTF-8); empty when none is chosen.
    QString ChosenText() const;

private:
    void FillForms();

    CalendarDate m_today;
    QRadioButton* m_newYear;
    QRadioButton* m_todayChoice;
    QListWidget* m_forms;
};
