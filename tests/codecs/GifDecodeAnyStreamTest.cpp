// The decoder against a literal model of its dictionary: every pixel decoded is matched against
// the strings after the current one, entry by entry along the sibling lists, and a miss adds an
// entry. Random code streams, which no greedy writer would produce, take every path of the
// decoder's shortcuts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <vector>

#include "codecs/GifDecode.h"
#include "codecs/GifTestSupport.h"
#include "imaging/DibQuery.h"

namespace {

constexpr int kNone = -3;
constexpr int kUnused = -4;

class LiteralDecoder {
public:
    LiteralDecoder(const std::vector<uint8_t>& data, int minimumCodeSize, size_t pixelCount)
        : m_data(data), m_clear(1 << minimumCodeSize), m_pixels(pixelCount, 0)
    {
        Reset();
    }

    // The pixels top row first, the ones not reached 0.
    std::vector<uint8_t> Run()
    {
        size_t stored = 0;
        while (stored < m_pixels.size()) {
            int v = m_pending;
            if (v < 0) {
                v = NextPixel();
                if (v == kEnd)
                    break;
                if (v == m_clear) {
                    Reset();
                    continue;
                }
                m_pixels[stored++] = static_cast<uint8_t>(v);
                if (stored == m_pixels.size())
                    break;
            }
            if (Find(v))
                Descend();
            else
                Add(v);
        }
        return m_pixels;
    }

private:
    static constexpr int kEnd = -100;

    void Reset()
    {
        for (int i = 0; i < 4096; ++i)
            m_entries[i] = i < m_clear ? Entry{i, -1, i + 1, kNone} : Entry{kUnused, kUnused, kUnused, kUnused};
        m_entries[m_clear] = {-1, -1, kNone, kNone};
        m_nextFree = m_clear + 2;
        m_current = 0;
        m_prefix = -1;
        m_pending = -1;
        m_counter = m_clear;
        m_stack.clear();
        // Right after a clear there is no previous string: a code one past the table is corrupt.
        m_previous = -1;
    }

    bool Find(int v)
    {
        if (m_current == kNone) {
            m_state = -5;
            return false;
        }
        for (int n = m_current;; n = m_entries[n].sibling) {
            if (m_entries[n].value == v) {
                m_current = n;
                return true;
            }
            if (m_entries[n].sibling == kNone) {
                m_state = -6;
                m_current = n;
                return false;
            }
        }
    }

    void Add(int v)
    {
        if (m_nextFree < 4096) {
            m_entries[m_nextFree] = {v, m_prefix, kNone, kNone};
            if (m_state == -6)
                m_entries[m_current].sibling = m_nextFree;
            else
                m_entries[m_prefix].child = m_nextFree;
            ++m_nextFree;
        }
        m_pending = v;
        m_current = 0;
        m_prefix = -1;
    }

    void Descend()
    {
        m_pending = -1;
        m_prefix = m_current;
        m_current = m_entries[m_current].child;
    }

    int ReadCode()
    {
        if (m_counter < 4095)
            ++m_counter;
        const int width = std::bit_width(static_cast<unsigned>(m_counter));
        int code = 0;
        for (int i = 0; i < width; ++i, ++m_bit) {
            if (m_bit / 8 >= m_data.size())
                return kEnd;
            code |= (m_data[m_bit / 8] >> (m_bit % 8) & 1) << i;
        }
        return code;
    }

    void PushString(int code)
    {
        for (; code >= 0; code = m_entries[code].prefix)
            m_stack.push_back(m_entries[code].value);
    }

    int NextPixel()
    {
        if (m_stack.empty()) {
            const int k = ReadCode();
            if (k == kEnd || k == m_clear)
                return k;
            if (k == m_clear + 1)
                return kEnd;
            if (k < m_nextFree) {
                PushString(k);
            } else if (k == m_nextFree && m_previous >= 0 && m_previous < m_nextFree) {
                // (A previous code whose own string never entered the table names nothing: the
                // data is corrupt.)
                int first = m_previous;
                while (m_entries[first].prefix >= 0)
                    first = m_entries[first].prefix;
                m_stack.push_back(m_entries[first].value);
                PushString(m_previous);
            } else {
                return kEnd;
            }
            m_previous = k;
        }
        const int top = m_stack.back();
        m_stack.pop_back();
        return top;
    }

    struct Entry {
        int value, prefix, sibling, child;
    };
    const std::vector<uint8_t>& m_data;
    const int m_clear;
    std::vector<uint8_t> m_pixels;
    std::array<Entry, 4096> m_entries{};
    int m_nextFree = 0, m_current = 0, m_prefix = -1, m_state = 0, m_pending = -1, m_counter = 0;
    int m_previous = -1;
    size_t m_bit = 0;
    std::vector<int> m_stack;
};

// Codes at the widths the reader expects: the width follows a counter of the codes since the
// last clear code.
std::vector<uint8_t> PackCodes(const std::vector<int>& codes, int clear)
{
    std::vector<uint8_t> out;
    uint64_t bits = 0;
    int count = 0;
    int counter = clear;
    for (int code : codes) {
        if (counter < 4095)
            ++counter;
        bits |= uint64_t(code) << count;
        count += std::bit_width(static_cast<unsigned>(counter));
        for (; count >= 8; count -= 8, bits >>= 8)
            out.push_back(static_cast<uint8_t>(bits));
        if (code == clear)
            counter = clear;
    }
    if (count > 0)
        out.push_back(static_cast<uint8_t>(bits));
    return out;
}

// Mostly roots and recent codes, now and then one just past the table or a clear code.
std::vector<int> RandomCodes(std::mt19937& random, int clear, size_t count)
{
    std::vector<int> codes{clear};
    int sinceClear = 0;
    for (size_t i = 0; i < count; ++i) {
        const int roll = int(random() % 100);
        int code;
        if (roll < 1) {
            code = clear;
            sinceClear = 0;
        } else if (roll < 45 || sinceClear == 0) {
            code = int(random() % unsigned(clear));
        } else {
            const int top = std::min(4095, clear + 2 + sinceClear);
            code = clear + 2 + int(random() % unsigned(top - clear - 1));
        }
        if (code != clear)
            ++sinceClear;
        codes.push_back(code);
    }
    return codes;
}

std::vector<uint8_t> DecodedTopDown(const std::vector<uint8_t>& file, uint32_t width, uint32_t height)
{
    const GifDecodeResult result = GifDecode(file);
    std::vector<uint8_t> pixels;
    if (!result.picture)
        return pixels;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            pixels.push_back(IndexAt(result.picture, x, y));
    return pixels;
}

}  // namespace

TEST(GifDecodeAnyStream, EveryPixelIsWhatTheDictionaryGives)
{
    struct Case {
        int minimumCodeSize;
        uint16_t width, height;
        size_t codes;
    };
    // Narrow rows put strings across row ends; wide ones keep them inside.
    const Case cases[] = {{1, 7, 50, 120}, {2, 7, 50, 120}, {2, 61, 40, 900}, {3, 300, 20, 2500}, {8, 97, 90, 6000}, {8, 4000, 3, 9000}};
    std::mt19937 random(1234);
    for (const Case& c : cases)
        for (int round = 0; round < 30; ++round) {
            const int clear = 1 << c.minimumCodeSize;
            const std::vector<uint8_t> stream = PackCodes(RandomCodes(random, clear, c.codes), clear);
            GifBuilder gif(c.width, c.height);
            gif.Image(0, 0, c.width, c.height, false, static_cast<uint8_t>(c.minimumCodeSize), stream).Trailer();
            const std::vector<uint8_t> expected =
                LiteralDecoder(stream, c.minimumCodeSize, size_t{c.width} * c.height).Run();
            EXPECT_EQ(DecodedTopDown(gif.Data(), c.width, c.height), expected)
                << "code size " << c.minimumCodeSize << ", " << c.width << " x " << c.height << ", round " << round;
        }
}
