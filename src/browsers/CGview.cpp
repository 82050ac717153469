/*
 * Lists a folder's pictures and shows them as a scrolling grid that fills while worker threads
 * read them. OnInitialUpdate gathers the names, and the next paint lays out the grid and queues
 * one reader per picture. Each result returns to the view's own thread, where PlaceReadThumbnails
 * gives out cells in listing order. The clips, m_pending and the placing counters are touched on
 * that thread alone, so they need no lock. A reload raises m_generation, which makes results of
 * earlier readers count for nothing. Cells are kept in canvas units; the scroll position is
 * applied when painting and hit testing.
 */
#include "browsers/CGview.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QThread>
#include <QToolTip>

#include <algorithm>

#include "browsers/CYomikomiDlg.h"
#include "browsers/PictureDateTaken.h"
#include "browsers/TextPick.h"
#include "model/LogFont.h"
#include "model/ShiftJis.h"
#include "platform/ActiveCard.h"
#include "platform/AppGlobals.h"
#include "platform/MessageService.h"
#include "text/FontRealization.h"

namespace {

constexpr int kMinimumColumns = 3;
constexpr COLORREF kCanvasColor = RGB(192, 192, 192);
constexpr int kEmptyMessageAt = 20;
// A burst of changes (a copy of many photos) is read once it has settled.
constexpr int kFolderSettleMs = 300;

QString DisplayName(const std::string& fileSystemName)
{
    return QFile::decodeName(QByteArray::fromStdString(fileSystemName));
}

QFont CaptionFont()
{
    LOGFONT lf;
    lf.lfHeight = 14;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.SetFaceName(Utf8ToShiftJis("ＭＳ 明朝").value_or(std::string()));
    return RealizeFont(lf);
}

}  // namespace

CGview::CGview(CGdoc* document, QWidget* parent)
    : QAbstractScrollArea(parent), View(document), m_pProgressDlg(new CYomikomiDlg(this))
{
    setFrameShape(QFrame::NoFrame);
    // The canvas colour beyond the canvas too, so a window made wider stays grey to its edges.
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, QColor(GetRValue(kCanvasColor), GetGValue(kCanvasColor), GetBValue(kCanvasColor)));
    viewport()->setPalette(palette);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    m_readers.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    m_folderSettles.setSingleShot(true);
    m_folderSettles.setInterval(kFolderSettleMs);
    // Each change restarts the 300 ms timer, so changes at 0, 200 and 400 ms give one reload at
    // 700 ms.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_folderSettles, qOverload<>(&QTimer::start));
    connect(&m_folderSettles, &QTimer::timeout, this, &CGview::OnFolderChanged);
    g_pImageBrowser = this;
}

CGview::~CGview()
{
    // A browser opened later has taken over the pointer, and closing this one must not cut that
    // one off.
    if (g_pImageBrowser == this)
        g_pImageBrowser = nullptr;
    // Readers still queued are dropped; those running finish before the view goes.
    m_readers.clear();
    m_readers.waitForDone();
}

CYomikomiDlg* CGview::ProgressDialog() const
{
    return m_pProgressDlg->isVisible() ? m_pProgressDlg : nullptr;
}

QSize CGview::sizeHint() const
{
    return QSize(3 * kThumbnailPitch + 20, 4 * kThumbnailPitch);
}

void CGview::OnInitialUpdate()
{
    SetScrollSizes(QSize(100, 100));
    if (g_nDisplayBits == 8)
        m_nColorMode = 256;
    m_pCaptionFont = CaptionFont();
    ScanFolder();
    if (!GetDocument()->Folder().isEmpty())
        m_watcher.addPath(GetDocument()->Folder());
}

std::string CGview::FolderPath() const
{
    return QFile::encodeName(GetDocument()->Folder()).toStdString();
}

// Replaces every clip, so pointers from ClipAt and the indices in m_pending lose their meaning;
// Reload stops the readers and empties m_pending first.
void CGview::ScanFolder()
{
    std::array<std::vector<std::string>, kThumbnailKindCount> names = PictureNamesByKind(FolderPath());
    for (size_t kind = 0; kind < names.size(); ++kind) {
        m_files[kind].clear();
        for (std::string& name : names[kind]) {
            ThumbnailClip clip;
            clip.m_strFileName = std::move(name);
            m_files[kind].push_back(std::move(clip));
        }
    }
}

std::vector<BrowserPicture> CGview::ShownPictures() const
{
    // As the grid shows them, cell by cell; those not read yet after them, by kind.
    std::vector<const ThumbnailClip*> clips;
    for (const std::vector<ThumbnailClip>& kind : m_files)
        for (const ThumbnailClip& clip : kind)
            clips.push_back(&clip);
    // A clip without a place has an empty rectangle, so its width tells whether it is in the grid.
    const auto inGrid = [](const ThumbnailClip* clip) { return clip->m_rcCell.right > clip->m_rcCell.left; };
    std::stable_sort(clips.begin(), clips.end(), [&](const ThumbnailClip* a, const ThumbnailClip* b) {
        if (inGrid(a) != inGrid(b))
            return inGrid(a);
        return inGrid(a) && std::pair(a->m_rcCell.top, a->m_rcCell.left) < std::pair(b->m_rcCell.top, b->m_rcCell.left);
    });
    std::vector<BrowserPicture> pictures;
    const std::string folder = FolderPath();
    for (const ThumbnailClip* clip : clips)
        pictures.push_back({JoinFolderPath(folder, clip->m_strFileName), clip->m_shown});
    return pictures;
}

// Starts from kind order, and both other orders sort it stably, so pictures that tie keep their
// kind order. The entries are indices into m_files, which itself is not rearranged.
std::vector<std::pair<ThumbnailKind, size_t>> CGview::ListingOrder() const
{
    std::vector<std::pair<ThumbnailKind, size_t>> order;
    for (size_t kind = 0; kind < m_files.size(); ++kind)
        for (size_t i = 0; i < m_files[kind].size(); ++i)
            order.emplace_back(static_cast<ThumbnailKind>(kind), i);
    const auto name = [this](const std::pair<ThumbnailKind, size_t>& entry) -> const std::string& {
        return m_files[Index(entry.first)][entry.second].m_strFileName;
    };
    if (m_order == BrowserOrder::ByName)
        std::stable_sort(order.begin(), order.end(),
                         [&](const auto& a, const auto& b) { return PictureNameListsBefore(name(a), name(b)); });
    if (m_order == BrowserOrder::ByDateTaken) {
        const std::string folder = FolderPath();
        std::vector<std::string> paths;
        for (const auto& entry : order)
            paths.push_back(JoinFolderPath(folder, name(entry)));
        std::vector<std::string> dates = PictureDatesTaken(paths);
        // Dates are sorted beside their listing positions: dates B, A become (A, 1), (B, 0), and
        // the entries are then picked as order[1], order[0]. The dates compare as text.
        std::vector<std::pair<std::string, size_t>> dated;  // (date taken, listing position)
        for (size_t i = 0; i < order.size(); ++i)
            dated.emplace_back(std::move(dates[i]), i);
        std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::pair<ThumbnailKind, size_t>> byDate;
        for (const auto& entry : dated)
            byDate.push_back(order[entry.second]);
        order = std::move(byDate);
    }
    return order;
}

void CGview::SetOrder(BrowserOrder order)
{
    if (order == m_order)
        return;
    m_order = order;
    Reload();
}

void CGview::OnFolderChanged()
{
    // The watch ends when a folder is replaced; it is taken up again.
    if (!m_watcher.directories().contains(GetDocument()->Folder()))
        m_watcher.addPath(GetDocument()->Folder());
    Reload();
}

// Listed anew and read anew, without the progress box: a file added, removed, renamed or
// rewritten in place takes or leaves its cell; pictures already read come from the cache.
void CGview::Reload()
{
    // clear() drops the readers still queued, so the wait lasts only as long as the pictures being
    // read at this moment.
    m_readers.clear();
    m_readers.waitForDone();
    ++m_generation;  // what the old readers still deliver is dropped
    m_pProgressDlg->hide();
    m_pending.clear();
    // OnDraw starts a load only when both flags read this way, so the repaint requested at the end
    // is what begins the new reading.
    m_bLoading = false;
    m_bNeedLoad = 1;
    m_bQuietReload = true;
    ScanFolder();
    viewport()->update();
}

void CGview::UpdateTitle()
{
    // Runs on every paint, so the title is set only when it differs. The count covers the listed
    // pictures, including those that turn out unreadable, and is left out before the first layout
    // and for an empty folder.
    QString title = QStringLiteral("画像ブラウザ ") + GetDocument()->Folder();
    if (m_bLaidOut && m_nTotal > 0)
        title += QStringLiteral("（%1 枚）").arg(m_nTotal);
    if (GetDocument()->Title() != title)
        GetDocument()->SetTitle(title);
}

void CGview::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The painter works in canvas units from here on: scrolled down by 300, viewport row 50 is
    // canvas row 350, and the exposed area is shifted the same way.
    painter.translate(-scroll);
    OnDraw(painter, event->rect().translated(scroll));
}

void CGview::OnDraw(QPainter& painter, const QRect& area)
{
    // m_bNeedLoad stays 1 until the last picture is settled, so m_bLoading is what keeps paints
    // during loading from starting over. With an empty folder no reading begins and each paint
    // works out the layout again.
    if (m_bNeedLoad == 1 && !m_bLoading)
        LoadThumbnails();
    UpdateTitle();
    DrawGrid(painter, area);
}

void CGview::DrawGrid(QPainter& painter, const QRect& area) const
{
    painter.setFont(m_pCaptionFont);
    if (m_nTotal == 0) {
        painter.setPen(Qt::black);
        painter.drawText(QPoint(kEmptyMessageAt, kEmptyMessageAt + QFontMetrics(m_pCaptionFont).ascent()),
                         QString::fromUtf8(kMsgNoPictures));
        return;
    }
    for (const auto& clips : m_files)
        for (const ThumbnailClip& clip : clips) {
            const RECT& cell = clip.m_rcCell;
            if (clip.m_bLoaded != 1 ||
                !area.intersects(QRect(QPoint(cell.left, cell.top), QPoint(cell.right, cell.bottom))))
                continue;
            ThumbnailPicture picture{1, clip.m_nWidth, clip.m_nHeight, clip.m_shown};
            // The column and row are worked back from the cell's corner: with a pitch of 100, a
            // left edge of 210 gives (210 - 10) / 100 = 2.
            DrawThumbnail(painter, picture, DisplayName(clip.m_strFileName), m_nCell, (cell.left - 10) / m_nCell,
                          (cell.top - 10) / m_nCell, m_crCell);
        }
}

QImage CGview::Canvas() const
{
    if (!m_bLaidOut)
        return {};
    QImage canvas(m_scrollSize, QImage::Format_RGB32);
    canvas.fill(QColor(GetRValue(kCanvasColor), GetGValue(kCanvasColor), GetBValue(kCanvasColor)));
    QPainter painter(&canvas);
    DrawGrid(painter, QRect(QPoint(0, 0), m_scrollSize));
    return canvas;
}

void CGview::LoadThumbnails()
{
    m_nTotal = 0;
    for (const auto& clips : m_files)
        m_nTotal += static_cast<int>(clips.size());

    // At least three columns even in a narrow window, which then scrolls sideways. With a pitch of
    // 100, a viewport 450 wide and 10 pictures, there are 4 columns and 10 / 4 + 1 = 3 rows, so
    // the canvas is at least 300 high.
    const int width = std::max(kMinimumColumns * m_nCell, viewport()->width());
    m_nCols = std::max(1, width / m_nCell);
    const int rows = m_nTotal / m_nCols + 1;
    const int height = std::max(viewport()->height(), m_nCell * rows);
    SetScrollSizes(QSize(width, height));
    m_bLaidOut = true;
    // Clearing the rectangle and the loaded flag keeps a clip out of hit tests and drawing until
    // its result places it.
    for (auto& clips : m_files)
        for (ThumbnailClip& clip : clips) {
            clip.m_rcCell = RECT{};
            clip.m_bLoaded = 0;
            clip.m_shown = QImage();
        }
    if (m_nTotal == 0)
        return;

    m_pProgressDlg->SetRange(m_nTotal);
    m_pProgressDlg->SetPos(0);
    if (!m_bQuietReload)
        m_pProgressDlg->show();
    m_bQuietReload = false;
    StartReaders();
}

void CGview::StartReaders()
{
    m_bLoading = true;
    m_pending.clear();
    m_nextToPlace = 0;
    m_column = 0;
    m_row = 0;
    const std::string folder = FolderPath();
    // The list is complete before the first reader starts, because each reader reports by its
    // position in it.
    for (const auto& [kind, i] : ListingOrder())
        m_pending.push_back({kind, i, std::nullopt});

    for (size_t pending = 0; pending < m_pending.size(); ++pending) {
        const ThumbnailKind kind = m_pending[pending].kind;
        const std::string path = JoinFolderPath(folder, m_files[Index(kind)][m_pending[pending].index].m_strFileName);
        // Copied here because the reader runs on another thread and must not look at members that
        // may change meanwhile.
        const int colorMode = m_nColorMode;
        const int pitch = m_nCell;
        const qreal ratio = devicePixelRatioF();
        const uint64_t generation = m_generation;
        m_readers.start([this, pending, kind, path, colorMode, pitch, ratio, generation] {
            ThumbnailPicture picture =
                ReadThumbnailPicture(kind, path, colorMode, pitch, ThumbnailSource::CacheOrFile, ratio);
            // Queued to the view's thread, since the clips and widgets may be touched only there.
            QMetaObject::invokeMethod(
                this,
                [this, pending, generation, picture = std::move(picture)] {
                    // A result posted before a reload may arrive after it, when the same position
                    // can belong to another picture.
                    if (generation == m_generation)
                        OnThumbnailRead(pending, picture);
                },
                Qt::QueuedConnection);
        });
    }
}

void CGview::OnThumbnailRead(size_t pending, ThumbnailPicture picture)
{
    if (!m_bLoading || pending >= m_pending.size())
        return;
    m_pending[pending].picture = std::move(picture);
    PlaceReadThumbnails();
}

// Cells follow the listing order whatever order the readers finish in, so a picture waits until
// every picture listed before it has its place (or turned out to have none).
void CGview::PlaceReadThumbnails()
{
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // If results arrive in the order 2, 0, 1, picture 2 waits, 0 is placed at once, and the
    // arrival of 1 places both 1 and 2.
    while (m_nextToPlace < m_pending.size() && m_pending[m_nextToPlace].picture) {
        PendingPicture& next = m_pending[m_nextToPlace];
        ThumbnailClip& clip = m_files[Index(next.kind)][next.index];
        const ThumbnailPicture& picture = *next.picture;
        // An unreadable picture moves m_nextToPlace on but not the column, so the next readable
        // one takes the cell and no gap shows.
        if (picture.loaded == 1) {
            clip.m_bLoaded = 1;
            clip.m_nWidth = picture.width;
            clip.m_nHeight = picture.height;
            clip.m_shown = picture.shown;
            clip.m_rcCell = ThumbnailCellBox(m_nCell, m_column, m_row);
            // The whole row band is repainted, as captions were once let run past their cells.
            viewport()->update(QRect(0, clip.m_rcCell.top, m_scrollSize.width(), m_nCell).translated(-scroll));
            if (++m_column == m_nCols) {
                m_column = 0;
                ++m_row;
            }
        }
        // Progress counts settled pictures rather than finished readers, so it can pause behind a
        // slow one and then jump.
        m_pProgressDlg->SetPos(static_cast<int>(m_nextToPlace));
        next.picture.reset();
        ++m_nextToPlace;
    }
    if (m_nextToPlace == m_pending.size())
        FinishLoading();
}

void CGview::FinishLoading()
{
    m_pProgressDlg->hide();
    m_bLoading = false;
    // Cleared before the next paint, which would otherwise see a load still due and read
    // everything again.
    m_bNeedLoad = 0;
    m_pending.clear();
    m_pending.shrink_to_fit();
    viewport()->update();
    emit ThumbnailsLoaded();
}

void CGview::SetScrollSizes(const QSize& size)
{
    m_scrollSize = size;
    UpdateScrollBars();
}

void CGview::UpdateScrollBars()
{
    const QSize page = viewport()->size();
    // The range is what does not fit: a canvas 900 wide in a viewport 600 wide scrolls from 0 to
    // 300, and one that fits does not scroll.
    horizontalScrollBar()->setRange(0, std::max(0, m_scrollSize.width() - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setRange(0, std::max(0, m_scrollSize.height() - page.height()));
    verticalScrollBar()->setPageStep(page.height());
}

// Only the scroll ranges follow a resize; columns and cells keep their places until the next load.
void CGview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

QPoint CGview::ToCanvas(const QPoint& viewportPoint) const
{
    return viewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// Right and bottom edges count as outside, so a point where two cells touch belongs to one only,
// and an empty rectangle contains no point. The pointer is good until ScanFolder next replaces the
// clips.
const ThumbnailClip* CGview::ClipAt(const QPoint& point) const
{
    for (const auto& clips : m_files)
        for (const ThumbnailClip& clip : clips) {
            const RECT& cell = clip.m_rcCell;
            if (point.x() >= cell.left && point.x() < cell.right && point.y() >= cell.top && point.y() < cell.bottom)
                return &clip;
        }
    return nullptr;
}

bool CGview::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // The whole file name of the cell under the mouse, as its caption may be cut.
        auto* help = static_cast<QHelpEvent*>(event);
        const ThumbnailClip* clip = ClipAt(ToCanvas(help->pos()));
        if (clip)
            QToolTip::showText(help->globalPos(), DisplayName(clip->m_strFileName), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CGview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    if (m_nTotal == 0)
        return;
    QAbstractScrollArea::mousePressEvent(event);
    if (const ThumbnailClip* clip = ClipAt(ToCanvas(event->position().toPoint())))
        HandOff(*clip);
}

void CGview::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    const struct {
        BrowserOrder order;
        const char* text;
    } choices[] = {
        {BrowserOrder::ByKind, "種類順に並べる"},
        {BrowserOrder::ByName, "名前順に並べる"},
        {BrowserOrder::ByDateTaken, "撮影日順に並べる"},
    };
    for (const auto& choice : choices) {
        QAction* action = menu.addAction(QString::fromUtf8(choice.text));
        action->setCheckable(true);
        action->setChecked(choice.order == m_order);
        // The order is copied into the handler; picking the entry already checked ends in
        // SetOrder's early return.
        connect(action, &QAction::triggered, this, [this, order = choice.order] { SetOrder(order); });
    }
    menu.exec(event->globalPos());
}

void CGview::HandOff(const ThumbnailClip& clip)
{
    // With no card window to take the picture, the user gets a beep and a message, and nothing is
    // imported.
    if (g_pActiveEditView != nullptr) {
        g_pActiveEditView->ImportPicture(JoinFolderPath(FolderPath(), clip.m_strFileName));
        return;
    }
    MessageBeep(BeepKind::Default);
    AfxMessage(QString::fromUtf8(kMsgNoActiveCard), MsgIcon::Information);
}
