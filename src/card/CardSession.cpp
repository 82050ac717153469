/*
 * Carries out changes to an open card and turns them into undo steps: the records are copied
 * beforehand, the change runs, and the result is compared with the copy where it may have changed
 * nothing. A clip taken out of its slot waits in m_released until the finished step takes
 * ownership of it. The stack and the document signal each other, so the clean state and the
 * modified mark move together. Open comes before any picture work, since it fills the slots and
 * picks the palette for the replays.
 */
#include "card/CardSession.h"

#include <algorithm>

#include "card/CardBackground.h"
#include "card/PictureImport.h"
#include "card/PostcardDocument.h"
#include "model/Archive.h"
#include "model/ShiftJis.h"
#include "platform/AppGlobals.h"

namespace {

// The colour and size of the palette swatch.
constexpr COLORREF kSwatchColour = RGB(224, 224, 179);
constexpr int kSwatchSize = 16;

// The card's file without its further blocks, which are compared on their own below.
std::vector<uint8_t> RecordBytesOf(const CHagiroDoc& card)
{
    // Clearing the blocks has to happen on a copy, or the open card would lose them.
    CHagiroDoc copy = card;
    copy.m_extensionBlocks.Clear();
    ArchiveWriter writer;
    copy.Serialize(writer);
    return writer.Bytes();
}

// Blocks whose payload is shared are the same without a look at their bytes: a card carrying
// megabytes of photos is not written out twice for every edit.
bool SameBlocks(const CardExtensionBlocks& a, const CardExtensionBlocks& b)
{
    // Passing both ends makes lists of different length unequal; the same blocks in another order
    // count as a change too.
    return std::equal(a.All().begin(), a.All().end(), b.All().begin(), b.All().end(),
                      [](const CardExtensionBlock& x, const CardExtensionBlock& y) {
                          return x.marker == y.marker && x.version == y.version &&
                                 (x.payload == y.payload || std::ranges::equal(x.Bytes(), y.Bytes()));
                      });
}

bool SameCardFile(const CHagiroDoc& a, const CHagiroDoc& b)
{
    return SameBlocks(a.m_extensionBlocks, b.m_extensionBlocks) && RecordBytesOf(a) == RecordBytesOf(b);
}

}  // namespace

void StyleBarState::CloseGates()
{
    sizeArmed = false;
    angleArmed = false;
    shadowAngleArmed = false;
    shadowDistanceArmed = false;
}

CardSession::CardSession(PostcardDocument& document, QObject* parent)
    : QObject(parent), m_document(document), m_undo(new CardUndoStack(this))
{
    m_cardArea = CardGeometryFor(Card().Orientation()).cardArea;
    connect(m_undo, &CardUndoStack::CleanChanged, this, [this](bool clean) { m_document.SetModifiedFlag(!clean); });
    // Saving makes the present state the clean one.
    connect(&m_document, &Document::ModifiedChanged, this, [this](bool modified) {
        // The stack turning clean clears the mark, which can lead back here; the IsClean test ends
        // that circle.
        if (!modified && !m_undo->IsClean())
            m_undo->SetClean();
    });
}

CardSession::~CardSession() = default;

CHagiroDoc& CardSession::Card() const
{
    return m_document.Card();
}

void CardSession::Open(const PictureReadProgress& progress)
{
    CHagiroDoc& card = Card();
    m_cardArea = CardGeometryFor(card.Orientation()).cardArea;
    m_items.BuildTextBlocks(card);
    // The window names the files that are not there together and lets the user find them.
    m_items.ReloadPictures(card, MissingFiles::Collected, progress);
    // The swatch must exist before the replay: on an 8-bit display m_palette points into it, so
    // the pointer stays good as long as the session does.
    m_swatch.CreateCanvas(kSwatchSize, kSwatchSize, kSwatchColour);
    if (g_nDisplayBits == 8)
        m_palette = &m_swatch.Haikei().m_pCanvasPalette;
    // The pictures take their recorded edits now, so that drawing only reads the card.
    m_items.ReplayPictures(card, m_palette, PictureArea(), progress);
}

void CardSession::ReplayPicture(int slot)
{
    m_items.ReplayRecipe(Card(), slot, m_palette, PictureArea());
}

std::vector<int> CardSession::LocatePictures(const std::vector<std::pair<int, std::string>>& newPaths)
{
    std::vector<int> read;
    RecordEdit(QString::fromUtf8(kUndoLocatePictures), [&] {
        CHagiroDoc& card = Card();
        for (const auto& [slot, path] : newPaths) {
            const size_t i = static_cast<size_t>(slot);
            // A negative slot becomes a huge index and fails the range test. A slot listed twice
            // is filled by its first readable path and passed over after that.
            if (i >= m_items.m_pImage.size() || m_items.m_pImage[i] || card.m_nImgState[i] != IMG_EMPTY)
                continue;
            std::unique_ptr<CClipDIB2> clip;
            if (ReloadCardPicture(clip, path, nullptr, MissingFiles::EachTold) != CardPictureRead::Read)
                continue;
            std::erase(m_items.m_missingSlots, slot);
            // The old path is the key to the missing name, so this comes before the path is
            // overwritten.
            std::erase(m_items.m_missingPictures, ShiftJisToUtf8Lossy(card.m_strImgPath[i]));
            card.m_strImgPath[i] = path;
            card.m_nImgState[i] = IMG_PRESENT;
            m_items.m_pImage[i] = std::move(clip);
            ReplayPicture(slot);
            read.push_back(slot);
        }
    });
    RequestRepaint();
    return read;
}

void CardSession::RecordEdit(const QString& text, const std::function<void()>& edit, int mergeId)
{
    CHagiroDoc before = Card();
    // Only addresses are noted, to tell afterwards which slots changed hands. A released clip
    // stays alive in m_released during the edit, so a new clip cannot turn up at its address.
    std::array<const CClipDIB2*, kPictureSlotCount> held{};
    for (size_t i = 0; i < held.size(); ++i)
        held[i] = m_items.m_pImage[i].get();
    edit();
    std::vector<PictureSwap> swaps;
    for (size_t i = 0; i < held.size(); ++i) {
        // A slot that was emptied or refilled gives its old clip to the step; one that was empty
        // and got a picture gives null, so undo empties it again.
        if (m_items.m_pImage[i].get() != held[i])
            swaps.push_back({static_cast<int>(i), std::move(m_released[i])});
        m_released[i].reset();
    }
    PushIfChanged(text, std::move(before), std::move(swaps), mergeId);
}

void CardSession::RecordChangeSince(const QString& text, CHagiroDoc before)
{
    PushIfChanged(text, std::move(before), {}, -1);
}

void CardSession::ReleasePicture(int slot)
{
    const size_t i = static_cast<size_t>(slot);
    // Release a slot at most once within one edit: a second call would overwrite the kept picture,
    // and undo could not bring it back. A slot out of range throws.
    m_released.at(i) = std::move(m_items.m_pImage.at(i));
}

void CardSession::PushIfChanged(const QString& text, CHagiroDoc before, std::vector<PictureSwap> swaps, int mergeId)
{
    // An exchanged picture makes a step even when the records are equal; only without one are the
    // two cards compared.
    if (swaps.empty() && SameCardFile(before, Card()))
        return;
    auto command = std::make_unique<CardEditCommand>(*this, text, std::move(before), std::move(swaps));
    command->SetMergeId(mergeId);
    m_undo->Push(std::move(command));
}

void CardSession::RecordPictureEdit(int slot, const PictureEdit& edit, std::unique_ptr<CClipDIB2> backup)
{
    CHagiroDoc before = Card();
    Card().RecordPictureEdit(slot, edit);
    const PictureEditDescriptor* descriptor = FindPictureEdit(edit.kind);
    const QString text = QString::fromUtf8(descriptor ? descriptor->title : "");
    // An edit that is its own inverse can be undone by applying it again, so the step keeps the
    // edit instead of a whole picture.
    if (IsSelfInverse(edit.kind)) {
        m_undo->Push(std::make_unique<CardEditCommand>(*this, text, std::move(before), std::vector<PictureSwap>{},
                                                       RepeatedEdit{slot, edit}));
    } else if (backup) {
        std::vector<PictureSwap> swaps;
        swaps.push_back({slot, std::move(backup)});
        m_undo->Push(std::make_unique<CardEditCommand>(*this, text, std::move(before), std::move(swaps)));
    } else {
        // Without the picture as it was there is no way back past this change.
        m_undo->ClearAfterIrreversibleChange();
    }
    MarkModified();
    RequestRepaint();
}

bool CardSession::RemakePicture(int slot, const PictureEdit& edit)
{
    const PictureEditDescriptor* row = FindPictureEdit(edit.kind);
    if (!row || !Picture(slot))
        return false;
    bool made = false;
    RecordEdit(QString::fromUtf8(row->title), [&] {
        const size_t i = static_cast<size_t>(slot);
        // Taken before the new edit is recorded, so a refusal can put the records back exactly.
        const CHagiroDoc kept = Card();
        ReleasePicture(slot);
        Card().RecordPictureEdit(slot, edit);
        // A trim is in the pixels of the file's picture, so it is tried there first.
        bool fits = true;
        if (row->place == EditPlace::FirstReplacing) {
            std::unique_ptr<CClipDIB2> source = CardItems::SourcePicture(Card(), slot);
            // The trial runs on a separate clip that is then thrown away; an unreadable source
            // counts as a refusal.
            fits = source && ApplyPictureEdit(*source, edit, PictureArea()).Done();
        }
        made = fits && m_items.RebuildPicture(Card(), slot, m_palette, PictureArea());
        if (!made) {
            Card() = kept;
            // Putting the same clip back restores the address RecordEdit noted, and the records
            // are equal again, so a failed attempt leaves no step in the history.
            m_items.m_pImage[i] = std::move(m_released[i]);
        }
    });
    if (made) {
        MarkModified();
        RequestRepaint();
    }
    return made;
}

void CardSession::RestorePicture(int slot, std::unique_ptr<CClipDIB2> picture)
{
    // The picture has to be in its slot first, because PlaceRestored is told only the slot number.
    PictureSlot(slot) = std::move(picture);
    m_items.PlaceRestored(Card(), slot);
}

void CardSession::AfterHistoryStep(const CHagiroDoc& previous, const std::vector<PictureSwap>& swapped)
{
    CHagiroDoc& card = Card();
    m_items.BuildTextBlocks(card);
    // A picture that stayed in its slot moves as its record moved (a drag taken back).
    for (size_t i = 0; i < m_items.m_pImage.size(); ++i) {
        const bool exchanged = std::any_of(swapped.begin(), swapped.end(),
                                           [i](const PictureSwap& swap) { return swap.slot == static_cast<int>(i); });
        // The clip moves by the difference between the records: if x goes from 40 back to 25, it
        // shifts by -15.
        if (m_items.m_pImage[i] && !exchanged)
            m_items.m_pImage[i]->OffsetBy(card.m_nImgX[i] - previous.m_nImgX[i], card.m_nImgY[i] - previous.m_nImgY[i]);
        // One put back stands where its record says (a handle's drag moves the corner it kept).
        else if (m_items.m_pImage[i] && card.m_nImgState[i] == IMG_PRESENT)
            m_items.m_pImage[i]->MoveTo(card.m_nImgX[i], card.m_nImgY[i]);
    }
    // Sent only after texts and pictures match the exchanged records, so listeners find the new
    // state.
    emit HistoryStepped();
    RequestRepaint();
}

void CardSession::MarkModified()
{
    m_document.SetModifiedFlag(true);
}

void CardSession::RequestRepaint()
{
    m_document.UpdateAllViews();
}

void CardSession::RepaintNow()
{
    emit RepaintNowRequested();
}
