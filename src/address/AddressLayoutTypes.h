#pragma once
// The words of a laid-out address side, shared by the layout and its parts (cells, fitting, names,
// numbers, postal boxes, sender, abroad): the options a layout is made with, every character with
// its cell on the 100 x 148 mm card, the boxes drawn in red and the warnings.

#include <optional>
#include <string>
#include <vector>

#include "address/AddressCardType.h"
#include "address/AddressRecipient.h"

enum class AddressDirection { Vertical, Horizontal };

// How the digits of a vertical address are written.
enum class DigitStyle {
    KanjiPositional,  // 一〇
    KanjiTens,  // 十 (numbers up to 99; longer ones digit by digit)
    Upright,  // full-width digits standing upright
    SideBySide,  // two-digit numbers side by side in one cell (縦中横)
    // As Japanese mail reads: counted numbers in kanji words (五番十二号, 二十一階), two-digit
    // groups between hyphens side by side, single digits as kanji.
    Auto,
};

// What the hyphen of a block number becomes in a vertical address.
enum class HyphenStyle { LongVowel, VerticalBar, No };

// Who a card that has 御中 and a person on it is addressed to.
enum class OnchuChoice { Organisation, Person };

struct AddressLayoutOptions {
    AddressCardType cardType = AddressCardType::Ordinary;
    AddressDirection direction = AddressDirection::Vertical;
    DigitStyle digits = DigitStyle::Auto;
    HyphenStyle hyphens = HyphenStyle::LongVowel;
    bool sender = true;
    // Draw the boxes, the hyphen mark and 郵便はがき on a card that has none printed (私製はがき).
    bool drawBoxes = true;
    // AIR MAIL / PAR AVION on a card addressed abroad.
    bool airMail = true;
    OnchuChoice onchu = OnchuChoice::Organisation;
    BoxNudge nudge;  // the chosen card type's
    // Boxes the user measured on their cards for the sender's postal code; a row of digits
    // otherwise.
    std::optional<PostalBoxes> senderBoxes;
};

enum class GlyphFlow {
    Horizontal,  // drawn as it is
    Vertical,  // in a vertical column: the painter gives it its vertical form
    VerticalUpright,  // in a vertical column but drawn as it is (the vertical bar hyphen)
    SideBySide,  // two digits in one upright cell (縦中横)
};

enum class AddressPart {
    RecipientPostal,
    RecipientAddress,
    Company,
    Department,
    Title,
    Name,
    Honorific,
    SenderPostal,
    SenderAddress,
    SenderName,
    CardMark,  // what a private card must carry (郵便はがき), in red
    AirMail,  // AIR MAIL / PAR AVION on a card abroad
};

struct AddressGlyph {
    std::u32string text;  // one character, or the two digits of a side-by-side cell
    RectMm cell;
    double size = 0;  // the font's size in mm; a compressed cell is shorter along the line
    GlyphFlow flow = GlyphFlow::Horizontal;
    AddressPart part = AddressPart::Name;
    int face = 0;  // the face of the sheet (the 返信 address of an unfolded 往復はがき is on face 1)
};

// A box the painter rules in red (on a private card), or a filled mark when rule is 0.
struct DrawnBox {
    RectMm rect;
    double ruleMm = 0;
    int face = 0;
    bool operator==(const DrawnBox&) const = default;
};

enum class AddressWarningKind {
    BelowReadableSize,  // a part had to be set smaller than can be read comfortably
    TitleWithSama,  // a title followed by 様 (社長様)
    OnchuWithPerson,  // 御中 on a card that also names people: they are left off or given 様
    NoPostalCode,  // the postal code is not seven digits: the boxes stay empty
    Foreign,  // addressed abroad: set in Latin order, no boxes filled
    CountryNotLatin,  // abroad, and the country's name has no Latin letter a post office there can read
    SenderNotLatin,  // abroad, and no Latin form of the sender registered: the return address is Japanese
    TextSqueezed,  // a part could not be fitted and is squeezed past what can be read
    NoReturnAddress,  // a 往復はがき's 返信 half and no sender registered to address it to
};

struct AddressWarning {
    AddressWarningKind kind;
    AddressPart part;
    std::string text;  // the words concerned, UTF-8
    bool operator==(const AddressWarning&) const = default;
};

struct AddressLayout {
    AddressPage page;
    std::vector<AddressGlyph> glyphs;
    std::vector<DrawnBox> boxes;  // boxes and marks the painter draws in red (私製はがき, when asked)
    std::vector<AddressWarning> warnings;
};

// Below this size a part is still laid out, with a BelowReadableSize warning.
inline constexpr double kReadableSizeMm = 3.0;
