/*
 * The function-local static makes concurrent first calls share one newlocale result.
 */
#include "text/CLocale.h"

namespace simplex {

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

}  // namespace simplex
