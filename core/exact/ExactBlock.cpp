#include "exact/ExactBlock.h"

#include <stdexcept>

#include "exact/ExactJson.h"
#include "exact/ExactNumbers.h"
#include "exact/ExactReport.h"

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

std::vector<std::string> ExactBlockLines(const ExactBlock& block, SolveOutcome outcome,
                                         const std::vector<std::string>& rowLabels) {
  if (!block.answer) return ExactRefusalLines(block.error);
  return ExactReportLines(*block.answer, outcome, rowLabels);
}

namespace {

constexpr const char* kWhereToRead = " Подробности — «Анализ» → «Точное решение».";

std::string FloatVerdict(SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::Optimum:
      return "оптимум";
    case SolveOutcome::Infeasible:
      return "допустимых решений нет";
    case SolveOutcome::Unbounded:
      return "целевая функция не ограничена снизу";
  }
  return "";
}

std::string ExactVerdict(const ExactAnswer& answer) {
  if (answer.verdict == SolveOutcome::Optimum) {
    return "оптимум, минимум целевой функции = " + FormatFraction(answer.objective);
  }
  return FloatVerdict(answer.verdict);
}

}  // namespace

std::string ExactCorrectionNotice(const ExactBlock& block, SolveOutcome outcome) {
  if (!block.answer) {
    return "Точная проверка ответа не выполнена (" + block.error + "): ответ 80-битного метода не подтверждён." +
           kWhereToRead;
  }
  const ExactAnswer& answer = *block.answer;
  switch (CorrectionOf(answer, outcome)) {
    case ExactCorrection::None:
      return "";
    case ExactCorrection::Verdict:
      return "Точная арифметика исправляет ответ 80-битного метода: " + ExactVerdict(answer) + " (у метода — " +
             FloatVerdict(outcome) + ")." + kWhereToRead;
    case ExactCorrection::Value:
      return "Точная арифметика исправляет минимум 80-битного метода: точный минимум целевой функции = " +
             FormatFraction(answer.objective) + " (у метода — " + FormatFraction(answer.floatMinimum) + ")." +
             kWhereToRead;
  }
  return "";
}

JsonDocument ExactBlockJson(const ExactBlock& block, SolveOutcome outcome) {
  if (!block.answer) return ExactRefusalJson(block.error);
  return ExactJson(*block.answer, outcome);
}

}  // namespace simplex
