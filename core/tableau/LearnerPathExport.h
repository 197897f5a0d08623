// A learner's own path in "Симплекс-таблицы" as text (for "Копировать
// текст") and as a section of the steps page: the method's table they
// started from, each of their pivots with the rules' verdict on it, the
// table after it, and where the path stands at its end. Each table marks
// the pivot made from it, as the command line's --pivots does.
#pragma once

#include <string>
#include <vector>

#include "tableau/LearnerSession.h"
#include "tableau/TableauGrid.h"
#include "tableau/TableauReport.h"

namespace simplex {

// The tables of the path in order, each with its heading, its grid (the
// next pivot marked) and one sentence: the verdict on the move made from
// it, or, for the last, where the path stands.
std::vector<PlanView> LearnerPathViews(const LearnerSession& path, TableNumbers numbers);

// The whole path as lines of text, under a title line.
std::vector<std::string> LearnerPathLines(const LearnerSession& path, TableNumbers numbers);

// The section "Свой путь" of the steps page, in exact fractions.
std::string LearnerPathHtml(const LearnerSession& path);

}  // namespace simplex
