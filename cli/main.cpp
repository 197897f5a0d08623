// simplex-cli: the headless front end. Loads a data file (or an LP or MPS
// model, converted on the way), solves it, prints the results lines and, on
// request, the solution check, the sensitivity report, the exact answer,
// the model's variable map, or all of it as one JSON document.
//
//   simplex-cli [--details] [--check] [--ranges] [--json] [--exact]
//               [--exact-limit SECONDS] [--html PAGE.html] [--map]
//               [--format lp|mps|mod|dat] [--data MATHPROG-DATA]
//               [--tableau [--decimals] [--pivots LIST | --method dual|bigm |
//                --add-row ROW | --set-rhs I=VALUE | --set-cost J=VALUE ...]] FILE
//   simplex-cli --help | -h | --version
//
// Exit status: 0 optimum, 2 no feasible solution, 3 unbounded objective,
// 1 error (its text on stderr, nothing on stdout), 4 a pivot of --pivots
// that the rules do not allow (the tables up to it and the reason on stdout).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/Errors.h"
#include "exact/ExactBlock.h"
#include "messages/ExactMessages.h"
#include "input/LoadView.h"
#include "ModelFormat.h"
#include "ModelLoader.h"
#include "text/NumberFormat.h"
#include "steps/PageWriter.h"
#include "input/ProblemLoader.h"
#include "store/ProblemStore.h"
#include "analysis/ResultsJson.h"
#include "report/ResultsMemo.h"
#include "input/RowLabels.h"
#include "analysis/Sensitivity.h"
#include "messages/SensitivityMessages.h"
#include "report/TraceWriter.h"
#include "analysis/SolutionCheck.h"
#include "solve/CycleGuard.h"
#include "solve/InfeasibleStart.h"
#include "solve/Solver.h"
#include "steps/StepRecord.h"
#include "steps/StepRecorder.h"
#include "input/ProblemBuilders.h"
#include "tableau/TableauPage.h"
#include "tableau/MethodReport.h"
#include "tableau/TableauReport.h"
#include "ChangeOptions.h"
#include "PivotsOption.h"

namespace {

constexpr const char* kUsage =
    "Usage: simplex-cli [--details] [--check] [--ranges] [--json] [--exact] [--exact-limit SECONDS] "
    "[--html PAGE.html] [--map] [--format lp|mps|mod|dat] [--data MATHPROG-DATA] "
    "[--tableau [--decimals] [--pivots LIST | --method dual|bigm | --add-row ROW | --set-rhs I=VALUE | "
    "--set-cost J=VALUE ...]] FILE\n"
    "Usage: simplex-cli --help | -h | --version\n"
    "Solves the linear program of the data file FILE by the two-phase revised simplex\n"
    "method, writes the trace file Tavq.tmp in the current directory and prints the\n"
    "results lines. FILE may also be an LP, MPS or MathProg model (told by its extension\n"
    ".lp, .mps or .mod): it is converted to the program's form first, and what the user\n"
    "must know to read the result (maximum, objective constant, ignored integrality)\n"
    "goes to stderr, as does a MathProg model's own output (printf, display), each of\n"
    "its lines after \"| \".\n"
    "  --details  write every simplex table to the trace file and the pivots to the results\n"
    "  --check    after an optimum, substitute the solution back into the constraints\n"
    "  --ranges   after an optimum, report the ranges of the costs and the right-hand sides\n"
    "             over which the final basis stays optimal and feasible\n"
    "  --json     print one JSON document (status, solution, dual values; the check's\n"
    "             verdicts with --check, the ranges with --ranges; for a model, the field\n"
    "             \"model\" and the model's own objective \"model_objective\") instead of the\n"
    "             results lines\n"
    "  --exact    after the results, the exact solution in fractions from the final basis\n"
    "             and the proof of the verdict (with --json, the field \"exact\")\n"
    "  --exact-limit SECONDS\n"
    "             the longest time the exact solution may take (default 30, 0: no limit);\n"
    "             past it the block says what it could not prove, the rest stays\n"
    "  --html PAGE.html\n"
    "             also write every step of the solve as a web page (with the picture\n"
    "             of the feasible region when the problem has two variables)\n"
    "  --map      for a model, print the model's variables in terms of X1..XN after the\n"
    "             results (with --json the document holds them whenever FILE is a model)\n"
    "  --format F read FILE as F: lp, mps, mod (MathProg) or dat, whatever its extension\n"
    "  --data D   the data file of a MathProg model FILE (its data section, if any, is\n"
    "             then skipped)\n"
    "  --tableau  after the results, every plan of the solve as a full simplex table in\n"
    "             exact fractions (with --json, the field \"tableaux\"; with --html, on the page)\n"
    "  --decimals with --tableau, the tables in the method's 80-bit values (two decimals)\n"
    "  --pivots LIST\n"
    "             with --tableau, start from the first table and make the pivots of LIST\n"
    "             (column:row pairs, 1-based, e.g. \"3:1,2:2\"), each checked by the rules;\n"
    "             the first one not allowed stops with the reason (exit status 4)\n"
    "  --method dual|bigm\n"
    "             with --tableau, the tables of the dual simplex method (every row\n"
    "             written as a \"<=\" row, the slacks basic) or of the M-method instead\n"
    "             of the two-phase method's\n"
    "  --add-row \"a1 ... aN REL b\", --set-rhs I=VALUE, --set-cost J=VALUE\n"
    "             with --tableau, after the optimum: change the problem (REL is >=, = or\n"
    "             <=; the changes in the order given) and go on from the optimal basis\n"
    "             by the dual or the primal method, every table shown\n"
    "  -h, --help  print this text\n"
    "  --version  print the program's version\n"
    "Exit status: 0 optimum, 2 no feasible solution, 3 unbounded objective, 1 error,\n"
    "4 a pivot of --pivots not allowed.\n";

// The open command without its window: messages of the names file are of
// no interest here; the labels from it (the objective's too) are kept for
// the page.
class SilentLoadView : public simplex::LoadView {
 public:
  void SetGridSize(int, int) override {}
  void SetCell(int column, int row, const std::string& text) override {
    if (!loaded || column != 0 || row < 1) return;
    if (labels.size() < static_cast<size_t>(row)) labels.resize(static_cast<size_t>(row));
    labels[static_cast<size_t>(row) - 1] = text;
  }
  bool ShowsNumberCells() const override { return false; }
  void SetEdit(int, const std::string&) override {}
  void SetColumnWidth(int, int) override {}
  void ProblemLoaded() override { loaded = true; }
  void ShowMessage(const std::string&) override {}
  bool loaded = false;
  std::vector<std::string> labels;
};

// The exact answer, as the block "Точное решение" or as the JSON field
// "exact". Whatever stops the exact arithmetic (a refused number, a
// failure, the time limit) leaves the 80-bit results and the exit status as
// they are and says why in the block and on stderr.
struct ExactOutput {
  std::vector<std::string> lines;
  simplex::JsonDocument json;
};

ExactOutput Exact(simplex::SolveOutcome outcome, const std::vector<std::string>& labels, double limitSeconds) {
  const simplex::ExactBlock block = simplex::CertifyStoreSolveInBlock(outcome, simplex::ExactControl(limitSeconds));
  if (!block.answer) std::fprintf(stderr, "simplex-cli: %s\n", block.error.c_str());
  return {simplex::messages::ExactBlockLines(block, outcome, labels), simplex::ExactBlockJson(block, outcome)};
}

// The model's own objective at the optimum just found: the minimum the
// program prints, turned back to the model's sense, plus the model's
// constant (12 for a maximised model whose results say "Минимум = -12").
simplex::JsonDocument ModelObjective(const simplex::models::Conversion& conversion) {
  const simplex::Real80 minimum = simplex::AnalyseOptimum().objective;
  const simplex::Real80 constant = conversion.constant;
  return simplex::JsonNumber(conversion.maximise ? constant - minimum : minimum + constant);
}

// A failed 80-bit solve (an arithmetic fault, a cycle) with --exact: the
// failure on stderr as without it, then the exact path's own solve from
// the starting basis as the block (or the document {"error", "exact"}).
// The exit status stays that of the failure.
int ExactAfterFailure(const std::string& failure, bool json, const std::vector<std::string>& labels,
                      double limitSeconds) {
  std::fprintf(stderr, "simplex-cli: %s\n", failure.c_str());
  const simplex::ExactBlock block = simplex::SolveStoreFromStartInBlock(simplex::ExactControl(limitSeconds));
  if (!block.answer) std::fprintf(stderr, "simplex-cli: %s\n", block.error.c_str());
  // The outcome is not read for the exact path's own solve.
  const simplex::SolveOutcome none = simplex::SolveOutcome::Optimum;
  std::string out;
  if (json) {
    simplex::JsonDocument doc;
    doc["error"] = failure;
    doc["exact"] = simplex::ExactBlockJson(block, none);
    out = simplex::JsonText(doc, 2) + "\n";
  } else {
    for (const std::string& line : simplex::messages::ExactBlockLines(block, none, labels)) out += line + "\n";
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  return 1;
}

// The seconds of --exact-limit: a decimal number, not negative.
std::optional<double> LimitSeconds(const char* text) {
  char* end = nullptr;
  errno = 0;
  const double seconds = std::strtod(text, &end);
  if (end == text || *end != '\0' || errno != 0 || !(seconds >= 0) || seconds > 1e9) return std::nullopt;
  return seconds;
}

// An input/output error as the command line tells it: the file named, the
// window's text, and what a user needs beside it: the system's description
// of the error, or where in the data file the invalid number starts. A data
// file that does not exist gets the open command's message.
std::string InOutErrorText(const std::string& path, const simplex::InOutError& error, bool dataFile) {
  if (dataFile && error.SystemError() == ENOENT) return path + ": Файл не найден...";
  std::string text = path + ": " + error.what();
  if (error.Line() > 0) {
    text += " (line " + std::to_string(error.Line()) + ", column " + std::to_string(error.Column()) + ")";
  } else if (error.SystemError() != 0) {
    text += std::string(" (") + std::strerror(error.SystemError()) + ")";
  }
  return text;
}

int Usage(std::FILE* to, int status) {
  std::fputs(kUsage, to);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  bool details = false, check = false, ranges = false, json = false, exact = false, map = false;
  bool tableau = false, decimals = false;
  std::optional<std::string> pivotsText, methodName;
  std::vector<std::pair<std::string, std::string>> changeTexts;  // option, its text, in order
  double exactLimit = 30;
  std::string file, page, dataFile;
  std::optional<simplex::models::FileFormat> format;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "--details") {
      details = true;
    } else if (arg == "--check") {
      check = true;
    } else if (arg == "--ranges") {
      ranges = true;
    } else if (arg == "--json") {
      json = true;
    } else if (arg == "--exact") {
      exact = true;
    } else if (arg == "--exact-limit") {
      const std::optional<double> seconds = a + 1 < argc ? LimitSeconds(argv[++a]) : std::nullopt;
      if (!seconds) {
        std::fprintf(stderr, "simplex-cli: --exact-limit needs a number of seconds, 0 or more\n");
        return Usage(stderr, 1);
      }
      exactLimit = *seconds;
    } else if (arg == "--html") {
      if (a + 1 >= argc) {
        std::fprintf(stderr, "simplex-cli: --html needs the name of the page file\n");
        return Usage(stderr, 1);
      }
      page = argv[++a];
    } else if (arg == "--tableau") {
      tableau = true;
    } else if (arg == "--decimals") {
      decimals = true;
    } else if (arg == "--pivots") {
      if (a + 1 >= argc) {
        std::fprintf(stderr, "simplex-cli: --pivots needs a list of column:row pairs\n");
        return Usage(stderr, 1);
      }
      pivotsText = argv[++a];
    } else if (arg == "--method") {
      if (a + 1 >= argc || (std::string(argv[a + 1]) != "dual" && std::string(argv[a + 1]) != "bigm")) {
        std::fprintf(stderr, "simplex-cli: --method needs dual or bigm\n");
        return Usage(stderr, 1);
      }
      methodName = argv[++a];
    } else if (arg == "--add-row" || arg == "--set-rhs" || arg == "--set-cost") {
      if (a + 1 >= argc) {
        std::fprintf(stderr, "simplex-cli: %s needs its change, e.g. %s\n", arg.c_str(),
                     arg == "--add-row" ? "\"1 0 <= 2\"" : "2=5");
        return Usage(stderr, 1);
      }
      changeTexts.emplace_back(arg, argv[++a]);
    } else if (arg == "--map") {
      map = true;
    } else if (arg == "--format") {
      if (a + 1 < argc) format = simplex::models::FormatNamed(argv[++a]);
      if (!format) {
        std::fprintf(stderr, "simplex-cli: --format needs lp, mps, mod or dat\n");
        return Usage(stderr, 1);
      }
    } else if (arg == "--data") {
      if (a + 1 >= argc) {
        std::fprintf(stderr, "simplex-cli: --data needs the name of a MathProg data file\n");
        return Usage(stderr, 1);
      }
      dataFile = argv[++a];
    } else if (arg == "--help" || arg == "-h") {
      return Usage(stdout, 0);
    } else if (arg == "--version") {
      std::puts("simplex-cli " SIMPLEX_VERSION);
      return 0;
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "simplex-cli: unknown option %s\n", arg.c_str());
      return Usage(stderr, 1);
    } else if (file.empty()) {
      file = arg;
    } else {
      std::fprintf(stderr, "simplex-cli: only one data file may be given\n");
      return Usage(stderr, 1);
    }
  }
  if (file.empty()) {
    // "--tableau --pivots FILE" takes FILE as the list: say so.
    if (pivotsText) {
      std::fprintf(stderr, "simplex-cli: no data file (\"%s\" was taken as the list of --pivots)\n",
                   pivotsText->c_str());
    }
    return Usage(stderr, 1);
  }
  if ((decimals || pivotsText) && !tableau) {
    std::fprintf(stderr, "simplex-cli: --decimals and --pivots go with --tableau\n");
    return Usage(stderr, 1);
  }
  if ((methodName || !changeTexts.empty()) && !tableau) {
    std::fprintf(stderr, "simplex-cli: --method, --add-row, --set-rhs and --set-cost go with --tableau\n");
    return Usage(stderr, 1);
  }
  if (methodName && (pivotsText || !changeTexts.empty())) {
    std::fprintf(stderr, "simplex-cli: --method shows a method's own path: without --pivots and the changes\n");
    return Usage(stderr, 1);
  }
  std::vector<simplex::ProblemChange> changes;
  try {
    for (const auto& [option, text] : changeTexts) {
      changes.push_back(option == "--add-row"   ? simplex::cli::ParseAddRow(text)
                        : option == "--set-rhs" ? simplex::cli::ParseSetRhs(text)
                                                : simplex::cli::ParseSetCost(text));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "simplex-cli: %s\n", error.what());
    return 1;
  }
  std::vector<std::pair<int, int>> pivots;
  if (pivotsText) {
    try {
      pivots = simplex::cli::ParsePivots(*pivotsText);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "simplex-cli: %s\n", error.what());
      return 1;
    }
  }
  const simplex::TableNumbers numbers = decimals ? simplex::TableNumbers::Decimals : simplex::TableNumbers::Fractions;

  simplex::UseLocaleDecimalSeparator();
  // The file an input/output error concerns: the data file while loading,
  // then the trace file.
  std::string fileInUse = file;
  try {
    SilentLoadView silent;
    simplex::RowLabelRecorder view(silent);
    simplex::Store.PrintDetails = details ? 1 : 0;
    const simplex::models::FileFormat kind = format ? *format : simplex::models::FormatOfPath(file);
    const bool model = kind != simplex::models::FileFormat::Data;
    if (!dataFile.empty() && kind != simplex::models::FileFormat::MathProg) {
      throw simplex::SimplexError("--data " + dataFile + ": файл данных бывает только у модели MathProg (.mod), а " +
                                  file + " не модель MathProg");
    }
    simplex::models::Conversion conversion;
    if (model) {
      conversion = simplex::models::LoadModelFile(file, kind, view, dataFile);
      for (const std::string& notice : conversion.notices) std::fprintf(stderr, "simplex-cli: %s\n", notice.c_str());
      std::fputs(simplex::models::FramedModelOutput("simplex-cli", conversion.modelOutput).c_str(), stderr);
    } else {
      simplex::LoadProblemFile(file, view);
    }
    for (const std::string& notice : {simplex::DataFileCountNotice(), model ? "" : simplex::NamesFileNotice()}) {
      if (!notice.empty()) std::fprintf(stderr, "simplex-cli: %s\n", notice.c_str());
    }
    // Once per load: a negative right-hand side makes the starting basis
    // infeasible, and the verdict wants the exact solution's confirmation.
    if (const std::string notice = simplex::InfeasibleStartNotice(); !notice.empty()) {
      std::fprintf(stderr, "simplex-cli: %s\n", notice.c_str());
    }
    fileInUse = simplex::kTraceFileName;
    // The page is written as the solve goes; a page that cannot be written
    // does not stop the solve, and its error is reported after the results.
    std::unique_ptr<simplex::PageWriter> writer;
    simplex::StepRecord record;  // the plans, for the tables
    simplex::SolveOutcome outcome;
    try {
      if (!page.empty() || tableau) {
        std::vector<simplex::StepSink*> sinks;
        if (!page.empty()) writer = std::make_unique<simplex::PageWriter>(page);
        if (writer) sinks.push_back(writer.get());
        if (tableau) sinks.push_back(&record);
        simplex::Problem problem = simplex::ProblemFromStore(file, silent.labels, simplex::NumberForms::Values);
        // A model's own objective and names, as the window's page has them.
        if (model) problem.model = simplex::models::OriginOf(conversion, simplex::Store.N);
        simplex::StepRecorder recorder(std::move(problem), sinks);
        outcome = simplex::SolveSimplex(recorder);
      } else {
        outcome = simplex::SolveSimplex();
      }
    } catch (const simplex::ArithmeticError& error) {
      if (!exact) throw;
      return ExactAfterFailure(error.what(), json, view.Labels(), exactLimit);
    } catch (const simplex::CyclingError& error) {
      if (!exact) throw;
      return ExactAfterFailure(error.what(), json, view.Labels(), exactLimit);
    }
    std::unique_ptr<simplex::TableauPath> tables;
    if (tableau) {
      tables = simplex::TableauPath::FromStore(record);
      if (!tables->Problem()) std::fprintf(stderr, "simplex-cli: %s\n", tables->Refusal().c_str());
    }
    std::optional<simplex::LearnerRun> learner;
    if (tables && pivotsText) {
      if (!tables->Problem()) {
        std::fprintf(stderr, "simplex-cli: --pivots needs the exact fractions\n");
        return 1;
      }
      learner = simplex::ApplyPivots(*tables->Problem(), pivots, numbers);
    }
    // The other methods and the changes work on the problem's exact
    // numbers, from its start or from the method's optimal basis.
    std::optional<simplex::MethodRun> otherRun;
    if (tables && tables->Problem() && methodName) {
      otherRun = simplex::RunOtherMethod(*methodName == "dual" ? simplex::OtherMethod::Dual : simplex::OtherMethod::BigM,
                                         simplex::ExactProblemFromStore(), record.Problem().source, numbers);
    } else if (tables && tables->Problem() && !changes.empty()) {
      if (outcome != simplex::SolveOutcome::Optimum) {
        throw simplex::SimplexError("--add-row, --set-rhs и --set-cost меняют решённую задачу: нужен оптимум");
      }
      simplex::ExactProblem loaded = simplex::ExactProblemFromStore();
      for (const simplex::ProblemChange& change : changes) {
        const bool row = change.kind == simplex::ProblemChange::Kind::AddRow;
        if (row && static_cast<int>(change.coefficients.size()) != loaded.N) {
          throw simplex::SimplexError("--add-row: коэффициентов " + std::to_string(change.coefficients.size()) +
                                      ", а переменных в задаче " + std::to_string(loaded.N));
        }
        const int limit = change.kind == simplex::ProblemChange::Kind::SetCost ? loaded.N : loaded.M();
        if (!row && change.index > limit) {
          throw simplex::SimplexError(
              std::string(change.kind == simplex::ProblemChange::Kind::SetCost ? "--set-cost: переменной "
                                                                                : "--set-rhs: строки ") +
              std::to_string(change.index) + " в задаче нет");
        }
      }
      otherRun = simplex::RunChanges(loaded, tables->Plans().back().basis, changes,
                                     static_cast<int>(tables->Plans().size()), numbers);
    }
    const bool optimum = outcome == simplex::SolveOutcome::Optimum;
    const size_t solveLines = simplex::DefaultResultLines().lines.size();
    simplex::CheckVerdicts verdicts;
    if (optimum && check) simplex::CheckSolution(verdicts);
    if (writer) {
      const std::vector<std::string>& all = simplex::DefaultResultLines().lines;
      if (tables) writer->AddSection(simplex::TableauSectionHtml(*tables));
      writer->Finish({all.begin() + static_cast<std::ptrdiff_t>(solveLines), all.end()});
    }

    std::string out;
    if (json) {
      simplex::ResultsJsonRequest request;
      request.outcome = outcome;
      request.ranges = ranges;
      request.check = optimum && check ? &verdicts : nullptr;
      request.labels = view.Labels();
      simplex::JsonDocument doc = simplex::ResultsDocument(request);
      if (exact) doc["exact"] = Exact(outcome, view.Labels(), exactLimit).json;
      if (tables) doc["tableaux"] = simplex::TableauJson(*tables);
      if (otherRun && methodName) doc["tableaux"] = otherRun->plans;
      if (otherRun && !methodName) {
        for (simplex::JsonDocument& plan : otherRun->plans) doc["tableaux"].push_back(std::move(plan));
      }
      if (learner) doc["pivots"] = learner->lines;
      if (model) {
        if (optimum) doc["model_objective"] = ModelObjective(conversion);
        doc["model"] = {{"map", conversion.map},
                        {"notices", conversion.notices},
                        {"maximise", conversion.maximise},
                        {"constant", simplex::JsonNumber(conversion.constant)}};
      }
      out = simplex::JsonText(doc, 2);
      out += '\n';
    } else {
      std::vector<std::string> lines = simplex::DefaultResultLines().lines;
      if (ranges && optimum) {
        for (std::string& line : simplex::messages::SensitivityReportLines(simplex::AnalyseOptimum(), view.Labels())) {
          lines.push_back(std::move(line));
        }
      } else if (ranges) {
        lines.push_back(simplex::messages::RangesNeedOptimum());
      }
      for (const std::string& line : lines) {
        out += line;
        out += '\n';
      }
    }
    if (exact && !json) {
      for (const std::string& line : Exact(outcome, view.Labels(), exactLimit).lines) {
        out += line;
        out += '\n';
      }
    }
    if (tables && !json) {
      const bool ownMethod = methodName && otherRun;
      std::vector<std::string> lines = learner     ? std::move(learner->lines)
                                       : ownMethod ? std::move(otherRun->lines)
                                                   : simplex::TableauTextLines(*tables, numbers);
      if (otherRun && !methodName) {
        for (std::string& line : otherRun->lines) lines.push_back(std::move(line));
      }
      // The tables of a large problem are megabytes: the text grows once.
      size_t length = out.size() + 1;
      for (const std::string& line : lines) length += line.size() + 1;
      out.reserve(length);
      out += '\n';
      for (const std::string& line : lines) {
        out += line;
        out += '\n';
      }
    }
    if (map && model && !json) {
      out += std::string("\n") + simplex::models::kMapTitle + "\n";
      for (const std::string& line : conversion.map) out += line + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (std::fflush(stdout) != 0) return 1;
    if (writer && writer->Failed()) {
      std::fprintf(stderr, "simplex-cli: cannot write the page %s: %s\n", page.c_str(), writer->Error().c_str());
      return 1;
    }
    if (learner && learner->refused) return 4;
    switch (outcome) {
      case simplex::SolveOutcome::Optimum:
        return 0;
      case simplex::SolveOutcome::Infeasible:
        return 2;
      case simplex::SolveOutcome::Unbounded:
        return 3;
    }
    return 0;
  } catch (const simplex::InOutError& error) {
    std::fprintf(stderr, "simplex-cli: %s\n", InOutErrorText(fileInUse, error, fileInUse == file).c_str());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "simplex-cli: %s\n", error.what());
    return 1;
  }
}
