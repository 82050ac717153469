#pragma once
// The image browser's view: the pictures of its document's folder as a grid of thumbnails. Every
// picture of the folder is listed, by kind (GIF, JPEG, BMP, clip files, PNG, HEIC, WebP), by name
// or by the date the photo was taken; the first paint reads every picture once, on worker threads
// and through the desktop's thumbnail cache, while a progress box runs and the window stays live;
// cells take their places in listing order as the pictures arrive, and a picture that cannot be
// read takes no cell. Each cell keeps only its small picture, made at the screen's device pixels;
// painting draws the cells in view. The folder is watched: a file added, renamed or removed is
// shown without reopening. A click on a cell hands the picture's path to the card window
// activated last; the browser opened last also lists its pictures for the windows that pick one
// (BrowserPictures).

#include <QAbstractScrollArea>
#include <QFileSystemWatcher>
#include <QFont>
#include <QThreadPool>
#include <QTimer>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "browsers/CGdoc.h"
#include "browsers/ThumbnailCell.h"
#include "browsers/ThumbnailRead.h"
#include "platform/BrowserPictures.h"
#include "platform/View.h"

class CYomikomiDlg;
class QPainter;

// What the user is told when a thumbnail is clicked and no card window is open.
inline constexpr const char* kMsgNoActiveCard = "現在有効な「絵はがき」がありませんません";
// What an empty folder shows.
inline constexpr const char* kMsgNoPictures = "画像ファイルがありません！！";

// The orders the grid can follow; by kind first is the program's own.
enum class BrowserOrder { ByKind, ByName, ByDateTaken };

class CGview : public QAbstractScrollArea, public View, public BrowserPictureSource {
    Q_OBJECT
public:
    explicit CGview(CGdoc* document, QWidget* parent = nullptr);
    ~CGview() override;

    CGdoc* GetDocument() const { return static_cast<CGdoc*>(View::GetDocument()); }

    // Lists the folder and makes the caption font.
    void OnInitialUpdate() override;
    // Paints the cells within area (canvas units); the first paint starts reading the pictures.
    void OnDraw(QPainter& painter, const QRect& area);

    // The listed names and what each keeps, by kind, in listing order.
    const std::vector<ThumbnailClip>& Clips(ThumbnailKind kind) const { return m_files[Index(kind)]; }
    int Total() const { return m_nTotal; }
    int Columns() const { return m_nCols; }
    QSize ScrollSize() const { return m_scrollSize; }
    // The whole grid as it is drawn; null until the first paint has laid it out.
    QImage Canvas() const;
    BrowserOrder Order() const { return m_order; }
    // Lists the folder again in the given order and reads its pictures anew.
    void SetOrder(BrowserOrder order);
    // True from the first paint until every listed picture has its place.
    bool IsLoading() const { return m_bLoading; }
    int NeedsLoad() const { return m_bNeedLoad; }
    // The progress box, while it is shown; null otherwise.
    CYomikomiDlg* ProgressDialog() const;

    QSize sizeHint() const override;

    // The listed pictures with the cell pictures read so far, for the windows that pick one.
    std::vector<BrowserPicture> ShownPictures() const override;

signals:
    // Every listed picture has been read and its cell drawn.
    void ThumbnailsLoaded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // A listed picture on its way from a reader to its cell.
    struct PendingPicture {
        ThumbnailKind kind;
        size_t index;
        std::optional<ThumbnailPicture> picture;
    };

    static size_t Index(ThumbnailKind kind) { return static_cast<size_t>(kind); }

    void ScanFolder();
    // The listed pictures in the grid's order.
    std::vector<std::pair<ThumbnailKind, size_t>> ListingOrder() const;
    void UpdateTitle();
    void DrawGrid(QPainter& painter, const QRect& area) const;
    // The folder changed on disk: lists it again, and reads the pictures anew if the list changed.
    void OnFolderChanged();
    void Reload();
    void LoadThumbnails();
    void StartReaders();
    void OnThumbnailRead(size_t pending, ThumbnailPicture picture);
    void PlaceReadThumbnails();
    void FinishLoading();
    void SetScrollSizes(const QSize& size);
    void UpdateScrollBars();
    QPoint ToCanvas(const QPoint& viewportPoint) const;
    const ThumbnailClip* ClipAt(const QPoint& canvasPoint) const;
    void HandOff(const ThumbnailClip& clip);
    // The folder as the file system spells it.
    std::string FolderPath() const;

    std::array<std::vector<ThumbnailClip>, kThumbnailKindCount> m_files;
    QFont m_pCaptionFont;
    COLORREF m_crCell = kThumbnailFrameColor;
    bool m_bLaidOut = false;
    BrowserOrder m_order = BrowserOrder::ByKind;
    QFileSystemWatcher m_watcher;
    QTimer m_folderSettles;
    // A reload after the folder changed shows no progress box.
    bool m_bQuietReload = false;
    uint64_t m_generation = 0;
    int m_nTotal = 0;
    int m_nCols = 1;
    int m_bNeedLoad = 1;
    int m_nColorMode = 0;
    int m_nCell = kThumbnailPitch;
    CYomikomiDlg* m_pProgressDlg;  // owned by this widget
    QSize m_scrollSize{100, 100};

    bool m_bLoading = false;
    std::vector<PendingPicture> m_pending;
    size_t m_nextToPlace = 0;
    int m_column = 0;
    int m_row = 0;
    QThreadPool m_readers;
};
