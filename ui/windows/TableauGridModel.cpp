/*
 * Answers a view's queries from lists of ready-made texts. SetTable replaces the whole state;
 * AddColumn and SetColumnTexts then extend it on the right, and MarkChosen adds coloured cells.
 * header_ covers the grid's and the added columns together, while gridColumns_ keeps where the
 * added ones begin, so a lookup at or past it goes to added_ instead of cells_.
 */
#include "windows/TableauGridModel.h"

#include <QBrush>
#include <QColor>

#include "widgets/TableMarks.h"

namespace simplex::ui {
namespace {

// A pivot the learner chose and the rules allow.
const QColor kChosen(0xbf, 0xd9, 0xf2);

}  // namespace

// headerTips needs an entry for each header, as headerData checks a section against header_ alone
// before indexing the tips.
void TableauGridModel::SetTable(QStringList header, QStringList headerTips, QList<QStringList> cells, Marks marks) {
  beginResetModel();
  header_ = std::move(header);
  headerTips_ = std::move(headerTips);
  cells_ = std::move(cells);
  marks_ = marks;
  gridColumns_ = static_cast<int>(header_.size());
  added_.clear();
  chosen_.clear();
  endResetModel();
}

void TableauGridModel::Clear() { SetTable({}, {}, {}, Marks{}); }

void TableauGridModel::AddColumn(const QString& header, const QString& tip) {
  // Taken before header_ grows, since columnCount reads its size: with 8 columns present the new
  // one gets index 8.
  const int column = columnCount();
  beginInsertColumns(QModelIndex(), column, column);
  header_ << header;
  headerTips_ << tip;
  // Keeps header_.size() equal to gridColumns_ + added_.size(), on which the index arithmetic of
  // SetColumnTexts rests.
  added_.append(std::nullopt);
  endInsertColumns();
}

void TableauGridModel::SetColumnTexts(int column, const QString& header, const QStringList& texts) {
  if (column < gridColumns_ || column >= columnCount()) return;
  header_[column] = header;
  added_[column - gridColumns_] = texts;
  emit headerDataChanged(Qt::Horizontal, column, column);
  // With no rows the last row would be -1, which gives no valid index to announce.
  if (rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void TableauGridModel::MarkChosen(int row, int column) {
  if (TextAt(row, column) == nullptr || column >= gridColumns_) return;
  chosen_.insert({row, column});
  const QModelIndex cell = index(row, column);
  emit dataChanged(cell, cell, {Qt::BackgroundRole});
}

int TableauGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cells_.size());
}

int TableauGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

const QString* TableauGridModel::TextAt(int row, int column) const {
  if (row < 0 || row >= cells_.size() || column < 0) return nullptr;
  if (column < gridColumns_) {
    const QStringList& texts = cells_[row];
    // A row may be shorter than the header; its missing cells count as having no text.
    return column < texts.size() ? &texts[column] : nullptr;
  }
  // With 8 grid columns, column 9 is added_[1].
  const qsizetype added = column - gridColumns_;
  if (added >= added_.size() || !added_[added] || row >= added_[added]->size()) return nullptr;
  return &(*added_[added])[row];
}

QVariant TableauGridModel::data(const QModelIndex& index, int role) const {
  const int r = index.row(), c = index.column();
  // A cell with no text is empty in every role, as a cell the table never
  // filled.
  const QString* text = TextAt(r, c);
  if (text == nullptr) return QVariant();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return *text;
    case Qt::TextAlignmentRole:
      if (c >= marks_.firstNumberColumn) return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
      return QVariant();
    case Qt::BackgroundRole: {
      // The added columns carry no marks.
      if (c >= gridColumns_) return QVariant();
      // The first match wins: a chosen cell keeps its colour even in the pivot's row or column,
      // and the entering column's mark runs on through the objective rows. A pivot row or column
      // of -1 matches no cell.
      if (chosen_.contains({r, c})) return QBrush(kChosen);
      if (r == marks_.pivotRow && c == marks_.pivotColumn) return QBrush(kPivotMark);
      if (r == marks_.pivotRow) return QBrush(kLeaveMark);
      if (c == marks_.pivotColumn) return QBrush(kEnterMark);
      if (r >= marks_.basisRows) return QBrush(kObjectiveMark);
      return QVariant();
    }
    case Qt::ForegroundRole:
      if (c < gridColumns_ && r == marks_.pivotRow && c == marks_.pivotColumn) return QBrush(Qt::white);
      return QVariant();
    default:
      return QVariant();
  }
}

QVariant TableauGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= header_.size()) {
    // Row headers come from the base class, which numbers them from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  if (role == Qt::DisplayRole) return header_[section];
  if (role == Qt::ToolTipRole) return headerTips_[section];
  return QVariant();
}

Qt::ItemFlags TableauGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

}  // namespace simplex::ui
