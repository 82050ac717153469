#pragma once
// The progress the user sees while an opened card decodes its photos: a dialog with the count
// (「写真を読み込んでいます（3 / 20 枚）」) once the decoding has taken a while, and the window's
// drawing and timers kept running in between. The user's input waits until the card is open, so
// nothing can close the window under the card being built.

#include <QPointer>
#include <QProgressDialog>

#include <cstddef>

class QWidget;

class PhotoReadProgress {
public:
    // How long the decoding may take before the dialog shows.
    static constexpr int kShowAfterMs = 400;

    explicit PhotoReadProgress(QWidget* parent);
    ~PhotoReadProgress();
    PhotoReadProgress(const PhotoReadProgress&) = delete;
    PhotoReadProgress& operator=(const PhotoReadProgress&) = delete;

    // done of total photos decoded; called often, on the window's thread.
    void Step(size_t done, size_t total);
    // The dialog, once made (it is made for more than no photo).
    QProgressDialog* Dialog() const { return m_dialog; }

private:
    QWidget* m_parent;
    QPointer<QProgressDialog> m_dialog;
};
