/*
 * Keeps a card's ground as bytes in one of the card's extension blocks. The encoder and decoder
 * must go through the same fields in the same order, since nothing in the bytes names them.
 * Reading checks the block's version before decoding, so a card without a ground, one from another
 * version and a damaged one stay apart.
 */
#include "design/GroundBlock.h"

#include <algorithm>
#include <cmath>

#include "model/Archive.h"
#include "model/CHagiroDoc.h"

namespace {

constexpr int kTenths = 10;
// Lets an unsigned word hold negative angles: -360 to 360 degrees become 0 to 7200.
constexpr int kAngleBias = 3600;
constexpr int kMaxAngleWord = 2 * kAngleBias;
// The decoder's upper limits; a value added after Picture or Right would be refused until these
// move with it.
constexpr uint8_t kLastKind = static_cast<uint8_t>(GroundKind::Picture);
constexpr uint8_t kLastEdge = static_cast<uint8_t>(BandEdge::Right);

// Checks that the kind has what it needs, which the field-by-field limits cannot tell. A gradient,
// for one, needs two colours.
bool Fits(const GroundLook& ground)
{
    switch (ground.kind) {
    case GroundKind::None: return true;
    case GroundKind::Colour: return !ground.colours.empty();
    case GroundKind::Gradient: return ground.colours.size() >= 2;
    case GroundKind::Pattern: return true;
    case GroundKind::Picture: return !ground.picturePath.empty();
    }
    return false;
}

}  // namespace

std::vector<uint8_t> EncodeGroundBlock(const GroundLook& ground)
{
    ArchiveWriter ar;
    ar.WriteByte(static_cast<uint8_t>(ground.kind));
    // Colours beyond the limit are dropped, so the count always matches the triples that follow
    // and stays within what the decoder accepts.
    const size_t count = std::min<size_t>(ground.colours.size(), kWagaraMaxColours);
    ar.WriteByte(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        ar.WriteByte(ground.colours[i].r);
        ar.WriteByte(ground.colours[i].g);
        ar.WriteByte(ground.colours[i].b);
    }
    // From here on each field is written whatever the kind, so the order never varies.
    ar.WriteByte(static_cast<uint8_t>(ground.gradient));
    // 12.34 degrees becomes 123.4, rounds to 123 and is stored as 3723; it reads back as 12.3.
    const long angle = std::lround(std::clamp(ground.angleDeg, -360.0, 360.0) * kTenths) + kAngleBias;
    ar.WriteWord(static_cast<uint32_t>(angle));
    ar.WriteByte(static_cast<uint8_t>(ground.band));
    ar.WriteWord(static_cast<uint32_t>(std::lround(std::clamp(ground.bandMm, 0.0, kMaxBandMm) * kTenths)));
    ar.WriteString(ground.kind == GroundKind::Pattern ? FormatWagaraLook(ground.pattern) : std::string());
    ar.WriteString(ground.picturePath);
    ar.WriteByte(static_cast<uint8_t>(ground.fit));
    return ar.Bytes();
}

std::optional<GroundLook> DecodeGroundBlock(std::span<const uint8_t> payload)
{
    ArchiveReader ar(payload);
    GroundLook ground;
    uint8_t kind = 0;
    uint8_t count = 0;
    if (!ar.ReadByte(kind) || kind > kLastKind || !ar.ReadByte(count) || count > kWagaraMaxColours)
        return std::nullopt;
    ground.kind = static_cast<GroundKind>(kind);
    for (uint8_t i = 0; i < count; ++i) {
        DesignRgb colour;
        if (!ar.ReadByte(colour.r) || !ar.ReadByte(colour.g) || !ar.ReadByte(colour.b))
            return std::nullopt;
        ground.colours.push_back(colour);
    }
    uint8_t shape = 0;
    uint16_t angle = 0;
    uint8_t edge = 0;
    uint16_t band = 0;
    std::string pattern;
    uint8_t fit = 0;
    // The tests run left to right, so this order is the file's order. The numbers are checked
    // here, before the casts below turn them into enum values.
    if (!ar.ReadByte(shape) || shape > 1 || !ar.ReadWord(angle) || angle > kMaxAngleWord || !ar.ReadByte(edge) ||
        edge > kLastEdge || !ar.ReadWord(band) || band > kMaxBandMm * kTenths || !ar.ReadString(pattern) ||
        !ar.ReadString(ground.picturePath) || !ar.ReadByte(fit) || fit > 1)
        return std::nullopt;
    ground.gradient = static_cast<GradientShape>(shape);
    // The word widens to int before the subtraction, so 3150 gives -450 and then -45 degrees.
    ground.angleDeg = static_cast<double>(angle - kAngleBias) / kTenths;
    ground.band = static_cast<BandEdge>(edge);
    ground.bandMm = static_cast<double>(band) / kTenths;
    ground.fit = static_cast<PictureFit>(fit);
    // For other kinds the pattern's text is read, to reach the fields after it, but not parsed.
    if (ground.kind == GroundKind::Pattern) {
        const WagaraLookResult read = ParseWagaraLook(pattern);
        if (!read.look)
            return std::nullopt;
        ground.pattern = *read.look;
    }
    if (!Fits(ground))
        return std::nullopt;
    return ground;
}

CardGroundRead ReadCardGround(const CHagiroDoc& card)
{
    const CardExtensionBlock* block = card.m_extensionBlocks.Find(kGroundMarker);
    if (!block)
        return {};
    // Any version but the known one is reported as later, and its bytes are not decoded.
    if (block->version != kGroundBlockVersion)
        return {GroundRead::LaterVersion, {}};
    const std::optional<GroundLook> ground = DecodeGroundBlock(block->Bytes());
    if (!ground)
        return {GroundRead::Damaged, {}};
    return {GroundRead::Read, *ground};
}

void WriteCardGround(CHagiroDoc& card, const GroundLook& ground)
{
    if (ground.Empty()) {
        card.m_extensionBlocks.Remove(kGroundMarker);
        return;
    }
    card.m_extensionBlocks.Set(kGroundMarker, kGroundBlockVersion, EncodeGroundBlock(ground));
}
