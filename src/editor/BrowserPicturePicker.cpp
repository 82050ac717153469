/*
 * Fills an icon list with the image browser's pictures and reports the path of the one clicked.
 * Pictures that come without a thumbnail are decoded on a small thread pool, and each result is
 * queued back to the list's own thread, where the icon is set. The path travels as raw bytes in
 * the item's data, apart from the name shown.
 */
#include "editor/BrowserPicturePicker.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/BrowserPictures.h"

namespace {

constexpr int kThumbnailSide = 64;
constexpr int kCellSide = 92;
constexpr int kPathRole = Qt::UserRole;

QString ShownName(const std::string& path)
{
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
}

QIcon IconOf(const QImage& thumbnail)
{
    if (thumbnail.isNull())
        return {};
    // Small thumbnails are enlarged as well, so the longer side always comes to 64.
    return QIcon(QPixmap::fromImage(
        thumbnail.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// A small picture of the file, decoded at a reduced size where the format allows; null when Qt
// cannot read it (the name is shown alone).
QImage ReadSmall(const std::string& path)
{
    QImageReader reader(QFile::decodeName(QByteArray::fromStdString(path)));
    reader.setAutoTransform(true);
    // The size is read from the header before decoding: 4000 x 3000 is asked for as 64 x 48. If it
    // is unknown, the picture is read whole and IconOf shrinks it.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kThumbnailSide || size.height() > kThumbnailSide))
        reader.setScaledSize(size.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio));
    return reader.read();
}

}  // namespace

BrowserPicturePicker::BrowserPicturePicker(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    setGridSize(QSize(kCellSide, kCellSide));
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    m_readers.setMaxThreadCount(2);
    for (BrowserPicture& picture : ImageBrowserPictures()) {
        // Giving the list as parent appends the item at once, so row(item) is valid below.
        auto* item = new QListWidgetItem(IconOf(picture.thumbnail), ShownName(picture.path), this);
        item->setData(kPathRole, QByteArray::fromStdString(picture.path));
        item->setToolTip(QFile::decodeName(QByteArray::fromStdString(picture.path)));
        if (picture.thumbnail.isNull())
            ReadThumbnail(row(item), picture.path);
    }
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit PicturePicked(PathAt(row(item))); });
}

BrowserPicturePicker::~BrowserPicturePicker()
{
    // Readings not yet started are dropped, and running ones are waited for, because they still
    // use this object.
    m_readers.clear();
    m_readers.waitForDone();
}

void BrowserPicturePicker::ReadThumbnail(int row, const std::string& path)
{
    // Counted up here and down in ThumbnailRead, both on the list's thread, so no lock is needed.
    ++m_reading;
    // The path is captured by value, as the worker can outlast the caller's string. It hands back
    // a QImage because pixmaps belong to the GUI thread.
    m_readers.start([this, row, path] {
        const QImage thumbnail = ReadSmall(path);
        // The list waits for its readers before it goes; a call still queued then is dropped with it.
        QMetaObject::invokeMethod(
            this, [this, row, thumbnail] { ThumbnailRead(row, thumbnail); }, Qt::QueuedConnection);
    });
}

void BrowserPicturePicker::ThumbnailRead(int row, const QImage& thumbnail)
{
    // Failed readings count as arrived too; otherwise ReadingThumbnails would stay true.
    --m_reading;
    // The result is matched by row number, so items must not be removed or reordered while
    // readings run.
    if (QListWidgetItem* picked = item(row); picked != nullptr && !thumbnail.isNull())
        picked->setIcon(IconOf(thumbnail));
}

std::string BrowserPicturePicker::PathAt(int row) const
{
    const QListWidgetItem* picked = item(row);
    return picked ? picked->data(kPathRole).toByteArray().toStdString() : std::string();
}

void BrowserPicturePicker::ShowChosen(const std::string& path)
{
    // Keeps the list's signals quiet until return, so that marking a picture is not reported as a
    // user's change.
    const QSignalBlocker quiet(this);
    clearSelection();
    for (int k = 0; k < count(); ++k) {
        if (PathAt(k) == path) {
            setCurrentRow(k);
            scrollToItem(item(k));
            return;
        }
    }
    setCurrentRow(-1);
}
