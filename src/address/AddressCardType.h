#pragma once
// The kinds of card the address side is printed on, and where each has its postal-code boxes.
// Positions are in millimetres on the 100 x 148 mm card, x to the right, y down from its top-left
// corner.

#include <array>
#include <cstddef>

inline constexpr double kCardWidthMm = 100.0;
inline constexpr double kCardHeightMm = 148.0;

enum class AddressCardType {
    Ordinary,      // 通常はがき
    NewYear,       // 年賀はがき
    Private,       // 私製はがき: no boxes printed on it
    ReplyOutgoing, // 往復はがき, the half that goes out
    ReplyReturn,   // 往復はがき, the half that comes back
};

inline constexpr std::array<AddressCardType, 5> kAddressCardTypes = {
    AddressCardType::Ordinary, AddressCardType::NewYear, AddressCardType::Private,
    AddressCardType::ReplyOutgoing, AddressCardType::ReplyReturn};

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

// True when the boxes are printed on the card itself (the program draws them only on cards
// without them, and only when asked).
bool HasPrintedBoxes(AddressCardType type);

// The recipient's seven boxes, moved by a nudge. Every card type is printed to the same nominal
// figures; what differs from one printing to the next is each type's own nudge.
PostalBoxes RecipientBoxes(BoxNudge nudge = {});
