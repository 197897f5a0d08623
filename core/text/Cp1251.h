// Conversion between the CP1251 bytes of the text files and the UTF-8 text
// the program works with, done with glibc's iconv at the file boundary.
#pragma once

#include <string>
#include <string_view>

namespace simplex {

// Bytes that CP1251 leaves undefined become U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);

// Whether bytes are well-formed UTF-8 (no stray continuation bytes, no
// overlong two-byte forms, no cut sequence): how a text saved as UTF-8 is
// told from one in CP1251, whose letters almost never form such sequences.
bool IsValidUtf8(std::string_view bytes);

// Characters CP1251 cannot hold become "?".
std::string Utf8ToCp1251(std::string_view text);

// Appends the CP1251 form of text to out; ASCII is copied as it stands.
void AppendCp1251(std::string& out, std::string_view text);

}  // namespace simplex
