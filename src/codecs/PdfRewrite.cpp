/*
 * Rewrites a PDF held in memory by collecting replacements and then writing the new file in one
 * forward pass. ReadXref finds the cross-reference table and the objects in use, and RewritePdf
 * turns matching objects into Edits, each a range of the old bytes with what takes its place. The
 * Edits are sorted and must not overlap. Positions are kept as old-file positions throughout;
 * Moved turns them into new ones only once the list of Edits is complete. At the end the offsets
 * in the copied table are overwritten in place, and a new startxref number is written before the
 * rest of the file.
 */
#include "codecs/PdfRewrite.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// A table entry has a fixed width: ten offset digits, a space, five generation digits, a space,
// the kind letter and a two-byte line end. That puts the kind at byte 17.
constexpr size_t kXrefEntrySize = 20;
constexpr size_t kOffsetDigits = 10;
// How far from the end of the file startxref is looked for.
constexpr size_t kTailSearch = 1024;
// A table longer than this is not one our writer made.
constexpr size_t kMaxObjects = 1000000;

using Bytes = std::span<const uint8_t>;

std::string_view View(Bytes bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

size_t SkipSpaces(std::string_view text, size_t at)
{
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return at;
}

// The whole number at `at` (after spaces); `at` moves past it. Nothing when there is none or it
// is too long to be an offset or a count.
std::optional<uint64_t> NumberAt(std::string_view text, size_t& at)
{
    at = SkipSpaces(text, at);
    const size_t start = at;
    uint64_t value = 0;
    // At most 15 digits are taken, so value stays below 10^15 and cannot overflow. A sixteenth
    // digit is left unread, and the check below then refuses the number instead of returning a
    // part of it.
    while (at < text.size() && IsDigit(text[at]) && at - start < 15)
        value = value * 10 + static_cast<uint64_t>(text[at++] - '0');
    if (at == start || (at < text.size() && IsDigit(text[at])))
        return std::nullopt;
    return value;
}

struct XrefEntry {
    size_t entryAt = 0;  // where the entry's ten offset digits are
    size_t objectAt = 0;  // the object's offset
    uint64_t number = 0;  // the object's number
};

// Positions in the old file that the rewrite needs: startxrefDigits to startxrefEnd is the number
// to be replaced, and tableAt is the value that number had.
struct Xref {
    size_t startxrefDigits = 0;  // where startxref's number begins
    size_t startxrefEnd = 0;
    size_t tableAt = 0;
    std::vector<XrefEntry> objects;  // in use ("n") only
};

std::optional<Xref> ReadXref(std::string_view text)
{
    const size_t tail = text.size() > kTailSearch ? text.size() - kTailSearch : 0;
    const size_t keyword = text.rfind("startxref");
    // rfind looks through the whole text, so a match before the tail is refused here. In a file
    // shorter than kTailSearch, tail is 0 and any match will do.
    if (keyword == std::string_view::npos || keyword < tail)
        return std::nullopt;
    Xref xref;
    size_t at = keyword + 9;
    // Only the position is noted here; at itself stays put, and NumberAt skips the same spaces
    // again.
    xref.startxrefDigits = SkipSpaces(text, at);
    const std::optional<uint64_t> tableAt = NumberAt(text, at);
    // The range test must come before substr, which throws when its start lies past the end of the
    // text.
    if (!tableAt || *tableAt >= text.size() || text.substr(*tableAt, 4) != "xref")
        return std::nullopt;
    xref.startxrefEnd = at;
    xref.tableAt = static_cast<size_t>(*tableAt);
    at = xref.tableAt + 4;
    const std::optional<uint64_t> first = NumberAt(text, at);
    const std::optional<uint64_t> count = NumberAt(text, at);
    // These limits also keep the entry positions and object numbers worked out below far from
    // overflow.
    if (!first || !count || *count > kMaxObjects || *first > kMaxObjects)
        return std::nullopt;
    at = SkipSpaces(text, at);
    // Dividing the bytes left, rather than multiplying the count, checks that all the entries fit
    // without a product that could overflow.
    if (at > text.size() || (text.size() - at) / kXrefEntrySize < *count)
        return std::nullopt;
    for (uint64_t i = 0; i < *count; ++i) {
        const size_t entry = at + static_cast<size_t>(i) * kXrefEntrySize;
        size_t digits = entry;
        const std::optional<uint64_t> offset = NumberAt(text, digits);
        // The number must end exactly ten bytes into the entry, because ten digits are later
        // written back over that place.
        if (!offset || digits != entry + kOffsetDigits || entry + 17 >= text.size())
            return std::nullopt;
        const char kind = text[entry + 17];
        // A free entry gives no object but still uses up a number. With first 0, the entry at i =
        // 3 is object 3 even when entry 0 is free.
        if (kind == 'f')
            continue;
        // Each object must start before the table, so the table's start can serve as the limit of
        // the last object.
        if (kind != 'n' || *offset >= xref.tableAt)
            return std::nullopt;
        xref.objects.push_back({entry, static_cast<size_t>(*offset), *first + i});
    }
    return xref;
}

// One object's text: from its offset to the end of its "endobj".
struct PdfObject {
    size_t start = 0;
    size_t end = 0;
    size_t dictionaryEnd = 0;  // where its stream begins, or its end
    uint64_t number = 0;
};

// limit is where the next object starts, or the table. Cutting the text from position 0 keeps the
// positions found valid for the whole file.
std::optional<PdfObject> ObjectAt(std::string_view text, const XrefEntry& entry, size_t limit)
{
    const size_t close = text.substr(0, limit).find("endobj", entry.objectAt);
    if (close == std::string_view::npos)
        return std::nullopt;
    PdfObject object{entry.objectAt, close + 6, close, entry.number};
    // The first "stream" before the end marks where the dictionary stops, so keys are not looked
    // for in stream data. Without one, dictionaryEnd stays at "endobj".
    const size_t stream = text.substr(0, close).find("stream", entry.objectAt);
    if (stream != std::string_view::npos)
        object.dictionaryEnd = stream;
    return object;
}

std::optional<uint64_t> KeyNumber(std::string_view dictionary, std::string_view key)
{
    size_t at = dictionary.find(key);
    while (at != std::string_view::npos) {
        size_t after = at + key.size();
        // A key counts only when white space follows it, so "/Width" does not match inside
        // "/Widths". The first such match decides, even if no number comes after it.
        if (after < dictionary.size() && IsSpace(dictionary[after]))
            return NumberAt(dictionary, after);
        at = dictionary.find(key, after);
    }
    return std::nullopt;
}

bool IsPage(std::string_view dictionary)
{
    for (size_t at = dictionary.find("/Type"); at != std::string_view::npos; at = dictionary.find("/Type", at + 5)) {
        const size_t value = SkipSpaces(dictionary, at + 5);
        // The letter after "/Page" is checked so that a "/Pages" tree node is not taken for a
        // page. Other "/Type" values let the search go on.
        if (dictionary.substr(value, 5) == "/Page" && (value + 5 >= dictionary.size() || dictionary[value + 5] != 's'))
            return true;
    }
    return false;
}

// The bytes from start to end replaced by text, then data (a photo's stream, not copied until
// the new file is written), then tail.
struct Edit {
    size_t start;
    size_t end;
    std::string text;
    Bytes data = {};
    std::string tail = {};

    size_t Size() const { return text.size() + data.size() + tail.size(); }
};

// Fixed notation with four decimals, as PDF numbers may not have an exponent: 612 becomes
// "612.0000".
std::string Number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    return buffer;
}

std::string BoxText(const char* name, const PdfBox& box)
{
    return std::string(name) + " [" + Number(box.left) + " " + Number(box.bottom) + " " + Number(box.right) + " " +
           Number(box.top) + "]";
}

// The object keeps its number, so references to it elsewhere in the file still hold. Its old
// dictionary is dropped whole. /Length counts the JPEG bytes alone, not the line break that starts
// the tail.
Edit ImageObject(const PdfObject& object, const PdfJpegImage& image)
{
    std::string text = std::to_string(object.number) + " 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Width " +
                       std::to_string(image.width) + "\n/Height " + std::to_string(image.height) +
                       "\n/BitsPerComponent 8\n/ColorSpace " + (image.components == 1 ? "/DeviceGray" : "/DeviceRGB") +
                       "\n/Filter /DCTDecode\n/Length " + std::to_string(image.jpeg.size()) + "\n>>\nstream\n";
    return {object.start, object.end, std::move(text), Bytes(image.jpeg), "\nendstream\nendobj"};
}

void Append(std::vector<uint8_t>& out, std::string_view text)
{
    out.insert(out.end(), text.begin(), text.end());
}

// Replaces the text from "/MediaBox" through the first "]" after it with all three boxes. The key
// must be in the page's own dictionary; a page that inherits its MediaBox gives nothing.
std::optional<Edit> PageBoxesEdit(std::string_view text, const PdfObject& object, const PdfPageBoxes& boxes)
{
    const std::string_view dictionary = text.substr(0, object.dictionaryEnd);
    const size_t media = dictionary.find("/MediaBox", object.start);
    if (media == std::string_view::npos)
        return std::nullopt;
    const size_t close = dictionary.find(']', media);
    if (close == std::string_view::npos)
        return std::nullopt;
    return Edit{media, close + 1,
                BoxText("/MediaBox", boxes.media) + "\n" + BoxText("/TrimBox", boxes.trim) + "\n" +
                    BoxText("/BleedBox", boxes.bleed)};
}

// Where a position of the old file lies in the new one.
size_t Moved(size_t at, const std::vector<Edit>& edits)
{
    int64_t shift = 0;
    for (const Edit& edit : edits) {
        // Only edits that end at or before the position shift it, so the start of a replaced
        // object is not moved by its own edit. If bytes 100 to 200 become 250 bytes, position 200
        // moves to 350 while 100 stays 100. The sum is signed because an edit may shrink the file.
        if (edit.end <= at)
            shift += static_cast<int64_t>(edit.Size()) - static_cast<int64_t>(edit.end - edit.start);
    }
    return static_cast<size_t>(static_cast<int64_t>(at) + shift);
}

// Padded with zeros to the table's width: 1234 becomes "0000001234". A larger offset gives more
// than ten characters, which RewritePdf refuses.
std::string OffsetDigits(size_t offset)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%010zu", offset);
    return buffer;
}

}  // namespace

std::optional<std::vector<uint8_t>> RewritePdf(std::span<const uint8_t> pdf, const std::vector<PdfJpegImage>& images,
                                               const std::optional<PdfPageBoxes>& boxes)
{
    const std::string_view text = View(pdf);
    const std::optional<Xref> xref = ReadXref(text);
    if (!xref)
        return std::nullopt;
    std::vector<Edit> edits;
    // One flag for each image, so that an image is used once and any left without an object can be
    // noticed.
    std::vector<bool> found(images.size(), false);
    bool anyPage = false;
    // Each object ends before the next one begins.
    std::vector<size_t> starts;
    for (const XrefEntry& entry : xref->objects)
        starts.push_back(entry.objectAt);
    std::sort(starts.begin(), starts.end());
    for (const XrefEntry& entry : xref->objects) {
        // The table need not list objects in file order, so the next start is looked up among the
        // sorted ones. upper_bound skips starts equal to this one.
        const auto next = std::upper_bound(starts.begin(), starts.end(), entry.objectAt);
        const std::optional<PdfObject> object = ObjectAt(text, entry, next == starts.end() ? xref->tableAt : *next);
        if (!object)
            return std::nullopt;
        const std::string_view dictionary = text.substr(object->start, object->dictionaryEnd - object->start);
        if (boxes && IsPage(dictionary)) {
            const std::optional<Edit> edit = PageBoxesEdit(text, *object, *boxes);
            if (!edit)
                return std::nullopt;
            edits.push_back(*edit);
            anyPage = true;
            continue;
        }
        // A missing /Width compares as not equal to 1, so such an object is passed over as well.
        if (dictionary.find("/Image") == std::string_view::npos || KeyNumber(dictionary, "/Width") != 1u)
            continue;
        const std::optional<uint64_t> height = KeyNumber(dictionary, "/Height");
        for (size_t i = 0; i < images.size(); ++i) {
            // Images with the same standInHeight are given out in turn, following the order of the
            // table. A missing /Height matches no image.
            if (!found[i] && height == images[i].standInHeight) {
                edits.push_back(ImageObject(*object, images[i]));
                found[i] = true;
                break;
            }
        }
    }
    // It is all or nothing: one image without its object, or boxes wanted in a file without a
    // page, gives no result.
    if ((boxes && !anyPage) || std::find(found.begin(), found.end(), false) != found.end())
        return std::nullopt;
    // The edits were gathered in table order, but the copying below only moves forward through the
    // file.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.start < b.start; });
    for (size_t i = 1; i < edits.size(); ++i) {
        // Edits may touch but not overlap, or the length copied between them would go below zero.
        if (edits[i].start < edits[i - 1].end)
            return std::nullopt;
    }

    // Written once into room made for all of it: the photos' streams are most of the file.
    size_t size = pdf.size() + kOffsetDigits + 1;
    for (const Edit& edit : edits)
        size += edit.Size();
    std::vector<uint8_t> out;
    out.reserve(size);
    size_t copied = 0;
    // copied is how far the old file has been dealt with. Each round copies the untouched bytes
    // before an edit, writes the replacement and skips the old range.
    for (const Edit& edit : edits) {
        Append(out, text.substr(copied, edit.start - copied));
        Append(out, edit.text);
        out.insert(out.end(), edit.data.begin(), edit.data.end());
        Append(out, edit.tail);
        copied = edit.end;
    }
    // This also copies the table, still with its old offsets.
    Append(out, text.substr(copied, xref->startxrefDigits - copied));
    // The new digits are as wide as the old, so overwriting them moves nothing. The generation and
    // kind after them stay as they were.
    for (const XrefEntry& entry : xref->objects) {
        const std::string digits = OffsetDigits(Moved(entry.objectAt, edits));
        const size_t at = Moved(entry.entryAt, edits);
        if (digits.size() != kOffsetDigits || at + kOffsetDigits > out.size())
            return std::nullopt;
        std::copy(digits.begin(), digits.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // This number may change its length, say from 900 to 1050, so it is appended rather than
    // overwritten.
    Append(out, std::to_string(Moved(xref->tableAt, edits)));
    Append(out, text.substr(xref->startxrefEnd));
    return out;
}
