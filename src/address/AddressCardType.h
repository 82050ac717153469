#pragma once
// The kinds of card the address side is printed on, and where each has its postal-code boxes.
// Positions are in millimetres on the 100 x 148 mm card, x to the right, y down from its top-left
// corner.

#include <array>
#include <cstddef>

inline constexpr double kCardWidthMm = 100.0;
inline constexpr double kCardHeightMm = 148.0;

enum class AddressCardType {
    Ordinary,  // 通常はがき
    NewYear,  // 年賀はがき
    Private,  // 私製はがき: no boxes printed on it
    ReplyOutgoing,  // 往復はがき, the half that goes out
    ReplyReturn,  // 往復はがき, the half that comes back, addressed to the sender with 行
    ReplyUnfolded,  // 往復はがき printed unfolded: both faces of the 200 x 148 mm sheet
};

inline constexpr std::array<AddressCardType, 6> kAddressCardTypes = {
    AddressCardType::Ordinary,      AddressCardType::NewYear,     AddressCardType::Private,
    AddressCardType::ReplyOutgoing, AddressCardType::ReplyReturn, AddressCardType::ReplyUnfolded};

// The unfolded 往復はがき: two cards side by side, 200 mm wide and 148 mm high. Japan Post sells
// it flat; folded so that the 往信 address faces out, its two faces are (seen with the address
// half on the left) 往信 address | 返信 message, and on the back 返信 address | 往信 message.
// Each half takes the boxes of an ordinary card, measured from its own top-right corner.
inline constexpr double kReplySheetWidthMm = 2 * 100.0;

struct RectMm {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
    double CentreX() const { return x + width / 2; }
    double CentreY() const { return y + height / 2; }
    bool operator==(const RectMm&) const = default;
};

using PostalBoxes = std::array<RectMm, 7>;

// A user's correction of a card type's box positions, in 0.1 mm steps (real cards drift by up
// to about 1 mm from one printing to the next).
struct BoxNudge {
    int rightTenths = 0;
    int downTenths = 0;
    bool operator==(const BoxNudge&) const = default;
};

// The band at the bottom of a 年賀はがき that carries the lottery number (お年玉くじ番号): the
// layout keeps everything above kNewYearLotteryTopMm on those cards.
inline constexpr double kNewYearLotteryTopMm = 133.0;

// The printed page of a card type: width and height in mm, and how many faces a card takes.
struct AddressPage {
    double width = kCardWidthMm;
    double height = kCardHeightMm;
    int faces = 1;
};
AddressPage PageOf(AddressCardType type);

// True when the boxes are printed on the card itself (the program draws them only on cards
// without them, and only when asked).
bool HasPrintedBoxes(AddressCardType type);

// The recipient's seven boxes, moved by a nudge. Every card type is printed to the same nominal
// figures; what differs from one printing to the next is each type's own nudge.
PostalBoxes RecipientBoxes(BoxNudge nudge = {});

// How a drawn box is ruled: Japan Post asks 0.4 to 0.6 mm for boxes 1 to 3 and 0.2 to 0.4 mm for
// boxes 4 to 7 on a private card.
double BoxRuleMm(size_t box);
// The hyphen mark printed between boxes 3 and 4, as a filled rectangle.
RectMm HyphenMark(const PostalBoxes& boxes);
