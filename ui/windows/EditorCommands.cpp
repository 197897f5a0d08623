/*
 * Runs the problem editor as a modal window, on the draft from the counts window or on the problem
 * held in the store. Both commands prepare a draft and a suggested path and hand them to Edit,
 * which gives back the saved path, if any.
 */
#include "windows/EditorCommands.h"

#include <QDir>
#include <QFileInfo>

#include "ModelFormat.h"
#include "platform/Platform.h"
#include "windows/ProblemCounts.h"
#include "windows/ProblemEditor.h"
#include "input/ProblemBuilders.h"
#include "store/ProblemStore.h"

namespace simplex::ui {
namespace {

std::optional<QString> Edit(QWidget* parent, models::ProblemDraft draft, const QString& suggested) {
  TProblemEditor editor(std::move(draft), suggested, parent);
  CurrentPlatform().ShowModal(editor);
  return editor.SavedPath();
}

}  // namespace

std::optional<QString> CreateProblem(QWidget* parent) {
  TProblemCounts counts(parent);
  // Giving up the counts, or leaving no draft, ends the command before an editor opens.
  if (CurrentPlatform().ShowModal(counts) != QDialog::Accepted || !counts.Draft()) return std::nullopt;
  return Edit(parent, *counts.Draft(), QDir::current().filePath(QStringLiteral("задача.dat")));
}

std::optional<QString> EditLoadedProblem(QWidget* parent, const std::vector<std::string>& labels,
                                         const std::string& objectiveLabel, const QString& loadedPath) {
  QString suggested = loadedPath;
  if (models::FormatOfPath(loadedPath.toStdString()) != models::FileFormat::Data) {
    // Only the last suffix is replaced: a model plan.v2.mod suggests plan.v2.dat in the same
    // folder.
    const QFileInfo file(loadedPath);
    suggested = file.dir().filePath(file.completeBaseName() + QStringLiteral(".dat"));
  }
  // The objective's label follows the rows' (a names file that labels the
  // objective labels every row).
  std::vector<std::string> all = labels;
  if (!objectiveLabel.empty()) {
    // Padding or cutting to Store.M entries fixes the objective's place: with M = 3 and two
    // labels, index 2 stays empty and the objective gets index 3.
    all.resize(static_cast<size_t>(Store.M));
    all.push_back(objectiveLabel);
  }
  const Problem loaded = ProblemFromStore(loadedPath.toStdString(), all, NumberForms::ValuesAndTexts);
  return Edit(parent, models::ProblemDraft::FromProblem(loaded), suggested);
}

}  // namespace simplex::ui
