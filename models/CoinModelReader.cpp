#include "CoinModelReader.h"

#include <CoinError.hpp>
#include <CoinLpIO.hpp>
#include <CoinMessageHandler.hpp>
#include <CoinMpsIO.hpp>
#include <CoinPackedMatrix.hpp>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>
#include <memory>
#include <vector>

#include "MemoryFile.h"
#include "ModelErrors.h"
#include "ModelTextScan.h"

namespace simplex::models {
namespace {

constexpr size_t kMessageLength = 160;

// A text of the library as the user is shown it: without the name of the
// reader's own memory file ("/proc/self/fd/N", of no use to the user),
// without trailing line breaks, and its bare "EOF" said in words.
std::string ShownLibraryText(std::string text) {
  constexpr std::string_view kMemoryFile = "/proc/self/fd/";
  const size_t path = text.find(kMemoryFile);
  if (path != std::string::npos) {
    size_t from = path;
    for (const std::string_view lead : {" of file ", " on file ", " file "}) {
      if (from >= lead.size() && text.compare(from - lead.size(), lead.size(), lead) == 0) {
        from -= lead.size();
        break;
      }
    }
    const size_t to = text.find_first_not_of("0123456789", path + kMemoryFile.size());
    text.erase(from, to == std::string::npos ? std::string::npos : to - from);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (text == "EOF") text = "файл кончился раньше, чем модель";
  return text;
}

// Keeps the library's warnings and errors instead of printing them.
class CollectingHandler : public CoinMessageHandler {
 public:
  CollectingHandler() { setLogLevel(3); }
  int print() override {
    // Numbers from 3000 up are warnings, from 6000 up errors.
    if (currentMessage().externalNumber() >= 3000) {
      std::string text = messageBuffer();
      // Without the library's message code ("Coin3005W ") and line breaks.
      if (text.compare(0, 4, "Coin") == 0 && text.find(' ') != std::string::npos) text.erase(0, text.find(' ') + 1);
      // A line of the file quoted may hold any bytes.
      for (char& c : text) {
        if (c == '\n' || c == '\t') c = ' ';
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
      }
      if (text.size() > kMessageLength) text = text.substr(0, kMessageLength) + "...";
      text = ShownLibraryText(text);
      if (!text.empty()) messages.push_back(text);
    }
    return 0;
  }
  std::string Summary() const {
    std::string out;
    for (size_t k = 0; k < messages.size() && k < 3; ++k) out += (k ? "; " : "") + messages[k];
    return out;
  }
  std::vector<std::string> messages;
};

// Access to the objective row's name, which the MPS reader keeps to itself.
class MpsReader : public CoinMpsIO {
 public:
  std::string ObjectiveName() const { return objectiveName_ ? objectiveName_ : ""; }
};

// The line of the last character read when offset characters have been.
int LineOfOffset(const std::string& text, long offset) {
  if (offset <= 0) return 1;
  const size_t end = std::min(text.size(), static_cast<size_t>(offset)) - 1;
  int line = 1;
  for (size_t k = 0; k < end; ++k) line += text[k] == '\n';
  return line;
}

// Everything the two readers have in common, taken into a LinearModel.
template <typename Reader>
void TakeModel(const Reader& reader, LinearModel& model) {
  const int rows = reader.getNumRows();
  const int columns = reader.getNumCols();
  const double* cost = reader.getObjCoefficients();
  const double* colLower = reader.getColLower();
  const double* colUpper = reader.getColUpper();
  const double* rowLower = reader.getRowLower();
  const double* rowUpper = reader.getRowUpper();
  model.variables.resize(static_cast<size_t>(columns));
  for (int j = 0; j < columns; ++j) {
    ModelVariable& v = model.variables[static_cast<size_t>(j)];
    v.name = reader.columnName(j);
    v.cost = cost[j];
    v.lower = colLower[j];
    v.upper = colUpper[j];
  }
  model.rows.resize(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    ModelRow& r = model.rows[static_cast<size_t>(i)];
    r.name = reader.rowName(i);
    r.lower = rowLower[i];
    r.upper = rowUpper[i];
  }
  const CoinPackedMatrix* matrix = reader.getMatrixByCol();
  if (matrix == nullptr) return;
  for (int j = 0; j < matrix->getMajorDim() && j < columns; ++j) {
    const CoinBigIndex start = matrix->getVectorStarts()[j];
    const int length = matrix->getVectorLengths()[j];
    for (int k = 0; k < length; ++k) {
      const double value = matrix->getElements()[start + k];
      if (value != 0) model.entries.push_back({matrix->getIndices()[start + k], j, value});
    }
  }
}

// The MPS reader converts decimal text with its own routine, which can miss
// the nearest double by a unit in the last place ("0.3" comes back as
// 0.30000000000000004), and by three or four units on numbers of twenty and
// more digits ("-814588792499589550932154e-24"). Each number written in the
// file is converted both ways, by that same routine and correctly rounded
// (strtod), and each value the reader gives is replaced by the correctly
// rounded value of the text it came from, so that a number in an MPS file
// gives what the same text gives everywhere else. A value that no text
// gives by the routine (one the reader computed, such as a range's other
// end) is replaced by a number written in the file that lies within two
// units of it, if there is one.
class FileNumbers {
 public:
  explicit FileNumbers(const std::string& text) {
    CoinMpsIO owner;
    CoinMpsCardReader library(nullptr, &owner);
    size_t k = 0;
    while (k < text.size()) {
      while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
      const size_t start = k;
      while (k < text.size() && !std::isspace(static_cast<unsigned char>(text[k]))) ++k;
      if (k == start) continue;
      std::string token = text.substr(start, k - start);
      const char first = token[0];
      if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '+' || first == '.')) continue;
      char* end = nullptr;
      const double value = std::strtod(token.c_str(), &end);
      if (end != token.c_str() + token.size() || !std::isfinite(value)) continue;
      values_.push_back(value);
      // The routine's end pointer passes the terminating zero: whether it
      // read the whole token is what strtod said above.
      const double read = library.osi_strtod(token.data(), &end, 0);
      if (std::isfinite(read)) read_.push_back({read, value});
    }
    // One entry per value: a file of a million "1"s must not make every
    // look-up walk all of them.
    std::sort(values_.begin(), values_.end());
    values_.erase(std::unique(values_.begin(), values_.end()), values_.end());
    std::sort(read_.begin(), read_.end());
    read_.erase(std::unique(read_.begin(), read_.end()), read_.end());
    // Texts the routine reads alike but that differ when rounded correctly
    // tell nothing: such a value keeps NaN and is looked up as any other.
    std::vector<Read> single;
    for (const Read& r : read_) {
      if (!single.empty() && single.back().first == r.first) {
        single.back().second = std::nan("");
      } else {
        single.push_back(r);
      }
    }
    read_ = std::move(single);
  }

  double Exact(double value) const {
    if (!std::isfinite(value)) return value;
    // The texts the routine reads as this value: their correctly rounded
    // value when they agree on one.
    const auto same = std::lower_bound(read_.begin(), read_.end(), value,
                                       [](const Read& r, double v) { return r.first < v; });
    if (same != read_.end() && same->first == value && !std::isnan(same->second)) return same->second;
    if (values_.empty()) return value;
    const double low = std::nextafter(std::nextafter(value, -HUGE_VAL), -HUGE_VAL);
    const double high = std::nextafter(std::nextafter(value, HUGE_VAL), HUGE_VAL);
    auto it = std::lower_bound(values_.begin(), values_.end(), low);
    double best = value;
    double bestDistance = HUGE_VAL;
    for (; it != values_.end() && *it <= high; ++it) {
      const double distance = std::fabs(*it - value);
      if (distance < bestDistance) {
        best = *it;
        bestDistance = distance;
      }
    }
    return best;
  }

 private:
  using Read = std::pair<double, double>;  // the routine's value, the correctly rounded one
  std::vector<double> values_;
  std::vector<Read> read_;
};

void UseFileNumbers(const FileNumbers& numbers, LinearModel& model) {
  model.constant = -numbers.Exact(-model.constant);  // the file holds minus the constant
  for (ModelVariable& v : model.variables) {
    v.cost = numbers.Exact(v.cost);
    v.lower = numbers.Exact(v.lower);
    v.upper = numbers.Exact(v.upper);
  }
  for (ModelRow& r : model.rows) {
    r.lower = numbers.Exact(r.lower);
    r.upper = numbers.Exact(r.upper);
  }
  for (ModelEntry& e : model.entries) e.value = numbers.Exact(e.value);
}

LinearModel ReadMps(const std::string& text, const TextScan& scan) {
  auto attempt = [](const std::string& body, CollectingHandler& handler, LinearModel& model) {
    MemoryFile file(body);
    MpsReader reader;
    reader.passInMessageHandler(&handler);
    // Every coefficient is kept, however small.
    reader.setSmallElementValue(0.0);
    const int errors = reader.readMps(file.Path().c_str(), "");
    if (errors != 0) return false;
    TakeModel(reader, model);
    model.name = reader.getProblemName() ? reader.getProblemName() : "";
    model.objectiveName = reader.ObjectiveName();
    // The library keeps the objective row's right-hand side, which the
    // format defines as minus the constant.
    model.constant = -reader.objectiveOffset();
    for (size_t j = 0; j < model.variables.size(); ++j) {
      const int kind = reader.isIntegerOrSemiContinuous(static_cast<int>(j));
      if (kind >= 2) throw ModelError("Модель MPS содержит полунепрерывную переменную " + model.variables[j].name +
                                      ": такие переменные метод не выражает");
      model.variables[j].integer = kind == 1;
    }
    return true;
  };
  const FileNumbers numbers(text);
  const std::string body = WithoutOneLineSense(text);
  LinearModel model;
  CollectingHandler handler;
  if (attempt(body, handler, model)) {
    UseFileNumbers(numbers, model);
    return model;
  }
  // Free MPS without the FREE mark: read every card as blank-separated fields.
  if (!scan.freeMarked) {
    CollectingHandler freeHandler;
    LinearModel freeModel;
    if (attempt(MarkMpsFree(body), freeHandler, freeModel)) {
      UseFileNumbers(numbers, freeModel);
      return freeModel;
    }
  }
  const std::string what = handler.Summary();
  // The library blames the last card it read when the text stops before
  // ENDATA; the missing card is the likelier fault.
  const std::string unended = scan.mpsEnded ? "" : " (в файле нет строки ENDATA, которой он должен заканчиваться)";
  throw ModelError("Модель MPS не прочитана: " + (what.empty() ? std::string("нет разделов модели") : what) + unended);
}

// Why the LP reader's model is not the file's: the text, and whether it
// names its own place (else the place where the reader stopped is named).
struct LpFailure {
  std::string text;
  bool placed = false;
};

// The model out of a reader that has read the text; failure is set
// instead when the reader's messages show it misread the text.
void ReadLpModel(const TextScan& scan, const CoinLpIO& reader, const CollectingHandler& handler, LinearModel& model,
                 LpFailure& failure) {
  for (const std::string& message : handler.messages) {
    // Names the library could not take mean a piece of text it read as
    // something else; the model would not be the one written.
    // So do names it replaced by its own ("Now using default row names").
    if (message.find("Invalid") != std::string::npos || message.find("ERROR") != std::string::npos ||
        message.find("default row names") != std::string::npos ||
        message.find("default column names") != std::string::npos) {
      failure.text = handler.Summary();
      return;
    }
  }
  if (reader.numberSets() > 0) {
    failure.text = "специальные упорядоченные множества (SOS) метод не выражает";
    return;
  }
  if (reader.getNumObjectives() > 1) {
    const std::string where =
        scan.secondObjectiveLine > 0 ? ", строка " + std::to_string(scan.secondObjectiveLine) : std::string();
    const std::string second = scan.secondObjective.empty() ? "" : ", вторая — " + scan.secondObjective;
    failure.text = where + ": несколько целевых функций" + second + "; метод решает задачу с одной целевой функцией";
    failure.placed = true;
    return;
  }
  TakeModel(reader, model);
  model.name = reader.getProblemName() ? reader.getProblemName() : "";
  model.objectiveName = reader.getObjName() ? reader.getObjName() : "";
  model.maximise = reader.wasMaximization();
  model.constant = reader.objectiveOffset();
  // The library has already negated a maximised objective; the model keeps
  // the objective as the file writes it.
  if (model.maximise) {
    for (ModelVariable& v : model.variables) v.cost = -v.cost;
  }
  for (size_t j = 0; j < model.variables.size(); ++j) {
    model.variables[j].integer = reader.isInteger(static_cast<int>(j));
  }
}

// The text as a stream for the LP reader, which takes a FILE and closes it
// itself. Unbuffered, so that the count of bytes handed out tells where
// the reader stopped.
struct TextCookie {
  const std::string* text;
  size_t position = 0;
  bool closed = false;
};

ssize_t CookieRead(void* cookie, char* to, size_t size) {
  TextCookie& c = *static_cast<TextCookie*>(cookie);
  const size_t n = std::min(size, c.text->size() - c.position);
  std::memcpy(to, c.text->data() + c.position, n);
  c.position += n;
  return static_cast<ssize_t>(n);
}

int CookieClose(void* cookie) {
  static_cast<TextCookie*>(cookie)->closed = true;
  return 0;
}

// Whether c may stand just before a number or a keyword in an LP
// expression: it follows a blank, a sign, a relation or a colon.
bool StartsAWord(char before) {
  return std::isspace(static_cast<unsigned char>(before)) || std::strchr("+-*:<>=^[]", before) != nullptr;
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The end of the number that starts at k ("3", "2.5", ".5", "1e-3"): digits
// with at most one point, then an exponent only when digits follow it.
size_t NumberEnd(const std::string& text, size_t k) {
  while (k < text.size() && IsDigit(text[k])) ++k;
  if (k < text.size() && text[k] == '.') {
    ++k;
    while (k < text.size() && IsDigit(text[k])) ++k;
  }
  if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
    size_t e = k + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    if (e < text.size() && IsDigit(text[e])) {
      while (e < text.size() && IsDigit(text[e])) ++e;
      k = e;
    }
  }
  return k;
}

// The header words the library does not know, as the ones it does.
std::string HeaderWord(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return line;
  const size_t last = line.find_last_not_of(" \t\r");
  const std::string word = Lower(line.substr(first, last - first + 1));
  if (word == "minimum" || word == "minimise") return line.substr(0, first) + "minimize" + line.substr(last + 1);
  if (word == "maximum" || word == "maximise") return line.substr(0, first) + "maximize" + line.substr(last + 1);
  return line;
}

// The LP text with its comments taken out: from a backslash that starts a
// word to the end of its line (a backslash inside a word is part of a
// name). The library skips each comment line by calling itself once more,
// so some 100,000 comment lines overflow its stack and one comment of
// megabytes makes it abort. Line breaks stay.
std::string WithoutLpComments(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool inComment = false;
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '\n' || c == '\r') {
      inComment = false;
    } else if (!inComment && c == '\\' && (k == 0 || std::isspace(static_cast<unsigned char>(text[k - 1])))) {
      inComment = true;
    }
    if (!inComment) out.push_back(c);
  }
  return out;
}

// The LP text as the library is given it: the same model in the spellings
// the library reads as the LP format means them, lines keeping their
// numbers. Without comments (above), and
//  - a number that starts with its point (".5") written "0.5", and one
//    glued to a name ("3x") set apart from it ("3 x"): the library takes
//    ".5" for a name and "3x" for a constant;
//  - the relations "=>", "=<", ">" and "<" written ">=", "<=";
//  - "infinity" written "inf";
//  - the headers "Minimum", "Minimise", "Maximum", "Maximise" written
//    "minimize", "maximize".
std::string LpTextForLibrary(const std::string& whole) {
  const std::string text = WithoutLpComments(whole);
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  size_t k = 0;
  while (k < text.size()) {
    if (k == 0 || text[k - 1] == '\n') {
      size_t end = text.find('\n', k);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(k, end - k);
      const std::string header = HeaderWord(line);
      if (header != line) {
        out += header;
        k = end;
        continue;
      }
    }
    const char c = text[k];
    const bool wordStart = k == 0 || StartsAWord(text[k - 1]);
    if (wordStart && (IsDigit(c) || (c == '.' && k + 1 < text.size() && IsDigit(text[k + 1])))) {
      const size_t end = NumberEnd(text, k);
      if (c == '.') out.push_back('0');
      out.append(text, k, end - k);
      if (end < text.size() && IsLetter(text[end])) out.push_back(' ');
      k = end;
      continue;
    }
    if (wordStart && IsLetter(c)) {
      size_t end = k;
      while (end < text.size() && IsLetter(text[end])) ++end;
      if (Lower(text.substr(k, end - k)) == "infinity" && (end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end])))) {
        out += "inf";
        k = end;
        continue;
      }
    }
    if (c == '<' || c == '>' || c == '=') {
      size_t end = k;
      while (end < text.size() && (text[end] == '<' || text[end] == '>' || text[end] == '=')) ++end;
      const std::string relation = text.substr(k, end - k);
      if (relation == "<" || relation == "=<") {
        out += "<=";
      } else if (relation == ">" || relation == "=>") {
        out += ">=";
      } else {
        out += relation;
      }
      k = end;
      continue;
    }
    out.push_back(c);
    ++k;
  }
  return out;
}

LinearModel ReadLp(const std::string& whole, const TextScan& scan) {
  const std::string text = LpTextForLibrary(whole);
  TextCookie cookie{&text};
  std::FILE* file = ::fopencookie(&cookie, "r", cookie_io_functions_t{CookieRead, nullptr, nullptr, CookieClose});
  if (file == nullptr) throw ModelError("Не удалось подготовить модель к чтению");
  std::setvbuf(file, nullptr, _IONBF, 0);
  CollectingHandler handler;
  auto where = [&] { return ", строка " + std::to_string(LineOfOffset(text, static_cast<long>(cookie.position))); };
  LinearModel model;
  LpFailure failure;
  {
    // The reader closes the stream when it is done with it, on success or
    // when it goes away; the stream is closed here only if it did not.
    CoinLpIO reader;
    reader.passInMessageHandler(&handler);
    try {
      reader.readLp(file);
      ReadLpModel(scan, reader, handler, model, failure);
    } catch (const CoinError& error) {
      failure.text = ShownLibraryText(error.message());
    }
  }
  if (!cookie.closed) std::fclose(file);
  if (failure.placed) throw ModelError("Модель LP не прочитана" + failure.text);
  if (!failure.text.empty()) throw ModelError("Модель LP не прочитана" + where() + ": " + failure.text);
  return model;
}

bool IsNumber(double value) { return !std::isnan(value); }

// Coefficients must be numbers of ordinary size; bounds and limits may be
// infinite.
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
  const char* kind = format == FileFormat::Mps ? "MPS" : "LP";
  auto check = [&](auto names, bool column) {
    std::sort(names.begin(), names.end());
    const auto twice = std::adjacent_find(names.begin(), names.end());
    if (twice == names.end()) return;
    const int line = LineOfDefinition(text, format, *twice, column, 2);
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

// The notice of the MPS convention for a negative UP bound without a lower
// bound, for each variable the library read so.
void TellNegativeUpperBounds(const TextScan& scan, LinearModel& model) {
  for (const auto& [name, line] : scan.negativeUpperOnly) {
    for (const ModelVariable& v : model.variables) {
      if (v.name != name || v.lower > -kInfinity || !(v.upper < 0)) continue;
      model.notices.push_back("Переменная " + name + ": отрицательная верхняя граница UP (строка " +
                              std::to_string(line) +
                              ") без нижней по правилу MPS снимает нижнюю границу 0, переменная может быть "
                              "сколь угодно отрицательной");
    }
  }
}

}  // namespace

LinearModel ParseModelText(const std::string& text, FileFormat format) {
  const char* kind = format == FileFormat::Mps ? "MPS" : "LP";
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    throw ModelError(std::string("Файл модели ") + kind + " пуст");
  }
  const TextScan scan = ScanModelText(text, format);
  if (!scan.refusal.empty()) {
    throw ModelError(std::string("Модель ") + kind + " содержит " + scan.refusal + ", строка " +
                     std::to_string(scan.refusalLine) + ": метод решает только линейные задачи");
  }
  // Without its closing "End" the library may loop or crash at the end of
  // the text (after a General or Binary section, say), so such a file is
  // refused before the library sees it.
  if (!scan.error.empty()) {
    const std::string where = scan.errorLine > 0 ? ", строка " + std::to_string(scan.errorLine) : std::string();
    throw ModelError(std::string("Модель ") + kind + " не прочитана" + where + ": " + scan.error);
  }
  if (format == FileFormat::Lp && !scan.lpEnded) {
    throw ModelError("Модель LP не прочитана: нет строки End, которой должен заканчиваться файл LP");
  }
  LinearModel model;
  try {
    model = format == FileFormat::Mps ? ReadMps(text, scan) : ReadLp(text, scan);
  } catch (const CoinError& error) {
    throw ModelError(std::string("Модель ") + kind + " не прочитана: " + ShownLibraryText(error.message()));
  }
  // The library reads an MPS text whose NAME card is missing or comes late,
  // or whose COLUMNS card is misspelt, as a model of nothing; solving that
  // would answer for a model the file does not hold.
  if (format == FileFormat::Mps && model.variables.empty() && model.rows.empty()) {
    throw ModelError("Модель MPS не прочитана: в ней не найдено ни одной переменной и ни одного ограничения "
                     "(файл MPS начинается картой NAME, за ней идут разделы ROWS и COLUMNS)");
  }
  if (format == FileFormat::Mps) model.maximise = scan.maximise;
  model.hasPrecision = scan.hasPrecision;
  model.precision = scan.precision;
  CheckValues(model);
  CheckNamesOnce(text, format, model);
  model.notices = scan.notices;
  if (format == FileFormat::Mps) TellNegativeUpperBounds(scan, model);
  return model;
}

}  // namespace simplex::models
