#include "GlpkModelReader.h"

#include <glpk.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "LpTextGuard.h"
#include "ModelErrors.h"
#include "text/Cp1251.h"

namespace simplex::models {
namespace {

const char* KindName(FileFormat format) {
  switch (format) {
    case FileFormat::Mps:
      return "MPS";
    case FileFormat::MathProg:
      return "MathProg";
    default:
      return "LP";
  }
}

// What GLPK prints while it reads, kept instead of printed. Only the end
// matters (its last error), so a reading that warns on every one of a
// million lines keeps a bounded text.
std::string glpkLog;
constexpr size_t kLogKeep = 64 * 1024;

int KeepLog(void*, const char* text) {
  glpkLog += text;
  if (glpkLog.size() > 2 * kLogKeep) glpkLog.erase(0, glpkLog.size() - kLogKeep);
  return 1;  // printed by no one else
}

// GLPK's fatal errors (a failed check, its memory limit) end in this hook;
// the reading goes back to ReadPreparedModel, where the error is reported.
// GLPK is not used again in the process, which ends after its answer.
std::jmp_buf fatalReturn;
void OnFatalError(void*) { std::longjmp(fatalReturn, 1); }

// One message of GLPK at a line of the text: "<file>:<line>: <reason>",
// the reason of a warning after "warning: ".
struct GlpkMessage {
  int line = 0;
  std::string reason;
  bool warning = false;
  bool found = false;
};

// Every message of the log at a line, in order.
std::vector<GlpkMessage> Messages(const std::string& log) {
  constexpr std::string_view kStdin = "/dev/stdin:";
  constexpr std::string_view kWarning = "warning: ";
  std::vector<GlpkMessage> messages;
  size_t at = 0;
  while ((at = log.find(kStdin, at)) != std::string::npos) {
    const size_t digits = at + kStdin.size();
    size_t k = digits;
    while (k < log.size() && std::isdigit(static_cast<unsigned char>(log[k]))) ++k;
    at = k;
    if (k == digits || log.compare(k, 2, ": ") != 0) continue;
    size_t end = log.find('\n', k + 2);
    if (end == std::string::npos) end = log.size();
    GlpkMessage message{std::atoi(log.c_str() + digits), log.substr(k + 2, end - k - 2), false, true};
    if (message.reason.compare(0, kWarning.size(), kWarning) == 0) {
      message.reason.erase(0, kWarning.size());
      message.warning = true;
    }
    messages.push_back(std::move(message));
  }
  return messages;
}

// The last error of the log (a warning is not one): the reading stops at
// its first error, so the last is the one that stopped it (a model's own
// output cannot pass for it: it is not in the log).
GlpkMessage LastError(const std::string& log) {
  const std::vector<GlpkMessage> messages = Messages(log);
  const auto last = std::find_if(messages.rbegin(), messages.rend(), [](const GlpkMessage& m) { return !m.warning; });
  return last == messages.rend() ? GlpkMessage() : *last;
}

// The first name in quotes in GLPK's reason ("column 'X' multiply
// specified"), "" when there is none.
std::string QuotedName(const std::string& reason) {
  const size_t open = reason.find('\'');
  const size_t close = open == std::string::npos ? std::string::npos : reason.find('\'', open + 1);
  return close == std::string::npos ? "" : reason.substr(open + 1, close - open - 1);
}

// GLPK's reasons in the user's words: the first pattern found in the
// reason names it; GLPK's own words follow as the detail.
std::string ReasonInRussian(const std::string& reason) {
  if (reason.find("multiply specified") != std::string::npos) {
    const std::string name = QuotedName(reason);
    if (reason.compare(0, 6, "column") == 0) {
      return "имя " + name + " дано двум переменным (столбец записан в разделе COLUMNS в двух местах); имена должны "
             "различаться";
    }
    return "имя " + name + " дано двум строкам; имена должны различаться";
  }
  if (reason.find("multiply defined") != std::string::npos && reason.compare(0, 10, "constraint") == 0) {
    return "имя " + QuotedName(reason) + " дано двум строкам; имена должны различаться";
  }
  static const std::pair<const char*, const char*> kReasons[] = {
      {"missing constraint sense", "нет знака отношения (<=, >= или =) там, где он должен быть"},
      {"missing right-hand side", "нет правой части ограничения: после знака отношения должно идти число"},
      {"beyond right-hand side", "за правой частью ограничения идут лишние знаки"},
      {"constraints section missing", "нет раздела ограничений (Subject To)"},
      {"keyword missing", "файл модели LP должен начинаться словом Minimize или Maximize"},
      {"missing variable name", "на месте имени переменной стоит что-то другое"},
      {"out of range", "число вне допустимого диапазона"},
      {"multiply defined", "имя определено дважды"},
      {"multiply declared", "имя объявлено дважды"},
      {"beyond 'end'", "после строки End есть текст"},
      {"in wrong position", "знак стоит не на своём месте"},
      {"missing upper bound", "нет верхней границы: после знака должно идти число или infinity"},
      {"missing lower bound", "нет нижней границы: перед знаком должно идти число или infinity"},
      {"multiple RHS vectors", "больше одного вектора правых частей (RHS): читается только один"},
      {"multiple RANGES vectors", "больше одного вектора диапазонов (RANGES): читается только один"},
      {"multiple BOUNDS vectors", "больше одного набора границ (BOUNDS): читается только один"},
      {"not found", "имя не объявлено раньше в файле"},
      {"cannot convert", "на месте числа стоит не число"},
      {"must be blank", "в фиксированном формате MPS эти позиции должны быть пустыми"},
      {"duplicate lower bound", "нижняя граница столбца задана второй раз"},
      {"duplicate upper bound", "верхняя граница столбца задана второй раз"},
      {"invalid indicator record", "неизвестная карта раздела"},
      {"missing NAME indicator record", "файл MPS начинается картой NAME, а её нет"},
      {"missing ROWS indicator record", "нет раздела ROWS: за картой NAME идут разделы ROWS и COLUMNS"},
      {"missing COLUMNS indicator record", "нет раздела COLUMNS"},
      {"unexpected end of file", "файл кончился раньше, чем модель"},
      {"premature end", "файл кончился раньше, чем модель"},
      {"syntax error", "синтаксическая ошибка"},
      {"not defined", "имя не объявлено"},
      {"for writing", "модель пишет в файл, а модели в этой программе не пишут файлов"},
      {"unable to create", "модель пишет в файл, а модели в этой программе не пишут файлов"},
      {"unable to open", "модель обращается к файлу, а модели в этой программе не открывают файлов"},
      {"error on opening table",
       "модель читает или пишет таблицу (table) во внешнем файле, а модели в этой программе не открывают файлов"},
      {"not a parameter", "такого параметра в модели нет"},
      {"too large", "множество или число слишком велико"},
      {"Operation not permitted", "модель обращается к файлу или к системе, а модели в этой программе этого не могут"},
      {"out of domain", "значение вне области определения"},
      {"invalid", "недопустимая запись"},
      {"missing", "чего-то не хватает в записи"},
  };
  for (const auto& [pattern, russian] : kReasons) {
    if (reason.find(pattern) != std::string::npos) return russian;
  }
  return "ошибка в записи модели";
}

// A reason quoted from GLPK may hold any byte of the file.
std::string Printable(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  if (text.size() > 200) text = text.substr(0, 200) + "...";
  return text;
}

[[noreturn]] void RefuseFromLog(FileFormat format, const char* where, const std::string& hint = "") {
  const GlpkMessage error = LastError(glpkLog);
  std::string head = std::string("Модель ") + KindName(format) + " не прочитана";
  if (where != nullptr) head = where;
  if (!error.found) {
    std::string tail = glpkLog;
    while (!tail.empty() && (tail.back() == '\n' || tail.back() == ' ')) tail.pop_back();
    const size_t lastLine = tail.rfind('\n');
    if (lastLine != std::string::npos) tail = tail.substr(lastLine + 1);
    throw ModelError(head + ": ошибка в записи модели" + (tail.empty() ? "" : " (GLPK: " + Printable(tail) + ")"));
  }
  throw ModelError(head + ", строка " + std::to_string(error.line) + ": " + ReasonInRussian(error.reason) +
                   " (GLPK: " + Printable(error.reason) + ")" + hint);
}

// GLPK writes an absent bound as the largest double; the model keeps
// whatever lies beyond kInfinity as no bound.
double Lower(int type, double value) {
  return type == GLP_FR || type == GLP_UP ? -HUGE_VAL : value;
}
double Upper(int type, double lower, double value) {
  if (type == GLP_FR || type == GLP_LO) return HUGE_VAL;
  return type == GLP_FX ? lower : value;
}

LinearModel TakeModel(glp_prob* problem) {
  LinearModel model;
  const char* name = glp_get_prob_name(problem);
  model.name = name ? name : "";
  const char* objective = glp_get_obj_name(problem);
  model.objectiveName = objective ? objective : "";
  model.maximise = glp_get_obj_dir(problem) == GLP_MAX;
  model.constant = glp_get_obj_coef(problem, 0);
  const int columns = glp_get_num_cols(problem);
  model.variables.resize(static_cast<size_t>(columns));
  for (int j = 1; j <= columns; ++j) {
    ModelVariable& v = model.variables[static_cast<size_t>(j - 1)];
    const char* column = glp_get_col_name(problem, j);
    v.name = column ? column : "";
    v.cost = glp_get_obj_coef(problem, j);
    const int type = glp_get_col_type(problem, j);
    v.lower = Lower(type, glp_get_col_lb(problem, j));
    v.upper = Upper(type, v.lower, glp_get_col_ub(problem, j));
    v.integer = glp_get_col_kind(problem, j) != GLP_CV;
  }
  const int rows = glp_get_num_rows(problem);
  std::vector<int> index(static_cast<size_t>(columns) + 1);
  std::vector<double> value(static_cast<size_t>(columns) + 1);
  for (int i = 1; i <= rows; ++i) {
    const char* row = glp_get_row_name(problem, i);
    const std::string rowName = row ? row : "";
    const int type = glp_get_row_type(problem, i);
    // The MathProg translator keeps the objective as a free row of its own.
    if (type == GLP_FR && rowName == model.objectiveName) continue;
    ModelRow r;
    r.name = rowName;
    r.lower = Lower(type, glp_get_row_lb(problem, i));
    r.upper = Upper(type, r.lower, glp_get_row_ub(problem, i));
    const int at = static_cast<int>(model.rows.size());
    model.rows.push_back(std::move(r));
    const int length = glp_get_mat_row(problem, i, index.data(), value.data());
    for (int k = 1; k <= length; ++k) {
      if (value[static_cast<size_t>(k)] != 0) {
        model.entries.push_back({at, index[static_cast<size_t>(k)] - 1, value[static_cast<size_t>(k)]});
      }
    }
  }
  return model;
}

// Whether the MPS text is surely free MPS: marked so on its NAME card, or
// written with tabs, which the fixed format does not know.
bool SurelyFreeMps(const PreparedModel& prepared) {
  return prepared.scan.freeMarked || prepared.text.find('\t') != std::string::npos;
}

// Reads standard input as MPS of the one format or the other; the log of
// a failed reading is left in failedLog.
bool ReadMps(glp_prob* problem, int format, std::string& failedLog) {
  std::rewind(stdin);
  glpkLog.clear();
  // Every coefficient is kept, however small (GLPK drops those below
  // 1e-12 by default).
  glp_mpscp parameters;
  glp_init_mpscp(&parameters);
  parameters.tol_mps = 0;
  if (glp_read_mps(problem, format, &parameters, "/dev/stdin") == 0) return true;
  failedLog = glpkLog;
  glp_erase_prob(problem);
  return false;
}

void ReadWithGlpk(const PreparedModel& prepared, int dataFd, glp_prob* problem) {
  switch (prepared.format) {
    case FileFormat::Lp:
      if (glp_read_lp(problem, nullptr, "/dev/stdin") != 0) RefuseFromLog(FileFormat::Lp, nullptr);
      return;
    case FileFormat::Mps: {
      // Fixed MPS first: its reader checks that the fields stand in their
      // columns, so it reads only a text written in them; a text it
      // refuses is read as free MPS. When both refuse, the reading that
      // came further tells the fault.
      std::string fixedLog, freeLog;
      if (!SurelyFreeMps(prepared) && ReadMps(problem, GLP_MPS_DECK, fixedLog)) return;
      if (ReadMps(problem, GLP_MPS_FILE, freeLog)) return;
      if (!fixedLog.empty() && LastError(fixedLog).line > LastError(freeLog).line) {
        glpkLog = fixedLog;
      } else {
        glpkLog = freeLog;
      }
      // A text cut short is the likelier fault than the last card read.
      RefuseFromLog(FileFormat::Mps, nullptr,
                    prepared.scan.mpsEnded ? "" : "; в файле нет строки ENDATA, которой он должен заканчиваться");
    }
    case FileFormat::MathProg: {
      glp_tran* translator = glp_mpl_alloc_wksp();
      // With a data file, the model's own data section is skipped, as
      // glpsol does.
      if (glp_mpl_read_model(translator, "/dev/stdin", dataFd >= 0 ? 1 : 0) != 0) {
        RefuseFromLog(FileFormat::MathProg, nullptr);
      }
      if (dataFd >= 0) {
        // The data file takes the place of the model on standard input.
        if (::dup2(dataFd, STDIN_FILENO) < 0) throw ModelError("Данные MathProg не прочитаны: не удалось их передать");
        std::clearerr(stdin);
        if (glp_mpl_read_data(translator, "/dev/stdin") != 0) RefuseFromLog(FileFormat::MathProg, "Данные MathProg не прочитаны");
      }
      glpkLog.clear();
      if (glp_mpl_generate(translator, "/dev/stdout") != 0) RefuseFromLog(FileFormat::MathProg, nullptr);
      glp_mpl_build_prob(translator, problem);
      // The model's output is buffered by GLPK until the translator goes.
      glp_mpl_free_wksp(translator);
      std::fflush(stdout);
      return;
    }
    case FileFormat::Data:
      break;
  }
  throw ModelError("Модель не прочитана: неизвестный формат");
}

bool IsNumber(double value) { return !std::isnan(value); }

// Coefficients must be numbers of ordinary size; bounds and limits may be
// infinite (GLPK's numbers of 1e30 and more count as infinite, as in the
// other LP tools).
void CheckValues(const LinearModel& model) {
  auto refuse = [](const std::string& what) { throw ModelError("Модель содержит недопустимое число: " + what); };
  if (!IsNumber(model.constant) || !IsFinite(model.constant)) refuse("постоянная целевой функции");
  for (const ModelVariable& v : model.variables) {
    if (!IsNumber(v.cost) || !IsFinite(v.cost)) refuse("коэффициент целевой функции при " + v.name);
    if (!IsNumber(v.lower) || !IsNumber(v.upper)) refuse("граница переменной " + v.name);
  }
  for (const ModelRow& r : model.rows) {
    if (!IsNumber(r.lower) || !IsNumber(r.upper)) refuse("правая часть строки " + r.name);
  }
  for (const ModelEntry& e : model.entries) {
    if (!IsNumber(e.value) || !IsFinite(e.value)) {
      refuse("коэффициент строки " + model.rows[static_cast<size_t>(e.row)].name + " при " +
             model.variables[static_cast<size_t>(e.column)].name);
    }
  }
}

// A name given to two rows, or to two columns, makes two of them where the
// file's author meant one (an MPS column in two blocks) or is a slip; the
// model would not be the one written.
void CheckNamesOnce(const std::string& text, FileFormat format, const LinearModel& model) {
  const char* kind = KindName(format);
  auto check = [&](auto names, bool column) {
    std::sort(names.begin(), names.end());
    const auto twice = std::adjacent_find(names.begin(), names.end());
    if (twice == names.end()) return;
    const int line = format == FileFormat::MathProg ? 0 : LineOfDefinition(text, format, *twice, column, 2);
    throw ModelError(std::string("Модель ") + kind + " не прочитана" +
                     (line > 0 ? ", строка " + std::to_string(line) : std::string()) + ": имя " + *twice +
                     (column ? " дано двум переменным" : " дано двум строкам") +
                     (column && format == FileFormat::Mps ? " (столбец записан в разделе COLUMNS в двух местах)" : "") +
                     "; имена должны различаться");
  };
  std::vector<std::string> rows, columns;
  for (const ModelRow& r : model.rows) rows.push_back(r.name);
  for (const ModelVariable& v : model.variables) columns.push_back(v.name);
  check(rows, false);
  check(columns, true);
}

// The MPS conventions GLPK does not follow, applied with their notices: a
// negative UP bound without a lower bound makes the lower bound -infinity
// (GLPK keeps 0); an integer column between markers without bounds is
// binary (GLPK's and glpsol's reading, kept).
void ApplyMpsConventions(const TextScan& scan, LinearModel& model) {
  for (const auto& [name, line] : scan.negativeUpperOnly) {
    for (ModelVariable& v : model.variables) {
      if (v.name != name || v.lower != 0 || !(v.upper < 0)) continue;
      v.lower = -HUGE_VAL;
      model.notices.push_back("Переменная " + name + ": отрицательная верхняя граница UP (строка " +
                              std::to_string(line) +
                              ") без нижней по правилу MPS снимает нижнюю границу 0, переменная может быть "
                              "сколь угодно отрицательной");
    }
  }
  std::vector<std::string> binary;
  for (const ModelVariable& v : model.variables) {
    if (v.integer && v.lower == 0 && v.upper == 1 && scan.boundedColumns.count(v.name) == 0) binary.push_back(v.name);
  }
  if (binary.empty()) return;
  std::string names;
  for (size_t k = 0; k < binary.size() && k < 5; ++k) names += (k ? ", " : "") + binary[k];
  if (binary.size() > 5) names += " и ещё " + std::to_string(binary.size() - 5);
  model.notices.push_back("Целочисленные столбцы между метками MARKER без границ в разделе BOUNDS (" + names +
                          ") читаются, как в GLPK, с границами 0 и 1");
}

}  // namespace

PreparedModel PrepareModelText(std::string text, FileFormat format) {
  PreparedModel prepared;
  prepared.format = format;
  prepared.cp1251 = !IsValidUtf8(text);
  if (format == FileFormat::MathProg) {
    prepared.text = std::move(text);
    return prepared;
  }
  const char* kind = KindName(format);
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    throw ModelError(std::string("Файл модели ") + kind + " пуст");
  }
  prepared.scan = ScanModelText(text, format);
  const TextScan& scan = prepared.scan;
  if (!scan.refusal.empty()) {
    throw ModelError(std::string("Модель ") + kind + " содержит " + scan.refusal + ", строка " +
                     std::to_string(scan.refusalLine) + ": метод решает только линейные задачи");
  }
  if (!scan.error.empty()) {
    const std::string where = scan.errorLine > 0 ? ", строка " + std::to_string(scan.errorLine) : std::string();
    throw ModelError(std::string("Модель ") + kind + " не прочитана" + where + ": " + scan.error);
  }
  if (format == FileFormat::Lp && !scan.lpEnded) {
    throw ModelError("Модель LP не прочитана: нет строки End, которой должен заканчиваться файл LP");
  }
  if (format == FileFormat::Lp && scan.secondObjectiveLine > 0) {
    throw ModelError("Модель LP не прочитана, строка " + std::to_string(scan.secondObjectiveLine) +
                     ": несколько целевых функций, вторая — " + scan.secondObjective +
                     "; метод решает задачу с одной целевой функцией");
  }
  if (format == FileFormat::Lp) {
    GuardedLpText guarded = GuardLpText(text);
    prepared.text = std::move(guarded.text);
    prepared.lpConstant = guarded.constant;
  } else {
    prepared.text = scan.senseLines.empty() ? std::move(text) : WithoutLines(text, scan.senseLines);
  }
  return prepared;
}

LinearModel ReadPreparedModel(const PreparedModel& prepared, int dataFd) {
  glp_term_hook(KeepLog, nullptr);
  glp_error_hook(OnFatalError, nullptr);
  glp_mem_limit(kGlpkMemoryMegabytes);
  glpkLog.clear();
  glp_prob* problem = nullptr;
  if (setjmp(fatalReturn) != 0) {
    if (glpkLog.find("limit exceeded") != std::string::npos) {
      throw ModelError("Модель не прочитана: чтению не хватило " + std::to_string(kGlpkMemoryMegabytes) +
                       " МБ памяти (модель намного больше той, что помещается в программу, или файл испорчен)");
    }
    std::string what = glpkLog;
    for (char& c : what) {
      if (c == '\n') c = ' ';
    }
    throw ModelError("Модель не прочитана: библиотека чтения моделей прервала работу (GLPK: " + Printable(what) + ")");
  }
  problem = glp_create_prob();
  ReadWithGlpk(prepared, dataFd, problem);
  const std::string log = glpkLog;
  LinearModel model = TakeModel(problem);
  const FileFormat format = prepared.format;
  if (format == FileFormat::Mps) {
    // The MPS format defines the objective row's right-hand side as minus
    // the constant; GLPK takes it as the constant itself.
    model.constant = model.constant == 0 ? 0 : -model.constant;
    model.maximise = prepared.scan.maximise;
  } else if (format == FileFormat::Lp) {
    model.constant = prepared.lpConstant;
  }
  model.hasPrecision = prepared.scan.hasPrecision;
  model.precision = prepared.scan.precision;
  model.notices = prepared.scan.notices;
  if (format == FileFormat::Mps) ApplyMpsConventions(prepared.scan, model);
  CheckValues(model);
  CheckNamesOnce(prepared.text, format, model);
  model.namesInCp1251 = prepared.cp1251;
  std::vector<GlpkMessage> warnings = Messages(log);
  warnings.erase(std::remove_if(warnings.begin(), warnings.end(), [](const GlpkMessage& m) { return !m.warning; }),
                 warnings.end());
  constexpr size_t kWarningsShown = 5;
  for (size_t k = 0; k < warnings.size() && k < kWarningsShown; ++k) {
    model.notices.push_back("Предупреждение при чтении, строка " + std::to_string(warnings[k].line) + ": " +
                            Printable(warnings[k].reason));
  }
  if (warnings.size() > kWarningsShown) {
    model.notices.push_back("И ещё предупреждений при чтении: " + std::to_string(warnings.size() - kWarningsShown));
  }
  return model;
}

}  // namespace simplex::models
