// What the bytes of a model file are, told before anything reads them as a
// model: a compressed file, a UTF-16 text or bytes that no model text holds
// are refused by name, since the library would read them as a different
// model or blame a harmless line.
#pragma once

#include <string>

namespace simplex::models {

// The text to read: the bytes without a UTF-8 byte-order mark at the start
// and without a Ctrl-Z that ends the file (as old editors write it). Throws
// ModelError for a compressed file (gzip, bzip2, xz), a UTF-16 text, and a
// control byte (0..31 other than tab, CR and LF), naming its line and
// column: such a byte would silently cut the line it is in.
std::string ModelTextOfBytes(std::string bytes);

}  // namespace simplex::models
