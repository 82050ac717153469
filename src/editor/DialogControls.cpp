/*
 * Makes the dialogs' shared controls and wires them through callbacks. A scroll bar reports the
 * user's steps and releases through OnScrolled, and FollowTyping moves the bar from a number box.
 * Both listen to signals that only user action emits, so a control set by code does not call back
 * in a loop. Check boxes are turned into one choice in the same way, by MakeExclusive.
 */
#include "editor/DialogControls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int kLineStep = 1;
constexpr int kPageStep = 10;
constexpr int kScrollBarWidth = 160;
}  // namespace

QString ControlName(const char* kind, int id)
{
    return QString::fromLatin1(kind) + QString::number(id);
}

QScrollBar* MakeValueScrollBar(QWidget* parent, int id, int minimum, int maximum, int value)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(ControlName("scroll", id));
    bar->setRange(minimum, maximum);
    bar->setSingleStep(kLineStep);
    bar->setPageStep(kPageStep);
    bar->setTracking(false);
    bar->setValue(value);
    bar->setMinimumWidth(kScrollBarWidth);
    return bar;
}

void OnScrolled(QScrollBar* bar, QObject* context, std::function<void(int)> moved)
{
    // An arrow or page step has already moved (and clamped) the slider position when the action
    // is reported; a drag is taken only at its release.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, context, [bar, moved](int action) {
        if (action == QAbstractSlider::SliderMove || action == QAbstractSlider::SliderNoAction)
            return;
        // Read from sliderPosition because Qt reports the action before value() takes the new
        // position.
        moved(bar->sliderPosition());
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, context, [bar, moved] { moved(bar->sliderPosition()); });
}

QString FormatScrolled(int value)
{
    return QString::asprintf("%4d", value);
}

QLineEdit* MakeNumberEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(ControlName("edit", id));
    // The read-outs are written with leading spaces ("%4d"), so spaces stay allowed around the number.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" *-?[0-9]{0,4} *")), edit));
    edit->setAlignment(Qt::AlignLeft);
    edit->setMaximumWidth(64);
    return edit;
}

void FollowTyping(QLineEdit* edit, QScrollBar* bar, QObject* context, std::function<void(int)> typed)
{
    // textEdited is not emitted by setText, so read-outs written into the box do not come back as
    // typing.
    QObject::connect(edit, &QLineEdit::textEdited, context, [edit, bar, typed](const QString& text) {
        bool isNumber = false;
        const int value = text.trimmed().toInt(&isNumber);
        // A number on its way (a lone minus sign, the 1 of 15 where the range starts at 20) waits.
        if (!isNumber || value < bar->minimum() || value > bar->maximum())
            return;
        bar->setValue(value);
        typed(value);
    });
    QObject::connect(edit, &QLineEdit::editingFinished, context, [edit, bar, typed] {
        const int value = TypedValue(edit, bar);
        // With a range of 20 to 80, a typed 5 is rewritten as 20. Comparing trimmed text leaves a
        // padded "  50" as it stands.
        if (edit->text().trimmed() != QString::number(value))
            edit->setText(QString::number(value));
        bar->setValue(value);
        typed(value);
    });
}

int TypedValue(const QLineEdit* edit, const QScrollBar* bar)
{
    bool isNumber = false;
    const int value = edit->text().trimmed().toInt(&isNumber);
    // Text that is no number falls back to the bar's value, which is in range already.
    return isNumber ? std::clamp(value, bar->minimum(), bar->maximum()) : bar->value();
}

QCheckBox* MakeCheckBox(QWidget* parent, int id, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(ControlName("check", id));
    return box;
}

QWidget* WithPicture(QCheckBox* box, const QPixmap& picture)
{
    auto* row = new QWidget(box->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(row);
    // Drops the five letters of "check" from the box's name, so "check1002" gives "picture1002";
    // the box must be named as MakeCheckBox does it.
    label->setObjectName(QStringLiteral("picture") + box->objectName().mid(5));
    label->setPixmap(picture);
    layout->addWidget(box);
    layout->addWidget(label);
    layout->addStretch();
    return row;
}

void MakeExclusive(const std::vector<std::pair<QCheckBox*, int>>& boxes, QObject* context,
                   std::function<void(int)> chosen)
{
    for (const auto& [box, value] : boxes) {
        // clicked, unlike toggled, is not emitted by setChecked, so setting the group does not
        // start this again. A click on the box already checked unchecks it, and CheckExclusive
        // checks it again. The list is captured by value, so the caller's vector need not live on.
        QObject::connect(box, &QCheckBox::clicked, context, [boxes, chosen, value = value] {
            CheckExclusive(boxes, value);
            chosen(value);
        });
    }
}

void CheckExclusive(const std::vector<std::pair<QCheckBox*, int>>& boxes, int value)
{
    // If two boxes shared a value both would be checked, so the values in a group should differ.
    for (const auto& [box, boxValue] : boxes)
        box->setChecked(boxValue == value);
}
