#include "windows/StepsWindow.h"

#include <QFile>
#include <QFontMetrics>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "store/Errors.h"
#include "text/MarkupText.h"
#include "text/NumberFormat.h"
#include "steps/PageWriter.h"
#include "widgets/ColumnFit.h"
#include "widgets/PlanListNote.h"
#include "platform/Platform.h"
#include "widgets/TableMarks.h"
#include "solve/Solver.h"
#include "steps/StepRecord.h"

namespace simplex::ui {
namespace {

const QColor kTie(0xff, 0xf0, 0xb3);

// The widest the label column grows for the names file's labels, and the
// room beside a text for the cell's margins.
constexpr int kLabelColumnLimit = 240;
constexpr int kLabelMargin = 12;

// The window's least width and the plan list's width in it.
constexpr int kStepsWidth = 1040;
constexpr int kPlanListWidth = 300;

// The role of a plan line that holds the plan's index in the record.
constexpr int kPlanIndexRole = Qt::UserRole;

QString Text(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString Column(int j) { return QStringLiteral("X%1").arg(j); }

// A number as the trace writes it, the full value in the tooltip.
QTableWidgetItem* Number(Real80 x, int decimals = 2) {
  auto* item = new QTableWidgetItem(Text(FormatFixed(x, 0, decimals)));
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setToolTip(Text(FullValue(x)));
  return item;
}

QTableWidgetItem* Plain(const QString& text) { return new QTableWidgetItem(text); }

// The line of the plan list.
QString ListLine(const PlanStep& p, bool last, const SolveEnd* end) {
  QString line = QStringLiteral("План %1 (этап %2)").arg(p.plan).arg(p.phaseOne ? 1 : 2);
  if (!last) {
    line += QStringLiteral(": %1 вводится, %2 выводится").arg(Column(p.enterCol), Column(p.leavingCol));
    if (!p.ties.empty()) line += QStringLiteral(", вырождение");
    return line;
  }
  switch (end->outcome) {
    case SolveOutcome::Optimum: return line + QStringLiteral(": оптимум");
    case SolveOutcome::Infeasible: return line + QStringLiteral(": нет допустимого решения");
    case SolveOutcome::Unbounded: return line + QStringLiteral(": %1 не ограничена").arg(Column(p.enterCol));
  }
  return line;
}

QString Summary(const PlanStep& p, const Problem& problem, int64_t cellsPerTable) {
  QString text;
  if (p.enterCol != 0 && p.leaveRow != 0) {
    text = QStringLiteral("Вводится %1 (оценка %2), выводится %3 из условия %4")
               .arg(Column(p.enterCol), Text(FormatFixed(p.enterCost, 0, 2)), Column(p.leavingCol))
               .arg(p.leaveRow);
    const std::string& label = problem.Label(p.leaveRow);
    if (!label.empty()) text += QStringLiteral(" («%1»)").arg(Text(label));
    text += QStringLiteral("; ведущий элемент %1, отношение %2. Следующий план — %3.")
                .arg(Text(FormatFixed(p.pivotValue, 0, 2)), Text(FormatFixed(p.ratio, 0, 2)))
                .arg(p.pass);
  } else if (p.enterCol != 0) {
    text = QStringLiteral("Вводится %1 (оценка %2), но ни одно условие не ограничивает его рост.")
               .arg(Column(p.enterCol), Text(FormatFixed(p.enterCost, 0, 2)));
  } else {
    text = p.phaseOne ? QStringLiteral("Ни одна оценка не меньше минус точности: этап 1 закончен.")
                      : QStringLiteral("Ни одна оценка не меньше минус точности: план оптимален.");
  }
  for (size_t k = 0; k < p.ties.size(); ++k) {
    QStringList rows;
    for (const int32_t r : p.ties[k]) rows << QString::number(r);
    text += QStringLiteral("\nВырождение на стадии %1: условия %2.").arg(k).arg(rows.join(QStringLiteral(", ")));
  }
  if (!p.ties.empty()) text += QStringLiteral(" Решено на стадии %1.").arg(p.ties.size());
  if (!p.whole) {
    text += QStringLiteral("\nПолная таблица этого плана не показывается: таблица задачи велика (%1 чисел), "
                           "полностью показаны первый и последний планы.")
                .arg(cellsPerTable);
  }
  return text;
}

}  // namespace

TSteps::TSteps(const StepRecord& record, QWidget* parent) : QDialog(parent), record_(record) {
  setObjectName(QStringLiteral("Steps"));
  setWindowTitle(QStringLiteral("Ход решения"));
  resize(kStepsWidth, 600);

  PlanList = NewPlanList(this);
  PlanSummary = new QLabel(this);
  PlanSummary->setObjectName(QStringLiteral("PlanSummary"));
  PlanSummary->setWordWrap(true);
  PlanSummary->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  PlanSummary->setTextFormat(Qt::PlainText);
  PlanSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  CostTable = new QTableWidget(this);
  CostTable->setObjectName(QStringLiteral("CostTable"));
  CostTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  CostTable->verticalHeader()->setVisible(false);
  CostTable->setFixedHeight(62);
  PlanTable = new QTableWidget(this);
  PlanTable->setObjectName(QStringLiteral("PlanTable"));
  PlanTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PlanTable->verticalHeader()->setVisible(false);
  // A label cut by the column's width ends in an ellipsis on its one line.
  PlanTable->setWordWrap(false);
  // By pixels, so that the pivot is brought just into view.
  PlanTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  PlanTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  SaveButton = new QPushButton(QStringLiteral("Сохранить страницу HTML…"), this);
  SaveButton->setObjectName(QStringLiteral("SaveButton"));
  CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));

  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(PlanSummary);
  CostLabel = new QLabel(QStringLiteral("Оценки столбцов:"), right);
  rightLayout->addWidget(CostLabel);
  rightLayout->addWidget(CostTable);
  rightLayout->addWidget(PlanTable, 1);
  rightLayout->addStretch(0);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(PlanList);
  splitter->addWidget(right);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({kPlanListWidth, kStepsWidth - kPlanListWidth});
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(SaveButton);
  buttons->addStretch(1);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);

  // Each plan's line carries its index in the record; the notes between
  // them carry none.
  const auto& plans = record_.Plans();
  const std::optional<int> skipped = SkippedPlan(record_);
  for (size_t k = 0; k < plans.size(); ++k) {
    const bool last = record_.Finished() && k + 1 == plans.size();
    QString line = ListLine(plans[k], last, last ? &record_.End() : nullptr);
    if (record_.PhaseOneEnd() && *record_.PhaseOneEnd() == k) line = QStringLiteral("— этап 1 завершен —\n") + line;
    if (skipped && k > 0 && plans[k].plan == *skipped + 1) PlanList->addItem(SkippedPlanItem(*skipped));
    if (k + 1 == plans.size() && record_.DroppedPlans() > 0) {
      auto* item = new QListWidgetItem(QStringLiteral("… ещё %1 планов не сохранено").arg(record_.DroppedPlans()));
      item->setFlags(Qt::NoItemFlags);
      PlanList->addItem(item);
    }
    auto* item = new QListWidgetItem(line);
    item->setToolTip(line);
    item->setData(kPlanIndexRole, static_cast<int>(k));
    PlanList->addItem(item);
  }
  connect(PlanList, &QListWidget::currentRowChanged, this, [this](int row) {
    const QListWidgetItem* item = PlanList->item(row);
    if (item && item->data(kPlanIndexRole).isValid()) ShowPlan(item->data(kPlanIndexRole).toInt());
  });
  connect(SaveButton, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { SavePage(); }); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
  // The first plan is chosen before the list has its width: scrolling to
  // it now would lay every line of the list out for nothing, as the list is
  // laid out again once the window is shown.
  PlanList->setAutoScroll(false);
  if (!plans.empty()) PlanList->setCurrentRow(0);
  PlanList->setAutoScroll(true);

  // Wide enough for the first plan's whole table, its ratio column
  // included, beside the list, within the screen.
  int table = 2 * PlanTable->frameWidth() + PlanTable->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < PlanTable->columnCount(); ++c) table += PlanTable->columnWidth(c);
  const QMargins margins = layout->contentsMargins();
  const int wanted = kPlanListWidth + splitter->handleWidth() + table + margins.left() + margins.right();
  int room = wanted;
  if (const QScreen* s = screen()) room = s->availableGeometry().width() - 16;
  const int width = std::clamp(wanted, kStepsWidth, std::max(kStepsWidth, room));
  resize(width, height());
  splitter->setSizes({kPlanListWidth, width - kPlanListWidth});
}

void TSteps::ShowPlan(int index) {
  const auto& plans = record_.Plans();
  if (index < 0 || static_cast<size_t>(index) >= plans.size()) return;
  const PlanStep& p = plans[static_cast<size_t>(index)];
  const Problem& problem = record_.Problem();
  PlanSummary->setText(Summary(p, problem, record_.Rule().cellsPerTable));

  pivotCell_ = nullptr;
  CostTable->clear();
  PlanTable->clear();
  CostTable->setRowCount(0);
  PlanTable->setRowCount(0);
  // A plan kept without its table shows its summary alone.
  CostLabel->setVisible(p.whole);
  CostTable->setVisible(p.whole);
  PlanTable->setVisible(p.whole);
  if (!p.whole) {
    CostTable->setColumnCount(0);
    PlanTable->setColumnCount(0);
    return;
  }
  CostTable->setColumnCount(p.columns);
  CostTable->setRowCount(1);
  for (int j = 1; j <= p.columns; ++j) {
    CostTable->setHorizontalHeaderItem(j - 1, Plain(QStringLiteral("C%1").arg(j)));
    QTableWidgetItem* item = Number(p.reducedCosts[static_cast<size_t>(j) - 1]);
    if (j == p.enterCol) item->setBackground(kEnterMark);
    CostTable->setItem(0, j - 1, item);
  }
  CostTable->resizeColumnsToContents();

  const bool pivot = !p.pivotColumn.empty();
  std::vector<bool> tied(static_cast<size_t>(p.m) + 1, false);
  for (const auto& stage : p.ties) {
    for (const int32_t r : stage) tied[static_cast<size_t>(r)] = true;
  }
  const int columns = 3 + p.m + (pivot ? 2 : 0);
  PlanTable->setColumnCount(columns);
  PlanTable->setRowCount(p.rows);
  QStringList headers = {QStringLiteral("Условие"), QStringLiteral("Базис"), QStringLiteral("Значение")};
  for (int k = 1; k <= p.m; ++k) headers << QStringLiteral("Обр. %1").arg(k);
  if (pivot) headers << QStringLiteral("Ведущий %1").arg(Column(p.enterCol)) << QStringLiteral("Отношение");
  PlanTable->setHorizontalHeaderLabels(headers);
  for (int i = 1; i <= p.rows; ++i) {
    const bool objective = i > p.m;
    QString label;
    if (objective) {
      // The rows hold -Z and the multipliers Pi (and in phase 1 minus the
      // artificial sum): named as on the page, so that 12.00 beside a
      // minimum of -12 does not read as Z.
      label = i == p.m + 1 ? QStringLiteral("Целевая функция (−Z; множители Pi)")
                           : QStringLiteral("Искусственная функция (минус сумма; множители)");
    } else {
      label = QString::number(i);
      if (!problem.Label(i).empty()) label += QStringLiteral(" — ") + Text(problem.Label(i));
    }
    PlanTable->setItem(i - 1, 0, Plain(label));
    PlanTable->item(i - 1, 0)->setToolTip(label);
    PlanTable->setItem(i - 1, 1, Plain(objective ? QString() : Column(p.basis[static_cast<size_t>(i) - 1])));
    for (int k = 0; k <= p.m; ++k) PlanTable->setItem(i - 1, 2 + k, Number(p.Table(i, k)));
    if (pivot) {
      QTableWidgetItem* entry = Number(p.pivotColumn[static_cast<size_t>(i) - 1]);
      entry->setBackground(kEnterMark);
      PlanTable->setItem(i - 1, 3 + p.m, entry);
      const bool admitted = !objective && p.admitted[static_cast<size_t>(i) - 1];
      QTableWidgetItem* quotient = admitted ? Number(p.quotients[static_cast<size_t>(i) - 1]) : Plain(QStringLiteral("—"));
      if (!objective && tied[static_cast<size_t>(i)]) {
        // Rows tied in the ratio test: the stages in the summary decide.
        quotient->setBackground(kTie);
        quotient->setToolTip(quotient->toolTip() + QStringLiteral(" — равное отношение (вырождение)"));
      }
      PlanTable->setItem(i - 1, 4 + p.m, quotient);
    }
    const QColor row = objective ? kObjectiveMark : i == p.leaveRow ? kLeaveMark : QColor();
    if (row.isValid()) {
      for (int c = 0; c < columns; ++c) {
        if (pivot && c >= 3 + p.m && !objective) continue;
        if (QTableWidgetItem* item = PlanTable->item(i - 1, c)) item->setBackground(row);
      }
    }
    if (pivot && i == p.leaveRow) {
      QTableWidgetItem* item = PlanTable->item(i - 1, 3 + p.m);
      item->setBackground(kPivotMark);
      item->setForeground(Qt::white);
      QFont font = item->font();
      font.setBold(true);
      item->setFont(font);
    }
  }
  FitColumnsToTexts(*PlanTable);
  // A long label of the names file is cut (whole in its tooltip); the
  // objective rows' own names are always whole.
  const QFontMetrics metrics(PlanTable->font());
  int objectiveLabels = 0;
  for (int row = p.m; row < p.rows; ++row) {
    objectiveLabels = std::max(objectiveLabels, metrics.horizontalAdvance(PlanTable->item(row, 0)->text()) + kLabelMargin);
  }
  PlanTable->setColumnWidth(0, std::min(PlanTable->columnWidth(0), std::max(kLabelColumnLimit, objectiveLabels)));
  pivotCell_ = pivot && p.leaveRow > 0 ? PlanTable->item(p.leaveRow - 1, 3 + p.m) : nullptr;
  ScrollToPivot();
}

// The marked pivot in view, however large the table; without a pivot, the
// table from its top left corner.
void TSteps::ScrollToPivot() {
  // The scroll bars' ranges for the table just filled, which the view
  // would otherwise set only later.
  PlanTable->doItemsLayout();
  // As little as brings it into view from the top left corner, whatever
  // the plan shown before left scrolled: the row labels stay in view
  // beside a pivot that is in view with them.
  PlanTable->horizontalScrollBar()->setValue(0);
  PlanTable->verticalScrollBar()->setValue(0);
  if (pivotCell_)
    PlanTable->scrollToItem(pivotCell_, QAbstractItemView::EnsureVisible);
  else if (QTableWidgetItem* first = PlanTable->item(0, 0))
    PlanTable->scrollToItem(first, QAbstractItemView::PositionAtTop);
}

// The first plan is shown before the window has its size: its pivot is
// brought into view again once the window is on the screen with its size.
void TSteps::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QTimer::singleShot(0, this, &TSteps::ScrollToPivot);
}

void TSteps::WritePage(const QString& path) const {
  PageWriter page(QFile::encodeName(path).toStdString());
  record_.Replay(page);
  page.Finish(record_.CheckLines());
  if (page.Failed()) throw InOutError::FromErrno(page.SystemError());
}

void TSteps::SavePage() {
  SavePageAs(this, Text(record_.Problem().source), [this](const QString& path) { WritePage(path); });
}

}  // namespace simplex::ui
