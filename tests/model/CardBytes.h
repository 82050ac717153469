/*
 * Appends numbers, strings and whole records to a public byte vector. Each append method returns
 * the object, so a record is written as one chain in file order. Numbers go in low byte first and
 * strings carry a length prefix; StyleRecord is built from these, and SimpleCard uses them all to
 * lay out a complete card.
 */
#pragma once
// Builds card-file bytes field by field for the model tests, independently of the archive writer.

#include <cstdint>
#include <string>
#include <vector>

class CardBytes {
public:
    CardBytes& Byte(uint8_t value)
    {
        bytes.push_back(value);
        return *this;
    }
    CardBytes& Word(uint16_t value) { return Byte(value & 0xFF).Byte(value >> 8); }
    CardBytes& Long(uint32_t value) { return Word(value & 0xFFFF).Word(value >> 16); }
    CardBytes& Raw(const std::string& text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // A text of 300 bytes gets the prefix FF 2C 01. From 65534 bytes on, the word is FFFF as a
    // marker and a 32-bit length follows.
    CardBytes& Str(const std::string& text)
    {
        if (text.size() < 255)
            Byte(static_cast<uint8_t>(text.size()));
        else if (text.size() < 65534)
            Byte(0xFF).Word(static_cast<uint16_t>(text.size()));
        else
            Byte(0xFF).Word(0xFFFF).Long(static_cast<uint32_t>(text.size()));
        return Raw(text);
    }

    // Fields hold the stored bits, so a negative value is given as its 16-bit pattern, such as
    // 65533 for -3.
    struct Style {
        uint8_t reserved = 0;
        uint16_t x = 0, y = 0;
        uint8_t red = 0, green = 0, blue = 0;
        uint16_t height = 16, width = 0, escapement = 0, orientation = 0, weight = 0;
        uint8_t italic = 0, underline = 0, strikeOut = 0, charSet = 128, outPrecision = 0, clipPrecision = 0,
                quality = 0, pitch = 0;
        std::string face = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
    };
    // Writes 26 fixed bytes, then the face with its length prefix. The order is the file's and
    // must match what CMojimode::Serialize reads.
    CardBytes& StyleRecord(const Style& s)
    {
        Byte(s.reserved).Word(s.x).Word(s.y).Byte(s.red).Byte(s.green).Byte(s.blue);
        Word(s.height).Word(s.width).Word(s.escapement).Word(s.orientation).Word(s.weight);
        Byte(s.italic).Byte(s.underline).Byte(s.strikeOut).Byte(s.charSet);
        Byte(s.outPrecision).Byte(s.clipPrecision).Byte(s.quality).Byte(s.pitch);
        return Str(s.face);
    }

    std::vector<uint8_t> bytes;
};

// A whole card of the given version whose every record holds the given style and simple values;
// with version 21 or more the shadow records follow.
inline CardBytes SimpleCard(uint16_t version, const CardBytes::Style& style = {})
{
    CardBytes card;
    card.Word(version).Long(1);
    // Only slot 0 holds a picture. The 15 and the 1 after it stand for angle -15, and the closing
    // 3 for watermark 2, stored one higher.
    for (int slot = 0; slot < 20; ++slot)
        card.Word(slot == 0 ? 1 : 0)
            .Word(50)
            .Word(60)
            .Word(30)
            .Word(40)
            .Word(15)
            .Long(1)
            .Str(slot == 0 ? "/pics/a.bmp" : "")
            .Word(1)
            .Word(0)
            .Word(3);
    for (int slot = 0; slot < 20; ++slot)
        card.Word(slot < 2 ? 1 : 0).Str("text").Word(0).Word(0).Word(0);
    for (int item = 0; item < 10; ++item)
        card.Word(1).Str("sender");
    for (int record = 0; record < 30; ++record)
        card.StyleRecord(style);
    if (version >= 21) {
        for (int slot = 0; slot < 20; ++slot)
            card.Byte(1).Byte(10).Byte(20).Byte(30).Long(static_cast<uint32_t>(-90)).Word(7);
    }
    return card;
}
