// Columns of a table widget sized to their texts, as the view's own
// resizeColumnsToContents() sizes them, but with each distinct text measured
// once: the tables of a large problem hold tens of thousands of cells and a
// few hundred distinct numbers, and the view would lay out every cell's
// text anew.
#pragma once

class QTableWidget;

namespace simplex::ui {

// Every column as wide as its widest cell text (plain or bold, one line)
// and its header, with the view's margins and grid line.
void FitColumnsToTexts(QTableWidget& table);

}  // namespace simplex::ui
