#include "DraftFiles.h"

#include "input/TextLines.h"
#include "ModelFormat.h"
#include "ProblemFiles.h"
#include "store/Errors.h"
#include "WholeFileReplace.h"

namespace simplex::models {

std::string FaultText(const DraftFault& fault) { return "Нельзя сохранить: " + fault.place + ": " + fault.message; }

std::vector<std::string> SaveDraft(const ProblemDraft& draft, const std::string& path) {
  const std::vector<DraftFault> faults = draft.Faults();
  if (!faults.empty()) throw SimplexError(FaultText(faults.front()));
  const FileFormat format = FormatOfPath(path);
  if (format == FileFormat::Lp) {
    ReplaceFilesWhole({{path, LpFileText(draft.ForLpFile())}});
    return draft.SaveNotices(false);
  }
  const StandardProblem problem = draft.ForDataFile();
  if (format == FileFormat::Mps) {
    ReplaceFilesWhole({{path, MpsFileText(problem)}});
    return draft.SaveNotices(true);
  }
  const std::string namesPath = NamesFilePath(path);
  // "task.res" would be its own names file: the labels would overwrite the
  // numbers.
  if (namesPath == path) {
    throw SimplexError("Файл данных не может оканчиваться на «res»: так называется его файл имён");
  }
  ReplaceFilesWhole({{path, DataFileText(problem)}, {namesPath, Cp1251Text(NamesLines(problem))}});
  return draft.SaveNotices(true);
}

}  // namespace simplex::models
