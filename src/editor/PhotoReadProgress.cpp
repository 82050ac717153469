/*
 * Shows how many photos are decoded. The first Step with a non-zero total builds the dialog, and
 * each later one updates its text and value, then lets pending events run without user input.
 */
#include "editor/PhotoReadProgress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

PhotoReadProgress::PhotoReadProgress(QWidget* parent) : m_parent(parent)
{}

PhotoReadProgress::~PhotoReadProgress()
{
    // The parent may have deleted the dialog already; the QPointer is then null and the delete
    // does nothing.
    delete m_dialog.data();
}

void PhotoReadProgress::Step(size_t done, size_t total)
{
    if (total == 0)
        return;
    if (!m_dialog) {
        m_dialog = new QProgressDialog(m_parent);
        m_dialog->setWindowTitle(QStringLiteral("絵はがきを開いています"));
        m_dialog->setCancelButton(nullptr);
        m_dialog->setWindowModality(Qt::ApplicationModal);
        // Without these two, reaching the maximum would reset and hide the dialog by itself.
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setMinimumDuration(kShowAfterMs);
        m_dialog->setRange(0, static_cast<int>(total));
        m_dialog->setValue(0);
    }
    m_dialog->setLabelText(QStringLiteral("写真を読み込んでいます（%1 / %2 枚）").arg(done).arg(total));
    m_dialog->setValue(static_cast<int>(done));
    // The dialog processes events only when its value moves; one photo may take longer.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
