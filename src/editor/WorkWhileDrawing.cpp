/*
 * Runs a function on a second thread while the calling thread wakes every 30 ms to process events,
 * then returns when a shared flag says it is finished. The flag, mutex and condition are declared
 * before the thread, so it is joined before they are destroyed.
 */
#include "editor/WorkWhileDrawing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// How often the window's events run while the work goes on.
constexpr std::chrono::milliseconds kEventInterval{30};

}  // namespace

void RunWhileDrawing(const std::function<void()>& work, const QString& label, QWidget* parent)
{
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    std::jthread worker([&] {
        work();
        // Setting the flag under the lock keeps the waiting thread from missing the change.
        const std::lock_guard<std::mutex> guard(lock);
        done = true;
        finished.notify_all();
    });
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProgressDialog> dialog;
    std::unique_lock<std::mutex> guard(lock);
    while (!finished.wait_for(guard, kEventInterval, [&] { return done; })) {
        // Released while events run, so the worker can report its end meanwhile.
        guard.unlock();
        if (!dialog && clock.elapsed() >= kWorkDialogAfterMs) {
            // A null button text leaves out Cancel, and a range of 0 to 0 gives the moving bar.
            dialog = std::make_unique<QProgressDialog>(label, QString(), 0, 0, parent);
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->setMinimumDuration(0);
            dialog->show();
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        guard.lock();
    }
}
