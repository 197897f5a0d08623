#include "exact/CommonDenominatorReduction.h"

#include <utility>
#include <vector>

#include "exact/TwoHalves.h"

namespace simplex {
namespace {

// Limbs of work (numerators times the length of the denominator) above
// which the reduction runs in two halves: a largest table has some 350,000.
constexpr size_t kLimbsForTwoThreads = 100000;

}  // namespace

void ReduceOverCommonDenominator(std::vector<std::vector<mpz_class>>& num, const mpz_class& den,
                                 const std::function<mpq_class&(size_t c, size_t i)>& place) {
  // g0 = gcd(D, every numerator): once it has settled, a numerator it
  // divides costs one division instead of a gcd.
  mpz_class common = den;
  for (size_t c = 0; c < num.size() && common != 1; ++c) {
    for (const mpz_class& x : num[c]) {
      if (x != 0 && !mpz_divisible_p(x.get_mpz_t(), common.get_mpz_t())) {
        mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), x.get_mpz_t());
      }
    }
  }
  mpz_class rest = den;
  if (common != 1) {
    mpz_divexact(rest.get_mpz_t(), rest.get_mpz_t(), common.get_mpz_t());
    for (std::vector<mpz_class>& column : num) {
      for (mpz_class& x : column) {
        if (x != 0) mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), common.get_mpz_t());
      }
    }
  }
  // The products below in two halves of the columns, on two threads where
  // the machine has them: a long multiplication and division per numerator.
  size_t entries = 0;
  for (const std::vector<mpz_class>& column : num) entries += column.size();
  const bool parallel = num.size() > 1 && entries * mpz_size(rest.get_mpz_t()) > kLimbsForTwoThreads && TwoProcessors();
  // G = gcd(D', product of the numerators): a prime p takes
  // min(v_p(D'), sum of v_p(x)) >= min(v_p(D'), v_p(x)) into G for every x,
  // so gcd(x, D') = gcd(x, G). The product is kept modulo D', which leaves
  // its gcd with D' as it is; each half keeps its own.
  mpz_class shared = 1;
  if (rest != 1) {
    mpz_class products[2] = {1, 1};
    RunTwoHalves(parallel, [&](int half) {
      mpz_class& product = products[half];
      for (size_t c = HalfBegin(num.size(), half); c < HalfEnd(num.size(), half); ++c) {
        for (const mpz_class& x : num[c]) {
          if (x == 0) continue;
          product *= x;
          mpz_mod(product.get_mpz_t(), product.get_mpz_t(), rest.get_mpz_t());
        }
      }
    });
    mpz_class product = products[0] * products[1];
    mpz_gcd(shared.get_mpz_t(), rest.get_mpz_t(), product.get_mpz_t());
  }
  const bool wordShared = mpz_fits_ulong_p(shared.get_mpz_t()) != 0;
  const unsigned long sharedWord = wordShared ? mpz_get_ui(shared.get_mpz_t()) : 0;
  // The fractions are made on this thread alone: each takes memory for its
  // denominator, and two threads taking and giving back memory of the same
  // heap wait on each other (a thousand switches per table, measured).
  mpz_class g;
  // D' / w for the few small gcds w that recur (2, 4, 5, ...): the same
  // long quotient is copied instead of divided out for every entry.
  std::vector<std::pair<unsigned long, mpz_class>> quotients;
  auto restOver = [&](unsigned long w) -> const mpz_class& {
    for (const auto& [word, quotient] : quotients) {
      if (word == w) return quotient;
    }
    mpz_class quotient;
    mpz_divexact_ui(quotient.get_mpz_t(), rest.get_mpz_t(), w);
    if (quotients.size() == 16) quotients.erase(quotients.begin());
    quotients.emplace_back(w, std::move(quotient));
    return quotients.back().second;
  };
  for (size_t c = 0; c < num.size(); ++c) {
    for (size_t i = 0; i < num[c].size(); ++i) {
      mpz_class& x = num[c][i];
      mpq_class& out = place(c, i);
      if (x == 0) {
        out = 0;
        continue;
      }
      // The gcd with G: in a word when G is one (word 0: in g).
      unsigned long word = 1;
      if (wordShared) {
        if (sharedWord != 1) word = mpz_gcd_ui(nullptr, x.get_mpz_t(), sharedWord);
      } else {
        mpz_gcd(g.get_mpz_t(), x.get_mpz_t(), shared.get_mpz_t());
        word = 0;
      }
      if (word == 1) {
        out.get_num().swap(x);
        out.get_den() = rest;
      } else if (word != 0) {
        mpz_divexact_ui(out.get_num_mpz_t(), x.get_mpz_t(), word);
        out.get_den() = restOver(word);
      } else {
        mpz_divexact(out.get_num_mpz_t(), x.get_mpz_t(), g.get_mpz_t());
        mpz_divexact(out.get_den_mpz_t(), rest.get_mpz_t(), g.get_mpz_t());
      }
    }
  }
}

}  // namespace simplex
