#pragma once
// The image browser's pictures as a row of thumbnails to pick one from (the picture page of
// 「背景…」): the open browser's, with its cell pictures, or those of the folder it shows, whose
// thumbnails are read here on worker threads while the dialog stays live. A click picks.

#include <QListWidget>
#include <QThreadPool>

#include <string>

class BrowserPicturePicker : public QListWidget {
    Q_OBJECT
public:
    explicit BrowserPicturePicker(QWidget* parent = nullptr);
    ~BrowserPicturePicker() override;

    // Marks the listed picture at path (file-system bytes) as the chosen one, or none.
    void ShowChosen(const std::string& path);
    // The path of the listed picture at row.
    std::string PathAt(int row) const;
    // Done once every thumbnail this list reads itself has arrived.
    bool ReadingThumbnails() const { return m_reading > 0; }

signals:
    void PicturePicked(const std::string& path);

private:
    void ReadThumbnail(int row, const std::string& path);
    void ThumbnailRead(int row, const QImage& thumbnail);

    QThreadPool m_readers;
    int m_reading = 0;
};
