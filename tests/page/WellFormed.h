// Whether a page or a picture is well-formed XML (the page is written so
// that an XML reader takes it as well as a browser does).
#pragma once

#include <string>

namespace simplex::testing {

// "" when text is well-formed, else the reader's error with its line.
std::string XmlError(const std::string& text);

// The number of elements named name (in any namespace) in text.
int CountElements(const std::string& text, const std::string& name);

}  // namespace simplex::testing
