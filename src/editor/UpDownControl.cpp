/*
 * Steps a number up and down within a range and keeps it in step with an optional edit box. Arrow
 * clicks and the up and down keys go through StepBy, which reads the box with GetPos and writes it
 * with SetPos. Text typed by the user thus reaches the stored position only when GetPos is next
 * called.
 */
#include "editor/UpDownControl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// A held arrow steps by 10 once it has been held this long.
constexpr qint64 kFastAfterMs = 2000;
constexpr int kFastStep = 10;
constexpr int kAutoRepeatDelayMs = 400;
constexpr int kAutoRepeatIntervalMs = 100;

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kAutoRepeatDelayMs);
    button->setAutoRepeatInterval(kAutoRepeatIntervalMs);
    // Clicking an arrow leaves the keyboard focus where it was, for instance in the edit box.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(16, 11);
    return button;
}
}  // namespace

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), m_up(MakeArrow(this, Qt::UpArrow)), m_down(MakeArrow(this, Qt::DownArrow))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::pressed, this, &UpDownControl::StartHold);
    connect(m_down, &QToolButton::pressed, this, &UpDownControl::StartHold);
    connect(m_up, &QToolButton::clicked, this, [this] { StepBy(HeldStep()); });
    connect(m_down, &QToolButton::clicked, this, [this] { StepBy(-HeldStep()); });
}

void UpDownControl::SetRange(int minimum, int maximum)
{
    m_min = std::min(minimum, maximum);
    m_max = std::max(minimum, maximum);
    // The box is not rewritten, so a number now out of range stays visible and GetPos reports it
    // as an error.
    m_pos = std::clamp(m_pos, m_min, m_max);
}

void UpDownControl::SetPos(int pos)
{
    m_pos = std::clamp(pos, m_min, m_max);
    WriteBuddy(m_pos);
}

void UpDownControl::SetPosShowing(int value)
{
    // With a range of 0 to 100, a value of 150 shows "150" while the position is 100; GetPos then
    // flags an error and returns 100.
    m_pos = std::clamp(value, m_min, m_max);
    WriteBuddy(value);
}

int UpDownControl::GetPos(bool* error) const
{
    bool ok = false;
    const int value = m_buddy ? m_buddy->text().trimmed().toInt(&ok) : m_pos;
    const bool bad = m_buddy && (!ok || value < m_min || value > m_max);
    if (error)
        *error = bad;
    // A const call still updates the position, which is why m_pos is mutable. Without a buddy
    // there is no error and the position is returned as it is.
    if (!bad)
        m_pos = value;
    return m_pos;
}

void UpDownControl::StepBy(int delta)
{
    SetPos(GetPos() + delta);
}

void UpDownControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        StepBy(1);
    else if (event->key() == Qt::Key_Down)
        StepBy(-1);
    else
        QWidget::keyPressEvent(event);
}

void UpDownControl::WriteBuddy(int value)
{
    if (m_buddy) {
        // Keeps the box's own change signals quiet during the write; BuddyWritten is the notice
        // owners get instead.
        const QSignalBlocker quiet(m_buddy);
        m_buddy->setText(QString::number(value));
    }
    emit BuddyWritten();
}

void UpDownControl::StartHold()
{
    m_held.start();
}

int UpDownControl::HeldStep() const
{
    return m_accelerated && m_held.isValid() && m_held.elapsed() >= kFastAfterMs ? kFastStep : 1;
}
