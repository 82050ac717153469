#pragma once
// The postcard window's view: a scrolling, zoomable view of the card, 350 x 480 view units for a
// vertical card and 480 x 350 for a horizontal one, shown at the window's zoom. It holds the open
// card (CardSession: the live pictures and texts, the undo history), draws it over the blank card,
// turns the mouse tools, the import commands and the sender items into edits of it, and is the
// target of the browsers.

#include "card/CardSession.h"
#include "card/ItemAlignment.h"
#include "card/PictureImport.h"
#include "card/PostcardDocument.h"
#include "card/SnapGuides.h"
#include "card/TextExtrasEdit.h"
#include "card/ToolRules.h"
#include "design/CardStamps.h"
#include "editor/CardViewTransform.h"
#include "editor/PictureHandles.h"
#include "model/CardItemOrder.h"
#include "output/OutputCard.h"
#include "platform/ActiveCard.h"
#include "platform/View.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QPainter;
class CMojiStyleBar;

// A press of a mouse tool: what it hit, and the work regions of a move drag in card units.
struct ToolPress {
    int hitKind = HIT_NONE;
    int index = 0;
    bool dragging = false;
    QPoint last;
    QRegion oldArea;
    QRegion newArea;
    QRegion update;
    QRegion shadowOld;
    QRegion shadowNew;
    // Where the drag began and what the dragged item covered then; whether it snaps (Alt: no)
    // and the guides it snapped to at the last step.
    QPoint pressPoint;
    // Where the dragged item's top-left corner would be without snapping: the press position
    // moved by every step the card took (a step refused at the card's edge is not taken).
    QPoint intended;
    // The step under way: where the item stood and where it would be without snapping.
    QPoint stepFrom;
    QPoint stepIntended;
    bool snap = true;
    std::vector<SnapGuide> guides;
    // A drag of a wrap handle: whose, which edge (leading or trailing) and where the other edge stays.
    bool wrapping = false;
    TextItem wrapItem;
    bool wrapLeading = false;
    int wrapFixedEdge = 0;
};

// A handle of the selected picture being dragged: where it started and what it gives so far.
struct HandleDrag {
    PictureHandle handle = PictureHandle::BottomRight;
    int slot = 0;
    QRect start;  // the picture's rectangle when the drag began
    QPoint from;  // the press
    QRect rect;  // the rectangle the drag gives (a turn keeps the start)
    int degrees = 0;
};

// A handle of the selected stamp being dragged: the stamp as it was when the drag began.
struct StampHandleDrag {
    PictureHandle handle = PictureHandle::BottomRight;
    size_t index = 0;
    CardStamp start;
    QPoint from;
};

class CHagiroView : public QAbstractScrollArea, public View, public ActiveCard {
    Q_OBJECT
public:
    explicit CHagiroView(PostcardDocument* document, QWidget* parent = nullptr);
    ~CHagiroView() override;

    PostcardDocument* GetDocument() const;
    CHagiroDoc& Card() const { return GetDocument()->Card(); }

    void OnInitialUpdate() override;
    void OnUpdate() override;
    void OnActivateView(bool activate) override;

    // Draws the card in view units (the painter already maps them to the viewport).
    virtual void OnDraw(QPainter& painter);

    // The card's size in view units, whatever the zoom.
    QSize ScrollSize() const { return m_scrollSize; }
    // The card area: left, top, right, bottom, right and bottom outside.
    const QRect& CardRect() const { return m_session->CardArea(); }
    // The view unit under a point of the viewport.
    QPoint ViewToCard(const QPoint& viewportPoint) const;
    // The viewport point of a view unit.
    QPoint CardToView(const QPoint& cardPoint) const;
    // View units and viewport pixels at the current zoom and scroll position.
    CardViewTransform ViewTransform() const;

    // Zoom (the 表示 menu, Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl+wheel), in percent of the view units.
    int ZoomPercent() const { return m_zoomPercent; }
    // A fixed zoom, keeping the card point at the viewport point anchor where it is.
    void SetZoom(int percent, std::optional<QPoint> anchor = std::nullopt);
    // The largest zoom that shows the card whole; it follows the window's size until another
    // zoom is chosen.
    void FitToWindow();
    bool FitsToWindow() const { return m_fitToWindow; }

    QSize sizeHint() const override;

    // What the browsers and the sender dialog hand this card; each is one undo step.
    void ImportPicture(const std::string& path) override;
    void ImportTextFile(const std::string& path) override;
    void ImportText(const std::string& text) override;
    void RefreshSender() override;
    // A stamp put in the middle of the card area, above the others, as one step.
    void ImportStamp(CardStamp stamp);

    // Import (commands 32776, 32777) and the reload of an opened card.
    void OnInsertPicture();
    void OnInsertTextFile();
    void InsertGif(const std::string& path, std::optional<QPoint> at = std::nullopt);
    // Files from the desktop (dropped, or named when the program starts): each picture and each
    // text in the next free slot, the first with its top-left corner at the card point at (the
    // default spot without one) and each further one a little below and to the right; the
    // usual message once a kind's slots are all used.
    void PlaceFiles(const QStringList& pictures, const QStringList& texts, std::optional<QPoint> at);

    // Sender items (commands 32808 to 32818).
    void OnToggleSender(int item);
    void OnUpdateSender(int item, CmdUI& ui) const;
    void OnSenderRefresh();
    // 「背景…」: the dialog, then the chosen ground as one step.
    void OnCardBackground();

    // The font-style tool's choice of a text; the bar itself shows what it is given.
    void ShowStyleBar(int slot);
    // The item 文字の飾り acts on: the style bar's text, else the text or sender item last picked.
    std::optional<TextItem> CurrentTextItem() const;
    // The current item when it is a text; -1 for none.
    int CurrentTextSlot() const;
    // 「文字の飾り」 for the current text or sender item: one undo step when the dialog is confirmed.
    void OnTextExtras();
    // The items 整列 and the arrow keys move: the item last pressed in the move tool, while shown.
    std::vector<SnapItem> PickedItems() const;
    // 整列: the picked items lined up or spread, on the card (always for a single item) or on
    // their common bounds; one undo step.
    void OnAlign(Alignment alignment);
    // The picked items moved by delta card units; one undo step.
    void MovePickedBy(QPoint delta);
    // The wrap handles of the picked text or sender item, in card units: the middles of the edge
    // its lines start from and of the edge they grow towards; empty when none is picked.
    std::array<QRect, 2> WrapHandles() const;

    // The open card this window draws and edits.
    CardSession& Session() const { return *m_session; }
    // The window's undo history (the session's).
    CardUndoStack& UndoStack() const { return m_session->UndoStack(); }

    // What the mouse tools keep between a press, the moves and the release.
    ToolPress& PressState() { return m_press; }
    const ToolPress& PressState() const { return m_press; }

    // The card as printing and the exports take it (the both-sides run of the address side too).
    OutputCard Output();

signals:
    // A press in a picture-operation tool mode hit the picture of this slot.
    void PictureOperationRequested(ToolMode mode, int slot);
    // Card files were dropped on the view; opening them is the application's business.
    void CardFilesDropped(const QStringList& paths);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RegisterCommands();
    void RegisterZoomCommands();
    void RegisterTextCommands();
    void RegisterAlignCommands();
    void ApplyZoom(int percent, QPoint anchor);
    // Tells the user the zoom just chosen, in the main window's status bar.
    void ShowZoomInStatusBar();
    void SetScrollSizes(const QSize& size);
    void UpdateScrollBars();
    // Draws at once what the current state asks for: the drag's update region while dragging,
    // the whole view otherwise.
    void RedrawNow();

    // Mouse tools.
    void OnLButtonDown(const QPoint& point);
    void OnMouseMove(const QPoint& point);
    void OnLButtonUp();
    // Fills the press's hit kind (and the card's m_nCurItem for texts and sender items); the slot hit, or -1.
    int HitTest(const QPoint& point);
    void PressMove(int slot, const QPoint& point);
    // The remove, scale and rotate tools on the stamp hit (the move tool selects it as any item).
    void PressStamp(size_t index, ToolMode mode);
    void AskStampChange(size_t index, ToolMode mode);
    // A handle of the one selected stamp: the drag changes the stamp as it goes, one step at the release.
    bool PressStampHandle(const QPoint& point);
    void DragStampHandle(const QPoint& point);
    void ReleaseStampHandle();
    void PressRemove(int slot);
    void PressCopy(int slot);
    void PressTextEdit(int slot, const QPoint& point);
    void PressFont(int slot);
    void PressFontStyle(int slot);
    // The item a move drag carries, and how far it moves at this step (snapped unless Alt).
    SnapItem DraggedItem() const;
    QPoint DragStep(const QPoint& point);
    // After the step was tried: it is taken when the item moved by step.
    void TakeDragStep(QPoint step);
    // Snapping reaches this many card units: four pixels of the screen at the present zoom.
    int SnapTolerance() const;
    // What the window draws over the card: the drag's guides, and a mark around every text that
    // leaves the card area.
    void DrawOverlays(QPainter& painter) const;
    QRegion GuideArea(const std::vector<SnapGuide>& guides) const;
    // A press on the wrap handle starts a drag that sets the width the text wraps in.
    bool PressWrapHandle(const QPoint& point);
    std::optional<TextItem> PickedTextItem() const;
    void DragWrapHandle(const QPoint& point);
    // One step of the pressed item alone; false (nothing moved) when it cannot go there.
    bool DragPressedItem(int dx, int dy);
    void DragPicture(int dx, int dy);
    void DragText(CClptext& text, CMojimode& style, bool withShadow, int dx, int dy);
    void SetToolCursor(int resourceId);
    void HideStyleBar();
    CMojiStyleBar* StyleBar() const;

    // Import helpers.
    static int FreePictureSlot(const CHagiroDoc& card);
    static int FreeTextSlot(const CHagiroDoc& card);
    void PlacePicture(const std::string& path, std::optional<QPoint> at = std::nullopt);
    // The browsers' picture and text: a beep, then placed as the import commands place them.
    void OnBrowserPicture(const std::string& path);
    void OnBrowserTextFile(const std::string& path);
    void OnBrowserPhrase(const std::string& text);
    // After the beep: a text block in the lowest free text slot, styled by the slot's record and
    // filled by fill (false: nothing placed).
    void PlaceBrowserText(const std::function<bool(CClptext&, const CMojimode&)>& fill);
    // A new clip in the lowest free picture slot, filled by adopt (1 on success); the slot, or -1
    // after the user has been told that there is no free slot or that the picture cannot be read.
    int AdoptIntoFreeSlot(const std::function<int(CClipDIB2&)>& adopt);
    void RecordPicture(int slot, const std::string& path, bool markModified, std::optional<QPoint> at);
    // A text file read into a new text block in the slot, at the point or the default spot.
    bool LoadTextIntoSlot(int slot, const QString& fileSystemPath, std::optional<QPoint> at);
    void PlaceNewText(int slot);

    // Selection, handles and order (CHagiroViewHandles).
    void RegisterOrderCommands();
    void OnOrder(OrderMove move);
    // A press of the move tool: a handle of the one selected picture; true when it took the press.
    bool PressHandle(const QPoint& point);
    // A press of the move tool on the item hit (slot -1: nothing, which starts a rubber band).
    void PressSelect(int slot, const QPoint& point);
    void DragHandle(const QPoint& point);
    void DragBand(const QPoint& point);
    // Moves every selected item; false (and a beep) when a picture would leave the card's top or left.
    bool DragSelection(int dx, int dy);
    void ReleaseHandle();
    void ReleaseBand();
    // The selection frames, the handles and the rubber band over the card (the screen only).
    void DrawSelection(QPainter& painter) const;
    // The item's rectangle in card units, or an empty one when its slot is empty.
    QRect ItemRect(const SelectedItem& item) const;
    // Handles are the same size on the screen at any zoom.
    int HandleTolerance() const;
    bool ShiftHeld() const { return m_modifiers.testFlag(Qt::ShiftModifier); }

    void RegisterHistoryCommands();
    // Runs edit as one step of the session's history.
    void RecordEdit(const QString& text, const std::function<void()>& edit, int mergeId = -1);
    // An edit of the mouse tools, the imports or the sender items changed the card.
    void CardChanged();
    // The document's title is the card's own, put back after a name is given (the name itself
    // stays the file's, for saving and the recent files).
    void KeepCardTitle();
    // The dialog naming the photos whose files were not there when the card opened.
    void AskForMissingPhotos();

    CardItems& Items() const { return m_session->Items(); }

    CardSession* m_session = nullptr;
    ToolPress m_press;
    // The item last pressed in the move tool, and whether 整列 lines items up on the card.
    std::optional<SnapItem> m_picked;
    bool m_alignToCard = false;
    // The records when a drag began: a drag is one step.
    std::optional<CHagiroDoc> m_dragStart;

    QSize m_scrollSize;
    int m_zoomPercent = CardViewTransform::kFullSize;
    bool m_fitToWindow = false;
    // True only while a drag step repaints its update region.
    bool m_bDragRepaint = false;
    std::optional<HandleDrag> m_handleDrag;
    std::optional<StampHandleDrag> m_stampHandleDrag;
    // The rubber band from its press to the pointer, in card units.
    std::optional<QRect> m_band;
    QPoint m_bandFrom;
    // The keys held at the last press or move.
    Qt::KeyboardModifiers m_modifiers;
};
