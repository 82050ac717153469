#pragma once
// Answers the tray drawing of a both-sides run when it comes up: first runs `before` (a test
// collects the picture sides' job there), then goes on to the address sides or stops.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace tray_answer {

inline void AnswerTrayGuide(bool goOn, int& shown, std::function<void()> before = {})
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, goOn, &shown, before] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() != QStringLiteral("trayGuide") || !widget->isVisible())
                continue;
            timer->stop();
            ++shown;
            if (before)
                before();
            if (goOn)
                static_cast<QDialog*>(widget)->accept();
            else
                static_cast<QDialog*>(widget)->reject();
            timer->deleteLater();
            return;
        }
    });
    timer->start(20);
}

}  // namespace tray_answer
