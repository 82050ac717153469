#pragma once
// The live objects a card window builds from its document: one image clip per used picture
// slot, one text block per shown text and sender item. They are built from the records, each
// picture's recorded edits are replayed as soon as it is read (when the card is opened or the
// picture placed), and they are drawn over the card in slot order. Drawing only reads the card. The card view and the batch renderer share this code, so the picture a
// file gives is the one the screen shows.

#include <QRect>
#include <QRegion>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/PictureImport.h"
#include "model/CClipDIB2.h"
#include "model/CHagiroDoc.h"
#include "text/CClptext.h"

class CPalette;
class QPainter;

// A picture drawn elsewhere than its clip says while a handle is dragged: stretched into rect and
// turned by degrees (counter-clockwise).
struct PicturePreview {
    int slot = -1;
    QRect rect;
    int degrees = 0;
};

class CardItems {
public:
    // A text of the card is handled in a 2000-byte buffer when the card is opened.
    static constexpr size_t kOpenTextBuffer = 2000;
    // nFrameStyle of a text drawn without its selection frame.
    static constexpr int kFrameHidden = 255;

    // Every card's pictures may be framed with a 和柄 border: the pattern drawing is registered.
    CardItems();

    std::array<std::unique_ptr<CClipDIB2>, kPictureSlotCount> m_pImage;
    std::array<std::unique_ptr<CClptext>, kTextSlotCount> m_pText;
    std::array<std::unique_ptr<CClptext>, kSenderItemCount> m_pSender;
    // The files (UTF-8) of the pictures that could not be read again when the card was opened,
    // named by the exports that leave them out.
    std::vector<std::string> m_missingPictures;
    // The slots whose file was not there (neither carried in the card): their paths stay in the
    // records, so the user can say where the files are now.
    std::vector<int> m_missingSlots;
    // Set by the window only while a handle is dragged; the outputs never see one.
    std::optional<PicturePreview> m_preview;

    // A block styled by the record and placed at its anchor with the text.
    static std::unique_ptr<CClptext> MakeTextBlock(const CMojimode& style, const std::string& text);

    // The shown sender items and the texts (with their shadows), from the records.
    void BuildTextBlocks(const CHagiroDoc& card);
    // Every present picture read again, from the photo the card carries or else from its file; a
    // slot whose picture cannot be read becomes empty (its file is named in m_missingPictures).
    // The photos decode together; progress hears how far (see ReloadCardPictures).
    void ReloadPictures(CHagiroDoc& card, MissingFiles missing = MissingFiles::EachTold,
                        const PictureReadProgress& progress = {});
    // Every present picture, just read again, replays its recorded edits. With progress the
    // pictures replay together off the calling thread, which is told all pictures read meanwhile.
    void ReplayPictures(CHagiroDoc& card, const CPalette* displayPalette, PictureLimits area,
                        const PictureReadProgress& progress = {});
    // The recorded edits replayed on the freshly read picture of slot: the saved edit list, or the
    // records in their fixed order (a picture too large for the card may be shrunk to fit, and
    // that scale recorded).
    void ReplayRecipe(CHagiroDoc& card, int slot, const CPalette* displayPalette, PictureLimits area);
    // The picture of slot read again from its file and given its recorded edits (after a trim or
    // a frame changed them); false, the slot empty, after the message when the file cannot be read.
    bool RebuildPicture(CHagiroDoc& card, int slot, const CPalette* displayPalette, PictureLimits area);
    // The picture of slot as its file holds it, before any edit; null after the message.
    static std::unique_ptr<CClipDIB2> SourcePicture(const CHagiroDoc& card, int slot);
    // A picture put back from its copy, already carrying its edits: at its recorded place with its watermark.
    void PlaceRestored(const CHagiroDoc& card, int slot);
    // Pictures, then texts, then sender items, each in slot order; frames as the tool mode shows them.
    void Draw(QPainter& painter, const CHagiroDoc& card, const QRect& rcCard) const;

    // The card as the view shows it, in view units: the blank card, then the items clipped to the
    // card area. With a drag region only that region within the card area is painted.
    void PaintCard(QPainter& painter, const CHagiroDoc& card, const QRegion* dragRegion = nullptr) const;

    // A picture's edit list on its freshly read clip: the base scale, the position, then every edit.
    static void ReplayEditList(CClipDIB2& clip, const PictureEditList& edits, int left, int top, PictureLimits limits);
};
