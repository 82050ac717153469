/*
 * Ties one open card to its window. Menu commands and browser imports become edits run through
 * RecordEdit, so each can be undone as a step. Painting goes from paintEvent, which sets the zoom
 * and scroll transform, to OnDraw, which works in card units; during a drag, RedrawNow limits both
 * to the changed region. The view activated last is kept in g_pActiveEditView, which the stamp
 * palette uses to find its card.
 */
#include "editor/CHagiroView.h"

#include "address/CardYear.h"
#include "card/CardBackground.h"
#include "card/PostcardDocument.h"
#include "card/SenderBlock.h"
#include "design/GroundBlock.h"
#include "editor/CardBackgroundDlg.h"
#include "editor/MissingPhotosDialog.h"
#include "editor/OperationDialogService.h"
#include "editor/PhotoReadProgress.h"
#include "editor/PictureOperationApplier.h"
#include "editor/StampPalette.h"
#include "editor/TemplateSaving.h"
#include "output/CardImageExport.h"
#include "output/CardPdfExport.h"
#include "output/GifExport.h"
#include "output/PrintCommands.h"
#include "platform/AppGlobals.h"
#include "platform/CommandIds.h"
#include "platform/MessageService.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// What the Edit menu calls the imports and the sender items' changes (元に戻す: 画像取り込み).
constexpr const char* kUndoPictureImport = "画像取り込み";
constexpr const char* kUndoBackground = "背景";
constexpr const char* kUndoTextImport = "テキスト取り込み";
constexpr const char* kUndoSender = "差出人";
constexpr const char* kMsgNoCardForStamp = "スタンプを置く「絵はがき」のウィンドウがありません。";

// The palette's stamp on the card window activated last (the palette outlives the window that opened it).
void PlaceOnActiveCard(const CardStamp& stamp)
{
    // The cast gives null both when no view is active and when the active one is not a card view,
    // so either case ends in the message.
    if (auto* card = dynamic_cast<CHagiroView*>(g_pActiveEditView))
        card->ImportStamp(stamp);
    else
        AfxMessage(QString::fromUtf8(kMsgNoCardForStamp), MsgIcon::Information);
}

}  // namespace

CHagiroView::CHagiroView(PostcardDocument* document, QWidget* parent) : QAbstractScrollArea(parent), View(document)
{
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(palette);
    // The tool cursor follows every mouse move, pressed or not.
    viewport()->setMouseTracking(true);
    // Pictures, texts and cards dragged from the file manager.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    SetScrollSizes(CardGeometryFor(document->Card().Orientation()).scrollSize);
    // CardRect and Items read through m_session and AttachTo below takes it, so it has to exist
    // before any of them is used.
    m_session = new CardSession(*document, this);
    // repaint() paints before it returns, where update() would wait for the event loop.
    connect(m_session, &CardSession::RepaintNowRequested, this, [this] { viewport()->repaint(); });
    connect(document, &Document::TitleChanged, this, &CHagiroView::KeepCardTitle);
    RegisterHistoryCommands();
    RegisterCommands();
    RegisterOrderCommands();
    RegisterZoomCommands();
    RegisterTextCommands();
    RegisterAlignCommands();
    connect(this, &CHagiroView::PictureOperationRequested, &PictureOperationApplier::AttachTo(*m_session, this),
            &PictureOperationApplier::Apply);
}

CHagiroView::~CHagiroView()
{
    // Whichever view was active: the browsers must not send to a card that is gone.
    g_pActiveEditView = nullptr;
}

// The undo step is wrapped around the handler at registration. The step names are captured by
// value because the handlers outlive this function.
void CHagiroView::RegisterCommands()
{
    const QString pictureImport = QString::fromUtf8(kUndoPictureImport);
    const QString textImport = QString::fromUtf8(kUndoTextImport);
    OnCommand(ID_INSERT_PICTURE, [this, pictureImport] { RecordEdit(pictureImport, [this] { OnInsertPicture(); }); });
    OnCommand(ID_INSERT_TEXT_FILE, [this, textImport] { RecordEdit(textImport, [this] { OnInsertTextFile(); }); });
    const QString sender = QString::fromUtf8(kUndoSender);
    // k is captured by value, so each sender item's command and its menu update keep their own
    // index.
    for (int k = 0; k < kSenderItemCount; ++k)
        OnCommand(
            kSenderCommands[static_cast<size_t>(k)].commandId,
            [this, k, sender] { RecordEdit(sender, [this, k] { OnToggleSender(k); }); },
            [this, k](CmdUI& ui) { OnUpdateSender(k, ui); });
    OnCommand(ID_SENDER_REFRESH, [this, sender] { RecordEdit(sender, [this] { OnSenderRefresh(); }); });
    // Not wrapped in RecordEdit here: OnCardBackground records for itself, after the dialog has
    // been accepted.
    OnCommand(ID_CARD_BACKGROUND, [this] { OnCardBackground(); });
    // Output() is called when the command runs, so printing and the exports take the card as it is
    // then.
    OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(Output(), this); });
    OnCommand(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(Output(), this); });
    OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(Output(), this); });
    OnCommand(ID_EXPORT_GIF, [this] { OnSaveAsGif(Output(), this); });
    OnCommand(ID_EXPORT_PNG, [this] { OnSaveAsImage(Output(), ImageFileKind::Png, this); });
    OnCommand(ID_EXPORT_JPEG, [this] { OnSaveAsImage(Output(), ImageFileKind::Jpeg, this); });
    OnCommand(ID_EXPORT_PDF, [this] { OnSaveAsPdf(Output(), this); });
    OnCommand(ID_SAVE_AS_TEMPLATE, [this] { OnSaveAsTemplate(Card(), this); });
    OnCommand(ID_STAMP_PALETTE, [this] { ShowStampPalette(CurrentCardYear(), PlaceOnActiveCard, this); });
}

void CHagiroView::OnCardBackground()
{
    CardBackgroundDlg dialog(Card(), m_session->Items(), this);
    if (OperationDialogService::Instance().RunDialog(dialog) != QDialog::Accepted)
        return;
    // Reached only after OK; a cancelled dialog leaves the card and the history alone.
    const GroundLook ground = dialog.Ground();
    // RecordEdit pushes a step only when the card changed.
    RecordEdit(QString::fromUtf8(kUndoBackground), [this, &ground] { WriteCardGround(Card(), ground); });
    m_session->RequestRepaint();
}

// The braces fill OutputCard by position, so the order here must match its declaration.
OutputCard CHagiroView::Output()
{
    CardItems& items = m_session->Items();
    return {{items.m_pImage, items.m_pText, items.m_pSender},
            Card(),
            CardRect(),
            GetDocument()->ProposedFileName(),
            items.m_missingPictures,
            m_session->DisplayPalette()};
}

// This and the next two imports capture their argument by reference, so the edit must run before
// RecordEdit returns.
void CHagiroView::ImportPicture(const std::string& path)
{
    RecordEdit(QString::fromUtf8(kUndoPictureImport), [this, &path] { OnBrowserPicture(path); });
}

void CHagiroView::ImportTextFile(const std::string& path)
{
    RecordEdit(QString::fromUtf8(kUndoTextImport), [this, &path] { OnBrowserTextFile(path); });
}

void CHagiroView::ImportText(const std::string& text)
{
    RecordEdit(QString::fromUtf8(kUndoTextImport), [this, &text] { OnBrowserPhrase(text); });
}

// Goes through the registered command, so a refresh from outside gets the same undo step as one
// from the menu.
void CHagiroView::RefreshSender()
{
    RunCommand(ID_SENDER_REFRESH);
}

PostcardDocument* CHagiroView::GetDocument() const
{
    // The cast holds because the constructor accepts nothing but a PostcardDocument.
    return static_cast<PostcardDocument*>(View::GetDocument());
}

void CHagiroView::OnInitialUpdate()
{
    SetScrollSizes(CardGeometryFor(Card().Orientation()).scrollSize);
    PhotoReadProgress progress(window());
    // The callback refers to the local progress object, so it may be used only while Open runs.
    // The missing slots are checked after Open, once the photos have been looked for.
    m_session->Open([&progress](size_t done, size_t total) { progress.Step(done, total); });
    KeepCardTitle();
    if (!m_session->Items().m_missingSlots.empty())
        AskForMissingPhotos();
}

void CHagiroView::AskForMissingPhotos()
{
    // Once the window shows the card, so the user sees which photos are missing from it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // open() returns at once, so the dialog lives on the heap and deletes itself when
            // closed. With this as the context object, Qt drops the queued call if the view is
            // destroyed first.
            auto* dialog = new MissingPhotosDialog(*m_session, this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
        },
        Qt::QueuedConnection);
}

void CHagiroView::KeepCardTitle()
{
    // After the event that gave the name has run its course, as the window then shows the card.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QString title = GetDocument()->CardTitle();
            // SetTitle may raise TitleChanged, which leads back here; the comparison ends that
            // round once the titles agree.
            if (GetDocument()->Title() != title)
                GetDocument()->SetTitle(title);
        },
        Qt::QueuedConnection);
}

void CHagiroView::OnUpdate()
{
    viewport()->update();
}

void CHagiroView::OnActivateView(bool activate)
{
    // The display keeps true colour, so there is no palette to realise for the frame.
    if (activate)
        g_pActiveEditView = this;
}

void CHagiroView::OnDraw(QPainter& painter)
{
    // Both flags are needed: a paint event that arrives during a drag but not from RedrawNow must
    // draw the whole card, not just the drag's region.
    const bool dragStep = m_press.dragging && m_bDragRepaint;
    if (!dragStep) {
        m_session->Items().PaintCard(painter, Card());
        DrawOverlays(painter);
        DrawSelection(painter);
        return;
    }
    // Every unit under the pixels being repainted is drawn again, also where a zoomed unit only
    // partly covers a pixel.
    const CardViewTransform view = ViewTransform();
    // RepaintArea gives viewport pixels and CardUnitsCovering turns them back into card units, the
    // units PaintCard and the clip below work in.
    const QRegion units = view.CardUnitsCovering(view.RepaintArea(m_press.update, CardRect()));
    m_session->Items().PaintCard(painter, Card(), &units);
    painter.setClipRegion(units);
    DrawOverlays(painter);
    // The selection is drawn without the unit clip; Qt still confines it to the area being
    // repainted.
    painter.setClipping(false);
    DrawSelection(painter);
}

CardViewTransform CHagiroView::ViewTransform() const
{
    return {m_zoomPercent, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value())};
}

QPoint CHagiroView::ViewToCard(const QPoint& viewportPoint) const
{
    return ViewTransform().ToCard(viewportPoint);
}

QPoint CHagiroView::CardToView(const QPoint& cardPoint) const
{
    return ViewTransform().ToViewport(cardPoint);
}

// The frame is counted on both sides: a 350 x 480 card shown unscaled with a frame width of 1 asks
// for 352 x 482.
QSize CHagiroView::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return ViewTransform().Zoomed(m_scrollSize) + QSize(frame, frame);
}

void CHagiroView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setTransform(ViewTransform().PainterTransform());
    OnDraw(painter);
}

// repaint() calls paintEvent before it returns, so m_bDragRepaint is true for just that paint.
// With update() the flag would be false again by the time OnDraw looked at it.
void CHagiroView::RedrawNow()
{
    if (m_press.dragging) {
        const QRegion area = ViewTransform().RepaintArea(m_press.update, CardRect());
        m_bDragRepaint = true;
        viewport()->repaint(area);
        m_bDragRepaint = false;
    } else {
        viewport()->repaint();
    }
}

void CHagiroView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Fitting comes first because it can change the zoom, and the scroll ranges depend on the
    // zoomed size.
    if (m_fitToWindow)
        FitToWindow();
    UpdateScrollBars();
}

void CHagiroView::SetScrollSizes(const QSize& size)
{
    m_scrollSize = size;
    UpdateScrollBars();
    viewport()->update();
}

// The range is the part of the zoomed card that does not fit: 700 pixels in a 500 pixel viewport
// scroll from 0 to 200. When the card fits, qMax turns the negative difference into 0 and the bar
// has nowhere to go. Call this after any change of zoom, card size or viewport size.
void CHagiroView::UpdateScrollBars()
{
    const QSize page = viewport()->size();
    const QSize shown = ViewTransform().Zoomed(m_scrollSize);
    horizontalScrollBar()->setRange(0, qMax(0, shown.width() - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setRange(0, qMax(0, shown.height() - page.height()));
    verticalScrollBar()->setPageStep(page.height());
}
