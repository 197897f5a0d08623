#include "text/Cp1251.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace simplex {
namespace {

// One iconv descriptor per direction, opened on first use and kept for the
// life of the process (the conversion is stateless for these encodings).
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts in, putting `replacement` for each input sequence that has no
  // form in the target and skipping `skip` bytes of it (1 for a single-byte
  // source; for UTF-8 the whole sequence).
  void Convert(std::string_view in, std::string& out, std::string_view replacement, bool utf8Source) {
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[1024];
    while (srcLeft > 0) {
      char* dst = buf;
      size_t dstLeft = sizeof buf;
      size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buf, static_cast<size_t>(dst - buf));
      if (r != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: an unconvertible or incomplete sequence.
      out.append(replacement);
      size_t skip = 1;
      if (utf8Source) {
        const auto lead = static_cast<unsigned char>(*src);
        skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (skip > srcLeft) skip = srcLeft;
      }
      src += skip;
      srcLeft -= skip;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
  }

 private:
  iconv_t cd_;
};

bool IsAscii(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  static Converter decoder("UTF-8", "CP1251");
  std::string out;
  decoder.Convert(bytes, out, "\xEF\xBF\xBD", false);
  return out;
}

void AppendCp1251(std::string& out, std::string_view text) {
  if (IsAscii(text)) {
    out.append(text);
    return;
  }
  static Converter encoder("CP1251", "UTF-8");
  encoder.Convert(text, out, "?", true);
}

std::string Utf8ToCp1251(std::string_view text) {
  std::string out;
  AppendCp1251(out, text);
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  size_t k = 0;
  while (k < bytes.size()) {
    const unsigned char c = static_cast<unsigned char>(bytes[k]);
    const int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (more < 0 || (more > 0 && c < 0xC2)) return false;
    ++k;
    for (int m = 0; m < more; ++m, ++k) {
      if (k >= bytes.size() || (static_cast<unsigned char>(bytes[k]) >> 6) != 2) return false;
    }
  }
  return true;
}

}  // namespace simplex
