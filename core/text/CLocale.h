// The C locale, for the printf and strtold family where a text must use the
// point whatever the user's regional settings say.
#pragma once

#include <locale.h>

namespace simplex {

// The C locale, created once.
locale_t CLocale();

// Makes the C locale this thread's locale while the object lives.
class ScopedCLocale {
 public:
  ScopedCLocale() : previous_(uselocale(CLocale())) {}
  ~ScopedCLocale() { uselocale(previous_); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  locale_t previous_;
};

}  // namespace simplex
