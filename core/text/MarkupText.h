// Text for the HTML page and the SVG picture: outside text escaped so that
// it always shows as text, numbers in their full value, and the wrapping of
// long labels where the markup cannot wrap by itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/Real80.h"

namespace simplex {

// Appends text with & < > " ' as character references. Bytes that are not
// valid UTF-8 and control characters other than tab and line feed (which
// neither HTML nor XML may hold) become U+FFFD.
void AppendEscaped(std::string& out, std::string_view text);
std::string Escaped(std::string_view text);

// The shortest decimal text that reads back as exactly x ("1.3333333333333333333",
// "-2", "1e+30"): the full value behind a rounded number.
std::string FullValue(Real80 x);

// Splits text at blanks into lines of at most width characters (code
// points); a word longer than width is cut.
std::vector<std::string> WrapText(std::string_view text, size_t width);

}  // namespace simplex
