/*
 * Two spin boxes edit the cut-over day, and a change in either one is checked as a month and day
 * pair. An accepted pair first becomes the one in use, then goes to the profile if one is set, and
 * is then announced. The value itself is held outside the widget, so the boxes only mirror it and
 * are filled again from it when a pair is refused.
 */
#include "addressui/CardYearCutOverEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "address/CardYear.h"
#include "platform/CardYearProfile.h"
#include "platform/MessageService.h"
#include "platform/ProfileFile.h"

CardYearCutOverEdit::CardYearCutOverEdit(QWidget* parent) : QWidget(parent)
{
    m_month = new QSpinBox(this);
    m_month->setObjectName(QStringLiteral("cutOverMonth"));
    m_month->setRange(9, 12);
    m_month->setSuffix(QStringLiteral("月"));
    m_day = new QSpinBox(this);
    m_day->setObjectName(QStringLiteral("cutOverDay"));
    m_day->setRange(1, 31);
    m_day->setSuffix(QStringLiteral("日"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_month);
    layout->addWidget(m_day);
    layout->addWidget(new QLabel(QStringLiteral("から翌年の年賀状"), this));
    layout->addStretch();
    ShowInUse();
    connect(m_month, &QSpinBox::valueChanged, this, &CardYearCutOverEdit::TakeChoice);
    connect(m_day, &QSpinBox::valueChanged, this, &CardYearCutOverEdit::TakeChoice);
}

void CardYearCutOverEdit::SetProfile(ProfileFile* profile)
{
    // Kept as a plain pointer that TakeChoice uses later, so the profile must outlive this widget
    // or be replaced by null.
    m_profile = profile;
    ShowInUse();
}

void CardYearCutOverEdit::ShowInUse()
{
    // Both boxes are silenced, since setting the month would otherwise run TakeChoice with the new
    // month and the old day and take that mixture as a choice.
    const QSignalBlocker month(m_month);
    const QSignalBlocker day(m_day);
    const CardYearCutOver inUse = CardYearCutOverInUse();
    m_month->setValue(inUse.month);
    m_day->setValue(inUse.day);
}

void CardYearCutOverEdit::TakeChoice()
{
    const CardYearCutOver chosen = ValidCardYearCutOver({m_month->value(), m_day->value()});
    // A day the month does not have (31 November) is not taken: the boxes show the day in use.
    if (chosen.month != m_month->value() || chosen.day != m_day->value()) {
        ShowInUse();
        return;
    }
    // In use before it is saved, so after a failed write the choice still holds for this run and
    // is still announced.
    UseCardYearCutOver(chosen);
    if (m_profile && !WriteCardYearCutOver(*m_profile, chosen))
        ShowMessage(QStringLiteral("年の切り替え日を設定ファイルに保存できませんでした: %1").arg(m_profile->Path()),
                    QStringLiteral("年の切り替え"), MsgIcon::Warning, MsgButtons::Ok, this);
    emit CutOverChanged();
}
