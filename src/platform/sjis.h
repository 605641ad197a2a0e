#pragma once
// UTF-8 to Shift-JIS (CP932) conversion, through the C library's iconv.
#include <string>
#include <string_view>

namespace lambert {

// Converts UTF-8 text to CP932 bytes. Returns false (and converts what it can, writing '?' for
// the rest) when some character has no CP932 form.
bool EncodeCp932(std::string_view utf8, std::string& out);

// The width of a text in CP932 bytes: one for ASCII, two for a full-width character.
int Cp932Width(std::string_view utf8);

}  // namespace lambert
