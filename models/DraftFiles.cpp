#include "DraftFiles.h"

#include "input/TextLines.h"
#include "ModelFormat.h"
#include "ProblemFiles.h"
#include "ProblemWriter.h"
#include "store/Errors.h"

namespace simplex::models {

std::string FaultText(const DraftFault& fault) { return "Нельзя сохранить: " + fault.place + ": " + fault.message; }

std::vector<std::string> SaveDraft(const ProblemDraft& draft, const std::string& path) {
  const std::vector<DraftFault> faults = draft.Faults();
  if (!faults.empty()) throw SimplexError(FaultText(faults.front()));
  const FileFormat format = FormatOfPath(path);
  // "task.res" would be its own names file: the labels would overwrite the
  // numbers.
  if (format == FileFormat::Data && NamesFilePath(path) == path) {
    throw SimplexError("Файл данных не может оканчиваться на «res»: так называется его файл имён");
  }
  // Only an LP file states a maximum.
  const bool lp = format == FileFormat::Lp;
  const Problem problem = lp ? draft.ForLpFile() : draft.ForDataFile();
  std::vector<OutputFile> files = ProblemOutputFiles(problem, format, path);
  // Labels all left empty still replace an old names file beside, which
  // would otherwise label the new rows.
  if (format == FileFormat::Data && files.size() == 1) {
    files.push_back({NamesFilePath(path), Cp1251Text(NamesLines(problem))});
  }
  WriteFilesWhole(files);
  return draft.SaveNotices(!lp);
}

}  // namespace simplex::models
