#include "exact/ExactBlock.h"

#include <stdexcept>

#include "exact/ExactJson.h"
#include "exact/ExactNumbers.h"

namespace simplex {
namespace {

// "30 с", "0.5 с": the limit to the microsecond, without trailing zeros.
std::string Seconds(double limit) {
  const long long us = static_cast<long long>(limit * 1e6 + 0.5);
  std::string text = std::to_string(us / 1000000);
  if (us % 1000000 != 0) {
    std::string fraction = std::to_string(1000000 + us % 1000000).substr(1);
    while (fraction.back() == '0') fraction.pop_back();
    text += "." + fraction;
  }
  return text + " с";
}

// What a stop leaves unproven, in words: the 80-bit verdict, or with no
// 80-bit verdict (fromStart) the problem's.
std::string StoppedText(const ExactStopped& stopped, const ExactControl& control, bool fromStart) {
  const std::string how = stopped.Why() == ExactStopped::Reason::Cancelled
                              ? "вычисление прервано"
                              : "не хватило отведённого времени (" + Seconds(control.LimitSeconds()) + ")";
  const char* unproven = fromStart ? "задача точно не решена" : "вердикт 80-битного решения точно не проверен";
  return how + "; " + unproven + " (остановлено: " + stopped.Stage() + ")";
}

// Runs `solve`, keeping whatever stops the exact path inside the block.
template <typename Solve>
ExactBlock InBlock(Solve solve, const ExactControl& control, bool fromStart) {
  ExactBlock block;
  try {
    block.answer = solve();
  } catch (const ExactStopped& stopped) {
    block.error = StoppedText(stopped, control, fromStart);
  } catch (const SimplexError& error) {
    // A refused number, a singular system or a proof that failed its check:
    // none of them is the 80-bit solve's business.
    block.error = error.what();
  } catch (const std::length_error& error) {
    block.error = std::string("числа слишком длинны для точной арифметики (") + error.what() + ")";
  }
  return block;
}

}  // namespace

ExactBlock CertifyStoreSolveInBlock(SolveOutcome outcome, const ExactControl& control) {
  return InBlock([&] { return CertifyStoreSolve(outcome, &control); }, control, false);
}

ExactBlock CertifySnapshotInBlock(const StoreSolveSnapshot& snapshot, const ExactControl& control) {
  return InBlock([&] { return CertifySnapshot(snapshot, &control); }, control, false);
}

ExactBlock SolveStoreFromStartInBlock(const ExactControl& control) {
  return InBlock([&] { return SolveStoreFromStart(&control); }, control, true);
}

JsonDocument ExactBlockJson(const ExactBlock& block, SolveOutcome outcome) {
  if (!block.answer) return ExactRefusalJson(block.error);
  return ExactJson(*block.answer, outcome);
}

}  // namespace simplex
