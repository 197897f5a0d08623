/*
 * Takes a model from its path into the store and words what the user is told about it.
 * PrepareModel makes a Conversion, LoadConversion turns that into data-file text and loads it, and
 * LoadModelFile runs the two in that order and returns the Conversion. OriginOf and ModelMessage
 * draw on the same Conversion afterwards, so it has to be kept past the load.
 */
#include "ModelLoader.h"

#include <set>

#include "ContainedReader.h"
#include "MemoryFile.h"
#include "ProblemFiles.h"
#include "input/ProblemLoader.h"

namespace simplex::models {

Conversion ReadProblemAs(const std::string& path, FileFormat format, const std::string& dataPath) {
  if (format == FileFormat::Data) {
    RequireMathProgForData(path, format, dataPath);
    Conversion c;
    c.problem = ReadDataFileProblem(path);
    return c;
  }
  return PrepareModel(path, format, dataPath);
}

Conversion PrepareModel(const std::string& path, FileFormat format, const std::string& dataPath) {
  const LinearModel model = ReadModelFile(path, format, dataPath);
  Conversion conversion = ToStandardForm(model);
  conversion.modelOutput = model.output;
  return conversion;
}

void LoadConversion(const Conversion& conversion, LoadView& view) {
  // Must stay alive until LoadDataFile returns: the path names this object's descriptor, which the
  // destructor closes.
  const MemoryFile data(DataFileText(conversion.problem));
  LoadDataFile(data.Path(), view);
  ShowRowLabels(NamesLines(conversion.problem), view);
}

ModelOrigin OriginOf(const Conversion& conversion, int columns) {
  ModelOrigin origin{conversion.maximise, static_cast<Real80>(conversion.constant),
                     ModelOrigin::ColumnNamesFromMap(conversion.map, columns), {}};
  // The flags stay empty when the model has no integer variables; otherwise there is one for each
  // column name, so test for empty before indexing.
  if (conversion.integerVariables.empty()) return origin;
  const std::set<std::string> integer(conversion.integerVariables.begin(), conversion.integerVariables.end());
  origin.integer.resize(origin.columnNames.size());
  for (size_t j = 0; j < origin.columnNames.size(); ++j) origin.integer[j] = integer.count(origin.columnNames[j]) > 0;
  return origin;
}

Conversion LoadModelFile(const std::string& path, FileFormat format, LoadView& view, const std::string& dataPath) {
  Conversion conversion = PrepareModel(path, format, dataPath);
  LoadConversion(conversion, view);
  return conversion;
}

std::string FramedModelOutput(const std::string& program, const std::string& output) {
  if (output.empty()) return "";
  std::string text = program + ": " + kModelOutputTitle + "\n";
  size_t start = 0;
  while (start < output.size()) {
    // An empty line keeps its bar, and a final newline adds no line: "a\n\nb\n" gives "| a", "| "
    // and "| b".
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    text += "| " + output.substr(start, end - start) + "\n";
    start = end + 1;
  }
  return text;
}

std::string ModelMessage(const Conversion& conversion) {
  std::string text;
  for (const std::string& notice : conversion.notices) text += notice + "\n";
  if (!text.empty()) text += "\n";
  text += kMapTitle;
  for (const std::string& line : conversion.map) text += "\n" + line;
  if (!conversion.modelOutput.empty()) {
    // A copy, since the conversion is const; trailing newlines are dropped so that the message
    // does not end in blank lines.
    std::string output = conversion.modelOutput;
    while (!output.empty() && output.back() == '\n') output.pop_back();
    text += "\n\n" + std::string(kModelOutputTitle) + "\n" + output;
  }
  return text;
}

}  // namespace simplex::models
