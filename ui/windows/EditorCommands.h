// The two commands of the menu "Файл" that lead to the window "Задача":
// "Создать..." (the counts, then an empty problem) and "Изменить задачу..."
// (the loaded problem). Each gives back the file the user saved, for the
// main window to open as "Открыть" does.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace simplex::ui {

// The status-line hint shown the first time the main window's grid is
// edited: the grid is only a view of the loaded problem.
inline constexpr const char* kGridEditHint =
    "Изменения в таблице не учитываются при решении: используйте «Изменить задачу...»";

std::optional<QString> CreateProblem(QWidget* parent);

// The problem in the store with the names file's labels; loadedPath is the
// file it was opened from (a model is offered to be saved as a data file
// beside it, not over it).
std::optional<QString> EditLoadedProblem(QWidget* parent, const std::vector<std::string>& labels,
                                         const std::string& objectiveLabel, const QString& loadedPath);

}  // namespace simplex::ui
