/*
 * Moves photo files into one extension block of the card and back out to disk. Packing gathers a
 * photo for each distinct path of the present pictures, from the block the card already has or
 * from the file, measures the card that would result and only then replaces the block. Unpacking
 * writes the files first, and only when all are written points the pictures at them and drops the
 * block. Both edit the card last, so an early return with a fault leaves it as it was; the text
 * functions at the end turn the returned result into lines for the user.
 */
#include "card/PhotoPacking.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <span>

#include "card/HandOff.h"
#include "imaging/DibBlock.h"
#include "model/Archive.h"
#include "model/CHagiroDoc.h"
#include "model/FileBytes.h"
#include "model/PackedPhotos.h"
#include "model/ShiftJis.h"

namespace {

// Added once for every extension block in CardBytesWith, on top of the block's own bytes: 14 in
// all.
constexpr size_t kBlockHeaderBytes = 8 + 2 + 4;

bool FileIsThere(const std::string& path)
{
    // The error_code form does not throw. A path that cannot be queried counts as not there, so
    // its carried photo stays in the card.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The card file's size with payload in place of its packed photos.
size_t CardBytesWith(const CHagiroDoc& card, size_t payload)
{
    // Works on a copy, because the blocks are cleared to measure the records alone. The other
    // blocks are then added by size, and the old packed photos are left out since the new payload
    // replaces them.
    CHagiroDoc records = card;
    records.m_extensionBlocks.Clear();
    ArchiveWriter writer;
    records.Serialize(writer);
    size_t total = writer.Bytes().size() + kBlockHeaderBytes + payload;
    for (const CardExtensionBlock& block : card.m_extensionBlocks.All())
        if (block.marker != kPackedPhotosMarker)
            total += kBlockHeaderBytes + block.Bytes().size();
    return total;
}

// Compares where the bytes lie, not what they hold. A photo kept from the card still points into
// the card's own block and matches; one read from a file lies elsewhere and counts as a change.
// The order matters too.
bool SamePhotos(std::span<const PackedPhoto> a, std::span<const PackedPhoto> b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PackedPhoto& x, const PackedPhoto& y) {
        return x.path == y.path && x.bytes.data() == y.bytes.data() && x.bytes.size() == y.bytes.size();
    });
}

}  // namespace

PackResult PackCardPhotos(CHagiroDoc& card, PackChoice choice)
{
    const std::vector<PackedPhoto> carried = PackedPhotosOf(card.m_extensionBlocks);
    // Kept at their addresses while the photos point into them.
    std::deque<std::vector<uint8_t>> readFiles;
    std::vector<PackedPhoto> photos;
    PackResult result;
    for (size_t slot = 0; slot < kPictureSlotCount; ++slot) {
        const std::string& path = card.m_strImgPath[slot];
        // Pictures that share a path share one packed photo. A carried photo whose path no present
        // picture uses is never gathered, and so drops out of the card.
        if (card.m_nImgState[slot] != IMG_PRESENT || FindPackedPhoto(photos, path))
            continue;
        const std::string file = FileSystemPath(path);
        const PackedPhoto* kept = FindPackedPhoto(carried, path);
        // No file is read in this mode. With a.jpg and b.jpg both carried and only b.jpg missing
        // on disk, b.jpg is kept and a.jpg leaves the card.
        if (choice == PackChoice::OnlyWithoutFile) {
            if (kept && !FileIsThere(file)) {
                photos.push_back(*kept);
                result.keptWithoutFile.push_back(file);
            }
            continue;
        }
        // The carried bytes win even when a file exists at that path, so a later edit of the file
        // does not reach the card.
        if (kept) {
            photos.push_back(*kept);
            continue;
        }
        std::vector<uint8_t>& bytes = readFiles.emplace_back();
        std::string reason;
        // One photo that cannot be read fails the whole packing, before anything in the card has
        // changed.
        switch (ReadFileBytes(file, DibBlock::kMaxBytes, bytes, reason)) {
        case FileReadResult::Ok: break;
        case FileReadResult::CannotOpen: return {PackFault::CannotRead, file, reason, {}};
        case FileReadResult::TooLarge: return {PackFault::PhotoTooLarge, file, {}, {}};
        }
        photos.push_back({path, bytes});
    }
    // Leaves the block alone when nothing changed, including a card with no photos before or
    // after. The result still lists the photos kept without a file.
    if (SamePhotos(photos, carried))
        return result;
    // Encoded before the block is replaced: kept photos still point into the old block, and Set
    // would leave them dangling.
    std::vector<uint8_t> payload = EncodePackedPhotos(photos);
    if (CardBytesWith(card, payload.size()) > kMaxCardFileBytes)
        return {PackFault::CardTooLarge, {}, {}, {}};
    card.m_extensionBlocks.Set(kPackedPhotosMarker, kPackedPhotosVersion, std::move(payload));
    return result;
}

namespace {

// The part after the last '/': "a/b.jpg" gives "b.jpg". An empty name, "." or ".." cannot name a
// file, so "photo" stands in.
std::string NameOf(const std::string& file)
{
    const size_t slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        name = "photo";
    return name;
}

// "name.jpg", then "name (2).jpg", "name (3).jpg", ...
std::string Numbered(const std::string& name, int number)
{
    if (number == 1)
        return name;
    // Only the last dot starts the extension, and a leading dot does not: "a.b.jpg" becomes "a.b
    // (2).jpg", ".jpg" becomes ".jpg (2)".
    const size_t dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string extension = stem.size() == name.size() ? std::string() : name.substr(dot);
    return stem + " (" + std::to_string(number) + ")" + extension;
}

// The read limit is the photo's own size, so a longer file is refused instead of compared; a
// shorter one fails the comparison.
bool HoldsBytes(const std::string& path, std::span<const uint8_t> bytes)
{
    std::vector<uint8_t> there;
    return ReadFileBytes(path, bytes.size(), there) == FileReadResult::Ok && std::ranges::equal(there, bytes);
}

// A file in folder for the photo: a free name, or a file that already holds the same bytes.
std::string TargetFor(const std::string& folder, const std::string& name, std::span<const uint8_t> bytes,
                      const std::vector<std::string>& taken)
{
    for (int number = 1;; ++number) {
        const std::string target = folder + "/" + Numbered(name, number);
        // Names used earlier in this run are passed over even if the bytes match. Photos from
        // x/p.jpg and y/p.jpg become p.jpg and p (2).jpg.
        if (std::find(taken.begin(), taken.end(), target) != taken.end())
            continue;
        // When the check itself fails, exists returns false and the name is accepted; the write
        // that follows then reports the reason.
        std::error_code error;
        if (!std::filesystem::exists(target, error) || HoldsBytes(target, bytes))
            return target;
    }
}

}  // namespace

UnpackResult UnpackCardPhotos(CHagiroDoc& card, const std::string& folder)
{
    const std::vector<PackedPhoto> carried = PackedPhotosOf(card.m_extensionBlocks);
    if (carried.empty())
        return {UnpackFault::NothingPacked, {}, {}, {}};
    // Path changes are collected here and applied after the loop, so a failure at a later photo
    // leaves the earlier pictures on their old paths.
    std::vector<std::pair<std::string, std::string>> moved;  // card path, new card path
    UnpackResult result;
    for (size_t slot = 0; slot < kPictureSlotCount; ++slot) {
        const std::string& path = card.m_strImgPath[slot];
        const PackedPhoto* photo = FindPackedPhoto(carried, path);
        // A path already moved is not written a second time. Pictures whose photo is not carried
        // keep their paths.
        if (card.m_nImgState[slot] != IMG_PRESENT || photo == nullptr ||
            std::any_of(moved.begin(), moved.end(), [&](const auto& m) { return m.first == path; }))
            continue;
        const std::string target = TargetFor(folder, NameOf(FileSystemPath(path)), photo->bytes, result.written);
        // Checked before writing, so no file is created whose path the card could not record.
        const std::optional<std::string> cardPath = Utf8ToShiftJis(target);
        if (!cardPath || cardPath->size() >= kHandOffSize)
            return {UnpackFault::NameNotCardPath, target, {}, std::move(result.written)};
        std::string reason;
        if (!WriteFileBytesAtomically(target, photo->bytes, reason))
            return {UnpackFault::CannotWrite, target, reason, std::move(result.written)};
        result.written.push_back(target);
        moved.emplace_back(path, *cardPath);
    }
    for (const auto& [from, to] : moved)
        for (size_t slot = 0; slot < kPictureSlotCount; ++slot)
            if (card.m_nImgState[slot] == IMG_PRESENT && card.m_strImgPath[slot] == from)
                card.m_strImgPath[slot] = to;
    // Must come last, since the photos being written point into this block.
    card.m_extensionBlocks.Remove(kPackedPhotosMarker);
    return result;
}

namespace {

constexpr const char* kMsgPackFailed = "写真をカードに含められませんでした。";
constexpr const char* kMsgPhotoUnreadable = "次の写真のファイルを読めません。";
constexpr const char* kMsgPhotoTooLarge = "次の写真のファイルが大きすぎます。";
constexpr const char* kMsgCardTooLarge = "写真を含めると絵はがきファイルが大きくなりすぎます（256 MB まで）。";
constexpr const char* kMsgNothingPacked = "この絵はがきファイルには写真が含まれていません。";
constexpr const char* kMsgPathNotForCard =
    "写真の書き出し先の名前を絵はがきファイルに記録できません（シフトJISで表せない文字を含むか、長すぎます）。";
constexpr const char* kMsgCannotWritePhoto = "写真を書き出せませんでした。";
constexpr const char* kMsgKeptWithoutFile = "次の写真はファイルが見つからないため、カードに含めたまま保存しました。";

// Empty strings are skipped, so a missing system reason leaves no blank line: "A", "", "B" gives
// "A\nB".
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

std::string PackFailureText(const PackResult& result)
{
    switch (result.fault) {
    case PackFault::None: return {};
    case PackFault::CannotRead: return Lines({kMsgPackFailed, kMsgPhotoUnreadable, result.path, result.reason});
    case PackFault::PhotoTooLarge: return Lines({kMsgPackFailed, kMsgPhotoTooLarge, result.path});
    case PackFault::CardTooLarge: return Lines({kMsgPackFailed, kMsgCardTooLarge});
    }
    return {};
}

std::string UnpackFailureText(const UnpackResult& result)
{
    switch (result.fault) {
    case UnpackFault::None: return {};
    case UnpackFault::NothingPacked: return kMsgNothingPacked;
    case UnpackFault::NameNotCardPath: return Lines({kMsgPathNotForCard, result.path});
    case UnpackFault::CannotWrite: return Lines({kMsgCannotWritePhoto, result.path, result.reason});
    }
    return {};
}

std::string KeptWithoutFileText(const PackResult& result)
{
    if (result.keptWithoutFile.empty())
        return {};
    std::string text = kMsgKeptWithoutFile;
    for (const std::string& file : result.keptWithoutFile)
        text += "\n" + file;
    return text;
}
