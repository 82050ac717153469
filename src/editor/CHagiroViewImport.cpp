// The card view's import commands: a picture or a text file chosen in a dialog, and the picture,
// text file or stock phrase a browser hands over. A new item takes the lowest free slot and the
// tool becomes move, so it can be dragged at once.
#include "editor/CHagiroView.h"

#include "card/TextExtrasEdit.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include "card/HandOff.h"
#include "card/TemplateCard.h"
#include "codecs/LoadedPicture.h"
#include "editor/DroppedFiles.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"
#include "platform/PictureMessages.h"
#include "platform/WaitCursor.h"

namespace {

constexpr const char* kUndoStamp = "スタンプ";
constexpr const char* kMsgNoStampSlot = "残念ながらこれ以上スタンプは置けません！！";

constexpr const char* kTextFilter = "TXT Files(*.txt) | *.txt ||";
constexpr const char* kTextInitialName = "*.TXT";

void Tell(const char* text)
{
    AfxMessage(QString::fromUtf8(text), MsgIcon::Information);
}

// Reads a picture file of the card (a Shift-JIS path) under the wait cursor.
PictureLoadResult ReadPicture(const PictureFormat& format, const std::string& path, LoadedPicture& out)
{
    // The cursor lasts as long as this object, so it covers the whole load and ends on return.
    WaitCursor wait;
    return format.load(FileSystemPath(path), {}, out);
}

// A text file's extension, with its dot, in lower case; empty without one.
std::string LowerExtension(const std::string& path)
{
    // A dot before the last slash belongs to a folder: "/a.b/note" has no extension,
    // "/a.b/NOTE.TXT" gives ".txt". The second byte of a Shift-JIS character is never a slash or a
    // dot, so searching by bytes cannot stop inside a character.
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

// Files placed together are stepped by this much, so none hides the one before it.
constexpr int kPlacementStep = 16;

// No first point stays no point. Negative coordinates are raised to 0 before the step is added:
// (100, 50) with index 2 gives (132, 82), and (-5, 40) with index 1 gives (16, 56).
std::optional<QPoint> Stepped(std::optional<QPoint> first, int index)
{
    if (!first)
        return std::nullopt;
    return QPoint(std::max(0, first->x()) + kPlacementStep * index, std::max(0, first->y()) + kPlacementStep * index);
}

}  // namespace

// Returns kPictureSlotCount when every slot is taken; that is no valid index, so callers must
// compare before using it.
int CHagiroView::FreePictureSlot(const CHagiroDoc& card)
{
    int slot = 0;
    while (slot < kPictureSlotCount && card.m_nImgState[static_cast<size_t>(slot)] != IMG_EMPTY)
        ++slot;
    return slot;
}

// As with pictures, a full card gives kTextSlotCount, which must not be used as an index.
int CHagiroView::FreeTextSlot(const CHagiroDoc& card)
{
    int slot = 0;
    while (slot < kTextSlotCount && card.m_nTextState[static_cast<size_t>(slot)] != 0)
        ++slot;
    return slot;
}

// Returns the slot now holding the picture, or -1 once the user has been told why there is none.
// The card's state is not set here: until RecordPicture runs, the slot still counts as free.
int CHagiroView::AdoptIntoFreeSlot(const std::function<int(CClipDIB2&)>& adopt)
{
    const int slot = FreePictureSlot(Card());
    if (slot >= kPictureSlotCount) {
        Tell(kMsgNoPictureSlot);
        return -1;
    }
    std::unique_ptr<CClipDIB2>& clip = Items().m_pImage[static_cast<size_t>(slot)];
    clip = std::make_unique<CClipDIB2>();
    if (!adopt(*clip)) {
        Tell(kMsgCannotRead);
        // The empty picture is taken out again, so a failed adoption leaves nothing in the slot.
        clip.reset();
        return -1;
    }
    return slot;
}

// Second half of placing a picture: the slot must already hold it from AdoptIntoFreeSlot. This
// enters it in the card, with its position, photo place and path, and makes move the tool.
void CHagiroView::RecordPicture(int slot, const std::string& path, bool markModified, std::optional<QPoint> at)
{
    CHagiroDoc& card = Card();
    const size_t i = static_cast<size_t>(slot);
    card.m_nImgState[i] = IMG_PRESENT;
    // Edits still recorded for this slot belong to an earlier picture and must not be applied to
    // the new one.
    card.ClearPictureEdits(slot);
    // Without a point the position the card already holds for this slot stands.
    if (at) {
        card.m_nImgX[i] = at->x();
        card.m_nImgY[i] = at->y();
    }
    // A template's empty photo place takes the picture: the one it was dropped on, else the first.
    const std::optional<size_t> place = at ? PhotoPlaceAt(card, at->x(), at->y()) : FirstPhotoPlace(card);
    if (place && Items().m_pImage[i])
        FitIntoPhotoPlace(card, *place, slot, Items().m_pImage[i]->Width(), Items().m_pImage[i]->Height());
    // Comes after the edits are cleared and the position and photo place are settled, as the
    // replay is to find the slot's final values in the card.
    m_session->ReplayPicture(slot);
    card.m_strImgPath[i] = path;
    card.m_nToolMode = TOOL_MOVE;
    // CardChanged marks the card modified and asks for a repaint; the other branch only refreshes
    // the views.
    if (markModified)
        CardChanged();
    else
        GetDocument()->UpdateAllViews();
}

void CHagiroView::OnInsertPicture()
{
    FileDialogRequest request;
    request.filter = QString::fromUtf8(kPictureFileFilter);
    request.initialName = QString::fromUtf8(kPictureFileInitialName);
    const std::optional<QString> chosen = FileDialogService::Instance().Ask(request, this);
    if (!chosen)
        return;
    const std::optional<std::string> path = PathForHandOff(*chosen);
    if (!path)
        return;
    // Checked here because PlacePicture returns without a message for an unknown format.
    // OnBrowserPicture and PlaceFiles make the same check first.
    if (PictureFormatOf(*path) == nullptr) {
        Tell(kMsgCannotRead);
        return;
    }
    PlacePicture(*path);
}

void CHagiroView::OnBrowserPicture(const std::string& path)
{
    MessageBeep(BeepKind::Default);
    if (PictureFormatOf(path) == nullptr) {
        Tell(kMsgExtensionCheck);
        return;
    }
    PlacePicture(path);
}

// The file is read before a slot is sought, so one that cannot be read leaves the card as it was.
// Without a point the picture goes to its slot's own position or to a free photo place.
void CHagiroView::PlacePicture(const std::string& path, std::optional<QPoint> at)
{
    const PictureFormat* format = PictureFormatOf(path);
    if (format == nullptr)
        return;
    if (format->kind == PictureKind::Gif) {
        InsertGif(path, at);
        return;
    }
    LoadedPicture loaded;
    const PictureLoadResult read = ReadPicture(*format, path, loaded);
    if (!read) {
        TellPictureFailure(kMsgCannotRead, read.status, path);
        return;
    }
    // The loaded picture is moved into the slot, which is sound because AdoptIntoFreeSlot calls
    // this function at most once.
    const int slot = AdoptIntoFreeSlot([&](CClipDIB2& clip) { return clip.Adopt(std::move(loaded)); });
    if (slot < 0)
        return;
    RecordPicture(slot, path, true, at);
    // A read that succeeded can still carry a status worth telling; it is told once the picture is
    // in place.
    TellPictureWarning(read.status, path);
}

void CHagiroView::ImportStamp(CardStamp stamp)
{
    // The stamp is captured by reference and moved from inside, so the edit has to run just once
    // and before ImportStamp returns.
    RecordEdit(QString::fromUtf8(kUndoStamp), [this, &stamp] {
        CHagiroDoc& card = Card();
        // This is a separate list: the new stamp reaches the card only through SetCardStamps.
        // Being the last in the list, it gets the highest stamp index.
        std::vector<CardStamp> stamps = CardStampsOf(card);
        if (stamps.size() >= kMaxCardStamps) {
            Tell(kMsgNoStampSlot);
            return;
        }
        const QPoint centre = CardRect().center();
        stamp.x = static_cast<int16_t>(centre.x());
        stamp.y = static_cast<int16_t>(centre.y());
        stamps.push_back(std::move(stamp));
        SetCardStamps(card, stamps);
        CardChanged();
    });
}

// Takes the same steps as PlacePicture for the other formats, but passes false for markModified
// and gives no message about the read.
void CHagiroView::InsertGif(const std::string& path, std::optional<QPoint> at)
{
    LoadedPicture loaded;
    // A GIF that cannot be read is dropped without a word.
    if (!ReadPicture(PictureFormatFor(PictureKind::Gif), path, loaded))
        return;
    const int slot = AdoptIntoFreeSlot([&](CClipDIB2& clip) { return clip.Adopt(std::move(loaded)); });
    if (slot >= 0)
        RecordPicture(slot, path, false, at);
}

void CHagiroView::OnInsertTextFile()
{
    CHagiroDoc& card = Card();
    // The slot is sought before the dialog opens, so nobody picks a file that then has no room.
    const int slot = FreeTextSlot(card);
    if (slot >= kTextSlotCount) {
        Tell(kMsgNoTextSlot);
        return;
    }
    FileDialogRequest request;
    request.filter = QString::fromUtf8(kTextFilter);
    request.initialName = QString::fromUtf8(kTextInitialName);
    const std::optional<QString> chosen = FileDialogService::Instance().Ask(request, this);
    if (!chosen)
        return;
    LoadTextIntoSlot(slot, *chosen, std::nullopt);
}

// The text is built aside and put into the slot only once the file has been read. On false the
// slot and the card are unchanged, and no message has been shown.
bool CHagiroView::LoadTextIntoSlot(int slot, const QString& fileSystemPath, std::optional<QPoint> at)
{
    const size_t i = static_cast<size_t>(slot);
    auto text = std::make_unique<CClptext>();
    const CMojimode& style = Card().m_TextStyle[i];
    // The slot's own style is used, so a new text takes the font and colour the card holds for
    // that slot.
    text->ApplyStyle(&style.m_lf, RGB(style.m_byRed, style.m_byGreen, style.m_byBlue), 0);
    if (!text->LoadTextFile(fileSystemPath))
        return false;
    if (at) {
        // SetText takes text and position together, so the text just read is set again at the
        // given point. The casts need coordinates from 0 up: -5 would become 65531. Stepped sees
        // to that for dropped files.
        const std::string body = text->Text();
        text->SetText(body.c_str(), static_cast<uint16_t>(at->x()), static_cast<uint16_t>(at->y()));
    }
    Items().m_pText[i] = std::move(text);
    PlaceNewText(slot);
    return true;
}

void CHagiroView::OnBrowserTextFile(const std::string& path)
{
    // Only the filling differs between a text file and a phrase; PlaceBrowserText finds the slot
    // and applies the style. The extension is compared in lower case, so "A.TXT" is accepted.
    PlaceBrowserText([&path](CClptext& text, const CMojimode&) -> bool {
        if (LowerExtension(path) != ".txt") {
            Tell(kMsgExtensionCheck);
            return false;
        }
        return text.LoadTextFile(QString::fromStdString(FileSystemPath(path)));
    });
}

void CHagiroView::OnBrowserPhrase(const std::string& phrase)
{
    // A phrase stands at the slot's anchor; nothing is read.
    PlaceBrowserText([&phrase](CClptext& text, const CMojimode& style) {
        text.SetText(phrase.c_str(), static_cast<uint16_t>(style.m_nX), static_cast<uint16_t>(style.m_nY));
        return true;
    });
}

// The fill function gets a text that already has the slot's style. If it returns false the text is
// destroyed here and the card stays as it was; fill itself must give any message.
void CHagiroView::PlaceBrowserText(const std::function<bool(CClptext&, const CMojimode&)>& fill)
{
    MessageBeep(BeepKind::Default);
    CHagiroDoc& card = Card();
    const int slot = FreeTextSlot(card);
    if (slot >= kTextSlotCount) {
        Tell(kMsgNoTextSlot);
        return;
    }
    const size_t i = static_cast<size_t>(slot);
    auto text = std::make_unique<CClptext>();
    const CMojimode& style = card.m_TextStyle[i];
    text->ApplyStyle(&style.m_lf, RGB(style.m_byRed, style.m_byGreen, style.m_byBlue), 0);
    if (!fill(*text, style))
        return;
    Items().m_pText[i] = std::move(text);
    PlaceNewText(slot);
}

// The slot must already hold its text object, since it is dereferenced at once. The card's state
// and string are set before StartNewText, which works on both card and items; the text then
// becomes the current item, ready to be moved.
void CHagiroView::PlaceNewText(int slot)
{
    CHagiroDoc& card = Card();
    const size_t i = static_cast<size_t>(slot);
    card.m_nTextState[i] = 1;
    card.m_strText[i] = Items().m_pText[i]->Text();
    StartNewText(card, Items(), slot);
    card.m_nCurItem = slot;
    card.m_curItemKind = CurrentItemKind::Text;
    card.m_nToolMode = TOOL_MOVE;
    CardChanged();
}

void CHagiroView::PlaceFiles(const QStringList& pictures, const QStringList& texts, std::optional<QPoint> at)
{
    for (int n = 0; n < pictures.size(); ++n) {
        // Asked again for each file, because every picture placed takes a slot. A full card ends
        // the loop with one message instead of one for each file left.
        if (FreePictureSlot(Card()) >= kPictureSlotCount) {
            Tell(kMsgNoPictureSlot);
            break;
        }
        // A path that cannot be handed over is skipped but still counts in n: if the second of
        // three files is skipped, the third is placed 32 units from the first.
        const std::optional<std::string> path = PathForHandOff(pictures[n]);
        if (!path)
            continue;
        if (PictureFormatOf(*path) == nullptr)
            Tell(kMsgCannotRead);
        else
            PlacePicture(*path, Stepped(at, n));
    }
    // The step starts again at 0, so the first text is placed at the same point as the first
    // picture.
    for (int n = 0; n < texts.size(); ++n) {
        const int slot = FreeTextSlot(Card());
        if (slot >= kTextSlotCount) {
            Tell(kMsgNoTextSlot);
            break;
        }
        LoadTextIntoSlot(slot, texts[n], Stepped(at, n));
    }
}

void CHagiroView::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends no move or drop events for a drag whose enter event was not accepted, so a drag
    // without usable files is turned away here.
    if (event->mimeData() != nullptr && CarriesUsableFiles(*event->mimeData()))
        event->acceptProposedAction();
}

void CHagiroView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData() != nullptr && CarriesUsableFiles(*event->mimeData()))
        event->acceptProposedAction();
}

void CHagiroView::dropEvent(QDropEvent* event)
{
    if (event->mimeData() == nullptr)
        return;
    const DroppedFiles files = SortDroppedFiles(LocalFilesOf(*event->mimeData()));
    if (files.IsEmpty())
        return;
    event->acceptProposedAction();
    // The event is gone when the timer fires, so the point is worked out now and copied into the
    // function with the file lists. The timer is bound to this view and does not fire if the view
    // is destroyed first.
    const QPoint at = ViewToCard(event->position().toPoint());
    // Placed after the drop has returned: a message box must not hold the file manager's drag.
    QTimer::singleShot(0, this, [this, files, at] {
        PlaceFiles(files.pictures, files.texts, at);
        // Card files are not opened by the view: they are announced to whoever is connected, after
        // the pictures and texts have been placed on the present card.
        if (!files.cards.isEmpty())
            emit CardFilesDropped(files.cards);
    });
}
