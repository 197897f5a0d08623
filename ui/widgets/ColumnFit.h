// Columns of a table view sized to their texts, as the view's own
// resizeColumnsToContents() sizes them, but with each distinct text measured
// once: the tables of a large problem hold tens of thousands of cells and a
// few hundred distinct numbers, and the view would lay out every cell's
// text anew. The texts of a table still to be shown may be measured on
// another thread, and only the widths set on the window's own.
#pragma once

#include <QFont>
#include <QList>
#include <QStringList>
#include <vector>

class QTableView;

namespace simplex::ui {

// Every column as wide as its widest cell text (plain or bold, one line)
// and its header, with the view's margins and grid line; the texts and
// fonts are the model's.
void FitColumnsToTexts(QTableView& table);

// The width of the widest text of each column of `rows` in `font` (plain,
// one line), from the advances of their characters, the widest text of a
// column also measured whole; any thread may ask.
std::vector<int> WidestTexts(const QFont& font, const QList<QStringList>& rows);

// Every column as wide as its widest text (widths from WidestTexts) and its
// header, with the view's margins and grid line.
void SetColumnWidths(QTableView& table, const std::vector<int>& widest);

}  // namespace simplex::ui
