// The tables of a solve as a section of the steps page: every plan the
// record kept whole as a full table in exact fractions, the others as
// summary lines, then the verdict.
#pragma once

#include <string>

#include "tableau/TableauPath.h"

namespace simplex {

std::string TableauSectionHtml(const TableauPath& path);

// One table as an HTML table element (pivot cell and leaving row marked).
std::string GridHtml(const struct TableGrid& grid);

}  // namespace simplex
