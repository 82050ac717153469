/*
 * Shows a radio button for the New Year's date and one for today's, above a list of the ways to
 * write the checked one. A change of choice refills the list from InsertableDates, and ChosenText
 * then reads the current row.
 */
#include "browsers/DateInsertDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DateInsertDialog::DateInsertDialog(const CalendarDate& today, QWidget* parent) : QDialog(parent), m_today(today)
{
    setWindowTitle(QStringLiteral("日付の挿入"));
    m_newYear = new QRadioButton(QStringLiteral("元旦（%1年1月1日）").arg(NewYearCardYear(today)), this);
    m_todayChoice =
        new QRadioButton(QStringLiteral("今日（%1年%2月%3日）").arg(today.year).arg(today.month).arg(today.day), this);
    m_forms = new QListWidget(this);
    m_forms->setMinimumSize(320, 140);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_forms, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // One connection serves both buttons: they share a parent and exclude each other, so checking
    // either one toggles m_newYear.
    connect(m_newYear, &QRadioButton::toggled, this, &DateInsertDialog::FillForms);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_newYear);
    layout->addWidget(m_todayChoice);
    layout->addWidget(m_forms);
    layout->addWidget(buttons);
    m_newYear->setChecked(true);
    FillForms();
}

QRadioButton* DateInsertDialog::Choice(DateInsertion which) const
{
    return which == DateInsertion::NewYear ? m_newYear : m_todayChoice;
}

QString DateInsertDialog::ChosenText() const
{
    const QListWidgetItem* item = m_forms->currentItem();
    return item ? item->text() : QString();
}

void DateInsertDialog::FillForms()
{
    m_forms->clear();
    const DateInsertion which = m_newYear->isChecked() ? DateInsertion::NewYear : DateInsertion::Today;
    for (const std::string& form : InsertableDates(which, m_today))
        m_forms->addItem(QString::fromStdString(form));
    // InsertableDates gives at least two forms for any date, so there is a first row to select and
    // OK pressed at once yields a text.
    m_forms->setCurrentRow(0);
}
