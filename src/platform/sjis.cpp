#include "platform/sjis.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/cp932_table.h"

namespace lambert {

namespace {

// The CP932 form of a code point of the plane: 0 for none, below 0x100 one byte, else two.
constexpr unsigned FormOf(unsigned cp) {
    const unsigned page = cp932::kPageOf[cp >> 8];
    return page == 0 ? 0 : cp932::kPages[page - 1][cp & 0xFF];
}

// The sixteen payload bits of a three-byte sequence (its first four bytes read as one little-
// endian word) gathered into a table index by one multiply: cheaper than assembling the code
// point, and without collisions (found by search; every character's form is tested).
constexpr unsigned ThreeByteIndex(uint32_t w) { return (((w & 0x3F3F0Fu) * 0x4011u) >> 6) & 0xFFFFu; }

constexpr uint32_t ThreeByteWord(unsigned cp) {
    return (0xE0u | (cp >> 12)) | ((0x80u | ((cp >> 6) & 0x3Fu)) << 8) | ((0x80u | (cp & 0x3Fu)) << 16);
}

// The two-byte form of every three-byte character that has one, by ThreeByteIndex, its bytes in
// the order they are written (0: none, or a one-byte form). Overlong sequences (below U+0800) have
// none.
constexpr std::array<uint16_t, 0x10000> kThreeByteForms = [] {
    std::array<uint16_t, 0x10000> forms{};
    for (unsigned high = 0x08; high < 0x100; ++high) {
        const unsigned page = cp932::kPageOf[high];
        if (page == 0) continue;
        for (unsigned low = 0; low < 0x100; ++low) {
            const unsigned form = cp932::kPages[page - 1][low];
            if (form > 0xFF)
                forms[ThreeByteIndex(ThreeByteWord((high << 8) | low))] = static_cast<uint16_t>((form >> 8) | ((form & 0xFF) << 8));
        }
    }
    return forms;
}();

// Every text of the game passes through here, so the common cases are kept short: runs of ASCII
// are copied (eight bytes at a time where the room allows), a three-byte sequence with a two-byte
// form is looked up from one four-byte load, and everything else goes the general way. A CP932
// text is never longer than its UTF-8 form, so with room for the whole text the room is not
// checked at all.
template <bool CheckRoom>
Cp932Step Encode(std::string_view utf8, char* out, std::size_t capacity) {
    const auto* const begin = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = begin + utf8.size();
    char* const outEnd = out + capacity;
    const unsigned char* s = begin;
    char* o = out;
    bool ok = true;
    while (s < end) {
        const unsigned c = *s;
        if (c < 0x80) {
            if constexpr (!CheckRoom && std::endian::native == std::endian::little) {
                // Eight bytes at a time: copied whole, then kept up to the first non-ASCII one.
                // The room suffices, as the output never runs ahead of the input.
                while (end - s >= 8) {
                    uint64_t w;
                    std::memcpy(&w, s, 8);
                    std::memcpy(o, &w, 8);
                    const uint64_t high = w & 0x8080808080808080u;
                    const int n = high == 0 ? 8 : std::countr_zero(high) >> 3;
                    s += n;
                    o += n;
                    if (n < 8) break;
                }
                if (end - s >= 8) continue;
            }
            while (s < end && *s < 0x80) {
                if (CheckRoom && o == outEnd) goto done;
                *o++ = static_cast<char>(*s++);
            }
            continue;
        }
        if (CheckRoom && outEnd - o < 2) break;
        if constexpr (std::endian::native == std::endian::little) {
            // A run of three-byte characters with two-byte forms (kana, kanji, full-width marks).
            const unsigned char* const runStart = s;
            while (end - s >= 4 && (!CheckRoom || outEnd - o >= 2)) {
                uint32_t w;
                std::memcpy(&w, s, 4);
                if ((w & 0xC0C0F0u) != 0x8080E0u) break;  // 1110xxxx 10xxxxxx 10xxxxxx
                const uint16_t form = kThreeByteForms[ThreeByteIndex(w)];
                if (form == 0) break;
                std::memcpy(o, &form, 2);
                o += 2;
                s += 3;
            }
            if (s != runStart) continue;
        }
        unsigned form = 0;
        int length = 0;
        if (c - 0xE0u < 0x10u) {
            if (end - s >= 3) {
                const unsigned b1 = s[1] ^ 0x80u, b2 = s[2] ^ 0x80u;  // continuation bytes become 0..0x3F
                const unsigned cp = ((c & 0x0Fu) << 12) | (b1 << 6) | b2;
                if ((b1 | b2) < 0x40 && cp >= 0x800) {
                    form = FormOf(cp);
                    length = 3;
                }
            }
        } else if (c - 0xC2u < 0x1Eu && end - s >= 2) {
            const unsigned b1 = s[1] ^ 0x80u;
            if (b1 < 0x40) {
                form = FormOf(((c & 0x1Fu) << 6) | b1);
                length = 2;
            }
        }
        if (form == 0) {
            // No form: one mark for the lead byte and every continuation byte after it.
            *o++ = '?';
            ok = false;
            ++s;
            while (s < end && (*s & 0xC0) == 0x80) ++s;
            continue;
        }
        if (form > 0xFF) *o++ = static_cast<char>(form >> 8);
        *o++ = static_cast<char>(form & 0xFF);
        s += length;
    }
done:
    return {static_cast<std::size_t>(s - begin), static_cast<std::size_t>(o - out), ok};
}

}  // namespace

Cp932Step EncodeCp932(std::string_view utf8, char* out, std::size_t capacity) {
    return capacity >= utf8.size() ? Encode<false>(utf8, out, capacity) : Encode<true>(utf8, out, capacity);
}

std::size_t EncodeCp932Fitting(std::string_view utf8, char* out) {
    return Encode<false>(utf8, out, utf8.size()).Written;
}

namespace {

// Encodes the whole text through a small buffer, handing each filled part to the sink.
template <typename Sink>
bool EncodeInParts(std::string_view utf8, Sink sink) {
    bool ok = true;
    char buffer[256];
    while (!utf8.empty()) {
        Cp932Step step = EncodeCp932(utf8, buffer, sizeof buffer);
        sink(buffer, step.Written);
        ok = ok && step.Ok;
        utf8.remove_prefix(step.Read);
    }
    return ok;
}

}  // namespace

bool EncodeCp932(std::string_view utf8, std::string& out) {
    return EncodeInParts(utf8, [&](const char* bytes, std::size_t n) { out.append(bytes, n); });
}

bool HasCp932Form(std::string_view utf8) {
    return EncodeInParts(utf8, [](const char*, std::size_t) {});
}

int Cp932Width(std::string_view utf8) {
    int width = 0;
    EncodeInParts(utf8, [&](const char*, std::size_t n) { width += static_cast<int>(n); });
    return width;
}

}  // namespace lambert
