#pragma once
// A small XML document as a tree, read with expat from UTF-8 text, and the writing of one. Each
// element keeps where it stood in the text, so an element the reader does not know can be kept
// exactly as it was written.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct XmlElement {
    std::string name;  // as written, with its prefix
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;  // the character data directly inside, joined
    std::vector<XmlElement> children;
    size_t line = 0;
    size_t begin = 0;  // the element's bytes in the text: from its '<' to after its end tag
    size_t end = 0;
    bool used = false;  // taken by a reader; the others are kept as written

    // The name without its prefix.
    std::string_view LocalName() const;
    // The attribute of that local name (namespace declarations aside); null, or empty, when there
    // is none.
    const std::string* FindAttribute(std::string_view localName) const;
    std::string Attribute(std::string_view localName) const;
};

// Deeper documents are refused: no address file nests anywhere near this.
inline constexpr size_t kMaxXmlDepth = 64;

struct XmlDocument {
    std::optional<XmlElement> root;  // nullopt when the text is not well-formed XML
    std::string error;  // expat's words for what is wrong, or the depth limit
    size_t errorLine = 0;
};

// Reads UTF-8 text, whatever its declaration says (the caller has converted it). No external
// entity or DTD is fetched.
XmlDocument ReadXml(std::string_view utf8);

// Text with & < > and (in attributes) quotes written as references; CR, and in attributes tab and
// line break too, as character references so they read back as themselves.
std::string XmlText(std::string_view text);
std::string XmlAttribute(std::string_view text);

// True for a name XML allows for an element (letters, digits, '_', '-', '.', ':' and any character
// beyond ASCII, not starting with a digit, '-' or '.').
bool IsXmlName(std::string_view name);
