/*
 * Carries the address side's options between AddressSideSettings and one section of the profile.
 * Loading starts from a default-built struct and replaces each enum or nudge that is out of range
 * with a fallback, so a damaged entry costs only its own option. Saving writes the same keys in
 * the same encodings, so a key or encoding changed on one side has to change on the other. Nudges
 * are held per card type, and LayoutOptions() puts the chosen type's nudge into the options handed
 * to the layout.
 */
#include "output/AddressSideSettings.h"

#include <sstream>

#include "platform/ProfileFile.h"

namespace {

const std::string kSection = "ADDRESS";

// Both limits are allowed. A value outside them is replaced, not clamped: 7 in the range 0 to 4
// with fallback 0 gives 0, not 4.
int InRange(int value, int low, int high, int fallback)
{
    return value < low || value > high ? fallback : value;
}

// Takes the enum as numbered from 0 to count - 1. An enumerator added to a type read with a
// literal count needs that count raised, or its saved value reads back as the fallback.
template <typename Enum>
Enum ReadEnum(const ProfileFile& profile, const char* key, Enum fallback, int count)
{
    const int value = profile.GetInt(kSection, key, static_cast<int>(fallback));
    return static_cast<Enum>(InRange(value, 0, count - 1, static_cast<int>(fallback)));
}

// Type 2 and axis 'X' give "NUDGE2X". The number is the card type's enum value, so renumbering the
// types would hand the stored nudges to other cards.
std::string NudgeKey(size_t type, char axis)
{
    return "NUDGE" + std::to_string(type) + axis;
}

// Seven box lefts, then the top, width and height, in tenths of a millimetre.
std::optional<PostalBoxes> ParseSenderBoxes(const std::string& text)
{
    std::istringstream in(text);
    std::array<int, 10> values{};
    for (int& value : values) {
        // One missing, unreadable or out-of-range number rejects the whole text. The upper limit
        // of 1480 tenths is 148 mm; text after the tenth number is not looked at.
        if (!(in >> value) || value < 0 || value > 1480)
            return std::nullopt;
    }
    // A box may start at 0 but must have a size.
    if (values[8] == 0 || values[9] == 0)
        return std::nullopt;
    PostalBoxes boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = {values[i] / 10.0, values[7] / 10.0, values[8] / 10.0, values[9] / 10.0};
    return boxes;
}

std::string SenderBoxesText(const PostalBoxes& boxes)
{
    // Adding 0.5 before the cast rounds to the nearest tenth, so a product that comes out just
    // below 443 is still written as 443.
    const auto tenths = [](double mm) { return std::to_string(static_cast<int>(mm * 10 + 0.5)); };
    std::string text;
    for (const RectMm& box : boxes)
        text += tenths(box.x) + " ";
    // Top and size are taken from the first box for all of them, as the text has room for only one
    // of each.
    return text + tenths(boxes[0].y) + " " + tenths(boxes[0].width) + " " + tenths(boxes[0].height);
}

}  // namespace

AddressLayoutOptions AddressSideSettings::LayoutOptions() const
{
    AddressLayoutOptions options = layout;
    // Changes only the copy; whatever nudge the stored layout carries is overridden here.
    options.nudge = nudges[static_cast<size_t>(layout.cardType)];
    return options;
}

AddressSideSettings LoadAddressSideSettings(const ProfileFile& profile)
{
    AddressSideSettings settings;
    AddressLayoutOptions& layout = settings.layout;
    layout.cardType = ReadEnum(profile, "CARD", layout.cardType, static_cast<int>(kAddressCardTypes.size()));
    layout.direction = ReadEnum(profile, "DIRECTION", layout.direction, 2);
    layout.digits = ReadEnum(profile, "DIGITS", layout.digits, 5);
    layout.hyphens = ReadEnum(profile, "HYPHEN", layout.hyphens, 3);
    layout.sender = profile.GetInt(kSection, "SENDER", 1) != 0;
    layout.drawBoxes = profile.GetInt(kSection, "BOXES", 1) != 0;
    layout.onchu = ReadEnum(profile, "ONCHU", layout.onchu, 2);
    layout.airMail = profile.GetInt(kSection, "AIRMAIL", 1) != 0;
    settings.face = ReadEnum(profile, "FONT", settings.face, static_cast<int>(kAddressFaces.size()));
    for (size_t type = 0; type < settings.nudges.size(); ++type) {
        const auto read = [&](char axis) {
            // Stored with an offset so that the profile's reader (digits only) gets negatives back.
            const int stored = profile.GetInt(kSection, NudgeKey(type, axis), AddressSideSettings::kNudgeLimit);
            // A stored 38 gives 38 - 50 = -12 tenths, a missing key 50 - 50 = 0, and a stored 130
            // gives 80, which is out of range and becomes 0.
            return InRange(stored - AddressSideSettings::kNudgeLimit, -AddressSideSettings::kNudgeLimit,
                           AddressSideSettings::kNudgeLimit, 0);
        };
        settings.nudges[type] = {read('X'), read('Y')};
    }
    layout.senderBoxes = ParseSenderBoxes(profile.GetString(kSection, "SENDERBOXES", ""));
    return settings;
}

bool SaveAddressSideSettings(ProfileFile& profile, const AddressSideSettings& settings)
{
    const AddressLayoutOptions& layout = settings.layout;
    // The chain stops at the first write that fails; the writes before it are not taken back.
    bool ok = profile.WriteInt(kSection, "CARD", static_cast<int>(layout.cardType)) &&
              profile.WriteInt(kSection, "DIRECTION", static_cast<int>(layout.direction)) &&
              profile.WriteInt(kSection, "DIGITS", static_cast<int>(layout.digits)) &&
              profile.WriteInt(kSection, "HYPHEN", static_cast<int>(layout.hyphens)) &&
              profile.WriteInt(kSection, "SENDER", layout.sender ? 1 : 0) &&
              profile.WriteInt(kSection, "BOXES", layout.drawBoxes ? 1 : 0) &&
              profile.WriteInt(kSection, "ONCHU", static_cast<int>(layout.onchu)) &&
              profile.WriteInt(kSection, "AIRMAIL", layout.airMail ? 1 : 0) &&
              profile.WriteInt(kSection, "FONT", static_cast<int>(settings.face));
    for (size_t type = 0; ok && type < settings.nudges.size(); ++type) {
        ok = profile.WriteInt(kSection, NudgeKey(type, 'X'),
                              settings.nudges[type].rightTenths + AddressSideSettings::kNudgeLimit) &&
             profile.WriteInt(kSection, NudgeKey(type, 'Y'),
                              settings.nudges[type].downTenths + AddressSideSettings::kNudgeLimit);
    }
    // Without measured boxes the key is deleted, or the next load would bring the former boxes
    // back.
    if (ok)
        ok = layout.senderBoxes ? profile.WriteString(kSection, "SENDERBOXES", SenderBoxesText(*layout.senderBoxes))
                                : profile.DeleteKey(kSection, "SENDERBOXES");
    return ok;
}
