#include "browsers/CGview.h"

#include <QFile>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QThread>
#include <QToolTip>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "browsers/CYomikomiDlg.h"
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

QString DisplayName(const std::string& fileSystemName)
{
    return QFile::decodeName(QByteArray::fromStdString(fileSystemName));
}

// Names sort as a Windows folder lists them: letters without regard to case.
bool ListsBefore(const std::string& a, const std::string& b)
{
    const int order = DisplayName(a).compare(DisplayName(b), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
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
}

CGview::~CGview()
{
    // Readers still queued are dropped; those running finish before the view goes.
    m_readers.clear();
    m_readers.waitForDone();
}

CYomikomiDlg* CGview::ProgressDialog() const { return m_pProgressDlg->isVisible() ? m_pProgressDlg : nullptr; }

QSize CGview::sizeHint() const { return QSize(3 * kThumbnailPitch + 20, 4 * kThumbnailPitch); }

void CGview::OnInitialUpdate()
{
    SetScrollSizes(QSize(100, 100));
    if (g_nDisplayBits == 8)
        m_nColorMode = 256;
    m_pCaptionFont = CaptionFont();
    ScanFolder();
}

std::string CGview::FolderPath() const { return QFile::encodeName(GetDocument()->Folder()).toStdString(); }

void CGview::ScanFolder()
{
    std::array<std::vector<std::string>, kThumbnailKindCount> names;
    std::error_code error;
    const std::filesystem::path folder(FolderPath());
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string name = it->path().filename().string();
        // A name that is only an extension (".gif") names no picture.
        const PictureFormat* format = name.find_last_of('.') > 0 ? PictureFormatOf(name) : nullptr;
        if (format != nullptr)
            names[Index(format->kind)].push_back(name);
    }
    for (size_t kind = 0; kind < names.size(); ++kind) {
        std::sort(names[kind].begin(), names[kind].end(), ListsBefore);
        names[kind].resize(std::min<size_t>(names[kind].size(), kMaxNamesPerKind));
        m_files[kind].clear();
        for (std::string& name : names[kind]) {
            ThumbnailClip clip;
            clip.m_strFileName = std::move(name);
            m_files[kind].push_back(std::move(clip));
        }
    }
}

void CGview::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    OnDraw(painter);
}

void CGview::OnDraw(QPainter& painter)
{
    const QString title = QStringLiteral("画像ブラウザ ") + GetDocument()->Folder();
    if (GetDocument()->Title() != title)
        GetDocument()->SetTitle(title);
    if (m_bNeedLoad == 1 && !m_bLoading)
        LoadThumbnails();
    m_canvas.DrawCanvas(painter);
}

void CGview::LoadThumbnails()
{
    m_nTotal = 0;
    for (const auto& clips : m_files)
        m_nTotal += static_cast<int>(clips.size());

    const int width = std::max(kMinimumColumns * m_nCell, viewport()->width());
    m_nCols = std::max(1, width / m_nCell);
    const int rows = m_nTotal / m_nCols + 1;
    const int height = std::max(viewport()->height(), m_nCell * rows);
    SetScrollSizes(QSize(width, height));
    if (!m_canvas.CreateCanvas(width, height, kCanvasColor))
        return;

    if (m_nTotal == 0) {
        QPainter canvas(&m_canvas.Image());
        canvas.setFont(m_pCaptionFont);
        canvas.setPen(Qt::black);
        canvas.drawText(QPoint(kEmptyMessageAt, kEmptyMessageAt + QFontMetrics(m_pCaptionFont).ascent()),
                        QString::fromUtf8(kMsgNoPictures));
        return;
    }

    m_pProgressDlg->SetRange(m_nTotal);
    m_pProgressDlg->SetPos(0);
    m_pProgressDlg->show();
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
    for (size_t kind = 0; kind < m_files.size(); ++kind)
        for (size_t i = 0; i < m_files[kind].size(); ++i)
            m_pending.push_back({static_cast<ThumbnailKind>(kind), i, std::nullopt});

    for (size_t pending = 0; pending < m_pending.size(); ++pending) {
        const ThumbnailKind kind = m_pending[pending].kind;
        const std::string path = JoinFolderPath(folder, m_files[Index(kind)][m_pending[pending].index].m_strFileName);
        const int colorMode = m_nColorMode;
        const int pitch = m_nCell;
        m_readers.start([this, pending, kind, path, colorMode, pitch] {
            ThumbnailPicture picture = ReadThumbnailPicture(kind, path, colorMode, pitch);
            QMetaObject::invokeMethod(
                this, [this, pending, picture = std::move(picture)] { OnThumbnailRead(pending, picture); },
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
    QPainter canvas(&m_canvas.Image());
    canvas.setFont(m_pCaptionFont);
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    while (m_nextToPlace < m_pending.size() && m_pending[m_nextToPlace].picture) {
        PendingPicture& next = m_pending[m_nextToPlace];
        ThumbnailClip& clip = m_files[Index(next.kind)][next.index];
        const ThumbnailPicture& picture = *next.picture;
        if (picture.loaded == 1) {
            clip.m_bLoaded = 1;
            clip.m_nWidth = picture.width;
            clip.m_nHeight = picture.height;
            clip.m_rcCell = DrawThumbnail(canvas, picture, DisplayName(clip.m_strFileName), m_nCell, m_column, m_row,
                                          m_crCell);
            // Captions may run past the cell, so the whole row band is repainted.
            viewport()->update(QRect(0, clip.m_rcCell.top, m_scrollSize.width(), m_nCell).translated(-scroll));
            if (++m_column == m_nCols) {
                m_column = 0;
                ++m_row;
            }
        }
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
    horizontalScrollBar()->setRange(0, std::max(0, m_scrollSize.width() - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setRange(0, std::max(0, m_scrollSize.height() - page.height()));
    verticalScrollBar()->setPageStep(page.height());
}

void CGview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

QPoint CGview::ToCanvas(const QPoint& viewportPoint) const
{
    return viewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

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

void CGview::HandOff(const ThumbnailClip& clip)
{
    if (g_pActiveEditView != nullptr) {
        g_pActiveEditView->ImportPicture(JoinFolderPath(FolderPath(), clip.m_strFileName));
        return;
    }
    MessageBeep(BeepKind::Default);
    AfxMessage(QString::fromUtf8(kMsgNoActiveCard), MsgIcon::Information);
}
