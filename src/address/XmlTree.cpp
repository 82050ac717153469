/*
 * Builds an element tree from XML text through expat's callbacks, and escapes text for writing
 * XML. ReadXml feeds the parser piece by piece; OnStart adds an element under the innermost open
 * one, OnText fills it and OnEnd closes it, all sharing one TreeBuilder passed as user data. A
 * callback refuses a document through Stop, which makes the parse fail, and ReadXml then returns
 * the reason and no tree.
 */
#include "address/XmlTree.h"

#include <expat.h>

#include <memory>

namespace {

// More elements than any address file holds; refused before the tree outgrows memory.
constexpr size_t kMaxXmlElements = 1'000'000;

// open holds the path from the root to the current element, and startTagEnds holds one entry for
// each element in it; both are pushed and popped together.
struct TreeBuilder {
    XML_Parser parser = nullptr;
    XmlDocument document;
    std::vector<XmlElement*> open;
    std::vector<size_t> startTagEnds;
    size_t elements = 0;
    std::string stopReason;

    // The first reason is kept, since expat may still make a callback after being stopped.
    // XML_FALSE means that the parse cannot be resumed.
    void Stop(std::string reason)
    {
        if (stopReason.empty())
            stopReason = std::move(reason);
        XML_StopParser(parser, XML_FALSE);
    }
};

size_t ByteIndex(XML_Parser parser)
{
    const XML_Index index = XML_GetCurrentByteIndex(parser);
    return index < 0 ? 0 : static_cast<size_t>(index);
}

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
{
    auto& builder = *static_cast<TreeBuilder*>(data);
    // Tested before the new element is added: with kMaxXmlDepth at 64, the 64th level is accepted
    // and the 65th refused.
    if (builder.open.size() >= kMaxXmlDepth)
        return builder.Stop("要素の入れ子が深すぎます");
    if (++builder.elements > kMaxXmlElements)
        return builder.Stop("要素が多すぎます");
    XmlElement element;
    element.name = name;
    // expat passes names and values in turn, ended by a null pointer.
    for (size_t i = 0; attributes[i] && attributes[i + 1]; i += 2)
        element.attributes.emplace_back(attributes[i], attributes[i + 1]);
    element.line = static_cast<size_t>(XML_GetCurrentLineNumber(builder.parser));
    element.begin = ByteIndex(builder.parser);
    builder.startTagEnds.push_back(element.begin + static_cast<size_t>(XML_GetCurrentByteCount(builder.parser)));
    XmlElement* placed = nullptr;
    if (builder.open.empty()) {
        builder.document.root = std::move(element);
        placed = &*builder.document.root;
    } else {
        // Growing this vector may move the earlier siblings, but those are closed already, so no
        // pointer in open refers to them. An element is therefore added only under the innermost
        // open one.
        builder.open.back()->children.push_back(std::move(element));
        placed = &builder.open.back()->children.back();
    }
    builder.open.push_back(placed);
}

void XMLCALL OnEnd(void* data, const XML_Char*)
{
    auto& builder = *static_cast<TreeBuilder*>(data);
    if (builder.open.empty())
        return;
    // An empty-element tag ends where its start tag ends.
    const int count = XML_GetCurrentByteCount(builder.parser);
    // For "</a>" at byte 20 the end is 20 + 4 = 24. For "<a/>" at byte 10 expat reports a count of
    // 0, and the start tag's end, 14, is used.
    builder.open.back()->end =
        count > 0 ? ByteIndex(builder.parser) + static_cast<size_t>(count) : builder.startTagEnds.back();
    builder.open.pop_back();
    builder.startTagEnds.pop_back();
}

void XMLCALL OnText(void* data, const XML_Char* text, int length)
{
    auto& builder = *static_cast<TreeBuilder*>(data);
    // expat may deliver one run of text in several calls, so it is appended. Text around a child
    // is joined as well: "x<b/>y" gives "xy".
    if (!builder.open.empty() && length > 0)
        builder.open.back()->text.append(text, static_cast<size_t>(length));
}

// Entities declared in the document itself are refused: an address file needs none, and they
// are the way to make a small file expand without end.
void XMLCALL OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                 const XML_Char*, const XML_Char*, const XML_Char*)
{
    static_cast<TreeBuilder*>(data)->Stop("文書の中で実体が宣言されています");
}

}  // namespace

std::string_view XmlElement::LocalName() const
{
    const std::string_view whole = name;
    const size_t colon = whole.rfind(':');
    return colon == std::string_view::npos ? whole : whole.substr(colon + 1);
}

// The pointer leads into attributes and is valid only while that vector is unchanged. Without the
// xmlns test, the declaration xmlns:id would be found as the attribute "id".
const std::string* XmlElement::FindAttribute(std::string_view localName) const
{
    for (const auto& [key, value] : attributes) {
        const size_t colon = key.rfind(':');
        const std::string_view local =
            colon == std::string::npos ? std::string_view(key) : std::string_view(key).substr(colon + 1);
        if (local == localName && !key.starts_with("xmlns"))
            return &value;
    }
    return nullptr;
}

// An absent attribute and an empty one look the same here; FindAttribute tells them apart.
std::string XmlElement::Attribute(std::string_view localName) const
{
    const std::string* value = FindAttribute(localName);
    return value ? *value : std::string();
}

XmlDocument ReadXml(std::string_view utf8)
{
    TreeBuilder builder;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"), &XML_ParserFree);
    if (!parser) {
        builder.document.error = "メモリが足りません";
        return std::move(builder.document);
    }
    builder.parser = parser.get();
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);
    XML_SetEntityDeclHandler(parser.get(), OnEntityDeclaration);
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    // The text is parsed in pieces expat can count in an int.
    constexpr size_t kPiece = 1u << 20;
    bool ok = true;
    // Text of 2.5 MiB takes three calls, the third marked as last. Empty text still gets one call,
    // so that expat reports the missing root element. A character cut between two pieces is put
    // together by expat.
    for (size_t at = 0; ok; at += kPiece) {
        const std::string_view piece = at < utf8.size() ? utf8.substr(at, kPiece) : std::string_view();
        const bool last = at + kPiece >= utf8.size();
        ok = XML_Parse(parser.get(), piece.data(), static_cast<int>(piece.size()), last ? XML_TRUE : XML_FALSE) ==
             XML_STATUS_OK;
        if (last)
            break;
    }
    if (!ok || !builder.stopReason.empty()) {
        builder.document.errorLine = static_cast<size_t>(XML_GetCurrentLineNumber(parser.get()));
        builder.document.error =
            builder.stopReason.empty() ? XML_ErrorString(XML_GetErrorCode(parser.get())) : builder.stopReason;
        // A tree read only in part is dropped, so a root means that the whole text was read.
        builder.document.root.reset();
    }
    return std::move(builder.document);
}

// Working byte by byte suits UTF-8, because the bytes of a multi-byte character are 0x80 or higher
// and match none of the cases.
std::string XmlText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r': out += "&#13;"; break;
        default:
            // The control characters XML cannot hold at all.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n')
                out += "\xEF\xBF\xBD";
            else
                out.push_back(c);
        }
    }
    return out;
}

// The value must be written between double quotes, since an apostrophe is not escaped. A raw tab
// or line break would be read back as a space.
std::string XmlAttribute(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '"': out += "&quot;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        default: out += XmlText(std::string_view(&c, 1));
        }
    }
    return out;
}

// "a2" passes and "2a" does not, because digits, "-" and "." are accepted only after the first
// byte. Bytes from 0x80 up are accepted without looking at which character they form.
bool IsXmlName(std::string_view name)
{
    if (name.empty())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
        const bool other = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!letter && !(i > 0 && other))
            return false;
    }
    return true;
}
