#pragma once
// UTF-8 to Shift-JIS (CP932), by a constant table: no converter and no allocation.
#include <cstddef>
#include <string>
#include <string_view>

namespace lambert {

struct Cp932Step {
    std::size_t Read = 0;     // bytes of the UTF-8 text consumed
    std::size_t Written = 0;  // CP932 bytes written
    bool Ok = true;           // false when some character had no CP932 form ('?' written for it)
};

// Encodes whole characters of the UTF-8 text into out (at most capacity bytes) until the text or
// the room runs out. A character with no CP932 form, or a broken UTF-8 sequence, becomes one '?'
// and takes the continuation bytes that follow it along.
Cp932Step EncodeCp932(std::string_view utf8, char* out, std::size_t capacity);

// The same for a text that fits: out has room for at least utf8.size() bytes (a CP932 text is
// never longer than its UTF-8 form). Returns the bytes written.
std::size_t EncodeCp932Fitting(std::string_view utf8, char* out);

// The same into a string (appended), for tests and tools. False when some character had no form.
bool EncodeCp932(std::string_view utf8, std::string& out);

// Whether every character of the text has a CP932 form.
bool HasCp932Form(std::string_view utf8);

// The width of a text in CP932 bytes: one for ASCII, two for a full-width character.
int Cp932Width(std::string_view utf8);

}  // namespace lambert
