#include "windows/SensitivityWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>

#include "widgets/FormLook.h"
#include "messages/SensitivityMessages.h"

namespace simplex::ui {
namespace {

// The sort key of a cell: its number, or its text.
constexpr int kSortRole = Qt::UserRole + 1;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The numbers behind the cells of a row, in the columns of the core's
// tables; NaN marks a column of text.
constexpr double kText = NAN;

std::vector<double> VariableNumbers(const VariableSensitivity& v) {
  return {kText, static_cast<double>(v.value), kText,
          static_cast<double>(v.reducedCost), static_cast<double>(v.cost),
          static_cast<double>(v.costLow.value), kText, static_cast<double>(v.costHigh.value), kText};
}

std::vector<double> ConstraintNumbers(const ConstraintSensitivity& c) {
  return {kText, kText, static_cast<double>(c.rhs), static_cast<double>(c.activity), static_cast<double>(c.dual),
          kText, static_cast<double>(c.rhsLow.value), kText, static_cast<double>(c.rhsHigh.value), kText};
}

// A model of the cells (headers in the first row of `cells`) with the
// numbers as sort keys.
QStandardItemModel* MakeModel(const std::vector<std::vector<std::string>>& cells,
                              const std::vector<std::vector<double>>& numbers, QObject* parent) {
  auto* model = new QStandardItemModel(static_cast<int>(cells.size()) - 1, static_cast<int>(cells[0].size()), parent);
  for (size_t c = 0; c < cells[0].size(); ++c) {
    model->setHorizontalHeaderItem(static_cast<int>(c), new QStandardItem(FromUtf8(cells[0][c])));
  }
  for (size_t r = 1; r < cells.size(); ++r) {
    for (size_t c = 0; c < cells[r].size(); ++c) {
      auto* item = new QStandardItem(FromUtf8(cells[r][c]));
      item->setEditable(false);
      const double number = numbers[r - 1][c];
      item->setData(std::isnan(number) ? QVariant(item->text()) : QVariant(number), kSortRole);
      if (!std::isnan(number)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      model->setItem(static_cast<int>(r) - 1, static_cast<int>(c), item);
    }
  }
  return model;
}

// The window's width, and the room of a table in it (less the margins and
// the scroll bar).
constexpr int kWindowWidth = 1000;
constexpr int kTableRoom = 960;
// The columns of names share the room that the other columns leave, each
// at least this wide; a name cut there is whole in its cell's tooltip. So a
// long label leaves the numbers beside it in view, as in the main grid.
constexpr int kNameWidthMinimum = 100;

// The columns of the core's tables that hold names: the row or variable,
// and the two "Предел" columns.
const std::vector<int> kVariableNameColumns = {0, 6, 8};
const std::vector<int> kConstraintNameColumns = {0, 7, 9};

// A constraint without a label of its own is named by its number, which in
// a "Предел" column, among the numbers of the ranges, reads as a value: it
// is written "Ограничение 112" there.
void NameUnlabelledRow(std::string& cell, const RangeEnd& end, const std::vector<std::string>& labels) {
  if (end.limiting.kind != Limiting::Kind::Constraint) return;
  const size_t k = static_cast<size_t>(end.limiting.index) - 1;
  if (k < labels.size() && labels[k].find_first_not_of(" \t") != std::string::npos) return;
  cell = "Ограничение " + cell;
}

}  // namespace

bool RangeSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const QVariant a = left.data(kSortRole), b = right.data(kSortRole);
  if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) return a.toDouble() < b.toDouble();
  QCollator collator;
  collator.setNumericMode(true);
  return collator.compare(a.toString(), b.toString()) < 0;
}

TSensitivity::TSensitivity(const SensitivityAnalysis& analysis, const std::vector<std::string>& labels,
                           QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("Sensitivity"));
  setWindowTitle(QStringLiteral("Анализ чувствительности"));
  ApplyFormLook(*this);
  resize(kWindowWidth, 520);

  std::vector<std::vector<double>> variableNumbers, constraintNumbers;
  for (const VariableSensitivity& v : analysis.variables) variableNumbers.push_back(VariableNumbers(v));
  for (const ConstraintSensitivity& c : analysis.constraints) constraintNumbers.push_back(ConstraintNumbers(c));
  std::vector<std::vector<std::string>> variableCells = messages::VariableTable(analysis, labels);
  for (size_t k = 0; k < analysis.variables.size(); ++k) {
    NameUnlabelledRow(variableCells[k + 1][6], analysis.variables[k].costLow, labels);
    NameUnlabelledRow(variableCells[k + 1][8], analysis.variables[k].costHigh, labels);
  }
  std::vector<std::vector<std::string>> constraintCells = messages::ConstraintTable(analysis, labels);
  for (size_t k = 0; k < analysis.constraints.size(); ++k) {
    NameUnlabelledRow(constraintCells[k + 1][7], analysis.constraints[k].rhsLow, labels);
    NameUnlabelledRow(constraintCells[k + 1][9], analysis.constraints[k].rhsHigh, labels);
  }

  auto* layout = new QVBoxLayout(this);
  VariablesLabel = new QLabel(QStringLiteral("Переменные"), this);
  VariablesLabel->setObjectName(QStringLiteral("VariablesLabel"));
  VariablesTable = MakeTable("VariablesTable", MakeModel(variableCells, variableNumbers, this), kVariableNameColumns);
  ConstraintsLabel = new QLabel(QStringLiteral("Ограничения"), this);
  ConstraintsLabel->setObjectName(QStringLiteral("ConstraintsLabel"));
  ConstraintsTable =
      MakeTable("ConstraintsTable", MakeModel(constraintCells, constraintNumbers, this), kConstraintNameColumns);
  NoteLabel = new QLabel(
      QStringLiteral("Двойственная оценка = -Pi: на сколько меняется минимум при увеличении правой части на 1. "
                     "c от..до - стоимость, при которой базис остаётся оптимальным; b от..до - правая часть, при "
                     "которой он остаётся допустимым; Предел - что входит в базис или выходит из него. "
                     "Выделенные клетки копируются клавишами Ctrl+C."),
      this);
  NoteLabel->setObjectName(QStringLiteral("NoteLabel"));
  NoteLabel->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  CloseButton = buttons->button(QDialogButtonBox::Close);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  CloseButton->setText(QStringLiteral("Закрыть"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  layout->addWidget(VariablesLabel);
  layout->addWidget(VariablesTable, 1);
  layout->addWidget(ConstraintsLabel);
  layout->addWidget(ConstraintsTable, 1);
  layout->addWidget(NoteLabel);
  layout->addWidget(buttons);
}

QTableView* TSensitivity::MakeTable(const char* name, QStandardItemModel* model, const std::vector<int>& nameColumns) {
  // Each name whole in its tooltip, its column no wider than the limit.
  for (const int column : nameColumns) {
    for (int row = 0; row < model->rowCount(); ++row) {
      QStandardItem* item = model->item(row, column);
      item->setToolTip(item->text());
    }
  }
  auto* proxy = new RangeSortModel(this);
  proxy->setSourceModel(model);
  auto* table = new QTableView(this);
  table->setObjectName(QString::fromLatin1(name));
  table->setModel(proxy);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->verticalHeader()->hide();
  // Sortable by a click on a header; until then the rows stay in the
  // order of the problem.
  table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  table->setSortingEnabled(true);
  table->resizeColumnsToContents();
  int others = 0;
  for (int column = 0; column < model->columnCount(); ++column) {
    if (std::find(nameColumns.begin(), nameColumns.end(), column) == nameColumns.end()) {
      others += table->columnWidth(column);
    }
  }
  const int limit = std::max(kNameWidthMinimum, (kTableRoom - others) / static_cast<int>(nameColumns.size()));
  for (const int column : nameColumns) table->setColumnWidth(column, std::min(table->columnWidth(column), limit));

  auto* copy = new QAction(QStringLiteral("Копировать"), table);
  copy->setObjectName(QStringLiteral("CopyAction"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, table, [table] { CopySelection(*table); });
  table->addAction(copy);
  table->setContextMenuPolicy(Qt::ActionsContextMenu);
  return table;
}

QString TSensitivity::SelectionText(const QTableView& table) {
  // Rows and columns as shown: sorted rows, columns in their order.
  QMap<int, QMap<int, QString>> cells;
  for (const QModelIndex& index : table.selectionModel()->selectedIndexes()) {
    cells[index.row()][index.column()] = index.data().toString();
  }
  // One rectangle over every selected column, so that the columns line up
  // when pasted.
  int first = INT_MAX, last = -1;
  for (const auto& row : cells) first = std::min(first, row.firstKey()), last = std::max(last, row.lastKey());
  QStringList lines;
  for (const auto& row : cells) {
    QStringList fields;
    for (int column = first; column <= last; ++column) fields << row.value(column);
    lines << fields.join(u'\t');
  }
  return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
}

void TSensitivity::CopySelection(const QTableView& table) {
  QApplication::clipboard()->setText(SelectionText(table));
}

}  // namespace simplex::ui
