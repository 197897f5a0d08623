#include "windows/TableauWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/ColumnLayout.h"
#include "messages/TableauMessages.h"
#include "widgets/ColumnFit.h"
#include "widgets/FormLook.h"
#include "windows/HelpViewer.h"
#include "windows/PictureWindow.h"
#include "windows/TableauGridModel.h"
#include "widgets/PlanListNote.h"
#include "platform/Platform.h"
#include "steps/PageWriter.h"
#include "steps/StepRecord.h"
#include "store/Errors.h"
#include "tableau/LearnerPath.h"
#include "tableau/LearnerPathExport.h"
#include "tableau/PivotRules.h"
#include "tableau/TableauPage.h"
#include "tableau/TableauPath.h"
#include "tableau/TableauReport.h"
#include "exact/ExactNumbers.h"
#include "text/NumberFormat.h"

namespace simplex::ui {
namespace {

QString Text(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Learner items of the plan list carry their step (1, 2, ...) in this role;
// the method's plans carry 0 and their index in kPlanIndexRole; a note
// between them carries neither.
constexpr int kLearnerStepRole = Qt::UserRole + 1;
constexpr int kPlanIndexRole = Qt::UserRole + 2;

const char* kClickHint = "Щёлкните клетку столбца X, чтобы проверить её как ведущий элемент.";
const char* kBusyHint = "Таблица вычисляется в фоне: можно выбрать другой план или закрыть окно.";
// The learner's next table: the commands that would start another pivot or
// leave their path wait for it.
const char* kOwnBusyHint = "Таблица вычисляется в фоне: можно закрыть окно.";

// The kinds of the columns in words, from the problem's column layout.
struct ColumnKinds {
  ColumnLayout layout;
  // The column's kind in words, with its row.
  QString Of(int j) const {
    const int row = layout.RowOfColumn(j);
    switch (layout.Kind(j)) {
      case ColumnKind::Variable: return QStringLiteral("X%1: переменная задачи").arg(j);
      case ColumnKind::Surplus: return QStringLiteral("X%1: избыточная переменная строки %2 (>=)").arg(j).arg(row);
      case ColumnKind::Slack: return QStringLiteral("X%1: дополнительная переменная строки %2 (<=)").arg(j).arg(row);
      case ColumnKind::Artificial: return QStringLiteral("X%1: искусственная переменная строки %2").arg(j).arg(row);
    }
    return {};
  }
  // One line for all the columns, a kind's columns and rows as ranges.
  QString Legend() const {
    QStringList parts;
    auto range = [&parts](int first, int count, const QString& one, const QString& many, int row) {
      if (count == 1) parts << QStringLiteral("X%1 — %2 строки %3").arg(first).arg(one).arg(row);
      if (count > 1) {
        parts << QStringLiteral("X%1–X%2 — %3 строк %4–%5").arg(first).arg(first + count - 1).arg(many).arg(row).arg(row + count - 1);
      }
    };
    const int n = layout.N;
    if (n == 1) parts << QStringLiteral("X1 — переменная задачи");
    if (n > 1) parts << QStringLiteral("X1–X%1 — переменные задачи").arg(n);
    range(n + 1, layout.G, QStringLiteral("избыточная"), QStringLiteral("избыточные"), 1);
    range(n + layout.G + 1, layout.L, QStringLiteral("дополнительная"), QStringLiteral("дополнительные"),
          layout.G + layout.E + 1);
    range(layout.RealColCount + 1, layout.G + layout.E, QStringLiteral("искусственная"),
          QStringLiteral("искусственные"), 1);
    return QStringLiteral("Столбцы: ") + parts.join(QStringLiteral("; ")) +
           QStringLiteral(". Подсказка у заголовка столбца.");
  }
};

ColumnKinds KindsOf(const Problem& p) { return {LayoutOf(p)}; }

// The tooltip of a header of the grid: its first two columns, a column of
// the table (its name, with "↓" when it enters), b and θ.
QString HeaderTip(const QString& header, const ColumnKinds& kinds) {
  if (header == QStringLiteral("Базис")) return QStringLiteral("Базисная переменная строки");
  if (header == QStringLiteral("c_B")) return QStringLiteral("Стоимость базисной переменной в целевой функции");
  if (header == QStringLiteral("w_B")) return QStringLiteral("Стоимость базисной переменной на этапе 1: 1 у искусственной");
  if (header == QStringLiteral("b")) return QStringLiteral("Значения базисных переменных B⁻¹b; в строках оценок — Z и W");
  if (header.startsWith(QStringLiteral("θ"))) {
    return QStringLiteral("Отношение b/a для положительных элементов вводимого столбца; ← — выводимая строка");
  }
  if (header.startsWith(u'X')) {
    QString number = header.mid(1);
    const bool entering = number.endsWith(QStringLiteral("↓"));
    if (entering) number.chop(1);
    return kinds.Of(number.toInt()) + (entering ? QStringLiteral("; вводится в базис") : QString());
  }
  return QString();
}

// The header of the θ column of a learner's table.
const char* const kThetaHeader = "θ = b/a";

// Shows the wait cursor while a table is computed.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The heading while the learner's table `step` is computed.
QString OwnBusyHeading(int step) { return QStringLiteral("Свой путь, ход %1 · таблица вычисляется…").arg(step); }

// The list lays its lines out a batch at a time, one batch per turn of the
// event loop, and a line not laid out yet cannot be scrolled to: the line
// `row` comes into view once the list has laid it out.
void ScrollToWhenLaidOut(QListWidget& list, int row, int turns = 1000) {
  QTimer::singleShot(0, &list, [&list, row, turns] {
    QListWidgetItem* item = list.item(row);
    if (!item) return;
    list.scrollToItem(item);
    const QRect place = list.visualItemRect(item);
    const bool seen = place.isValid() && list.viewport()->rect().contains(place.center());
    if (!seen && turns > 0) ScrollToWhenLaidOut(list, row, turns - 1);
  });
}

}  // namespace

TTableau::TTableau(const TableauPath& path, const QStringList& checkLines, QWidget* parent)
    : QDialog(parent), path_(path), checkLines_(checkLines) {
  setObjectName(QStringLiteral("Tableau"));
  setWindowTitle(QStringLiteral("Симплекс-таблицы"));
  resize(1100, 640);
  AddHelpKey(*this, kTableauHelpTopic);

  PlanList = NewPlanList(this);
  Heading = new QLabel(this);
  Heading->setObjectName(QStringLiteral("Heading"));
  Heading->setTextFormat(Qt::PlainText);
  // The basis of a large problem makes a long heading: it wraps rather than
  // widening the window and squeezing the list of plans.
  Heading->setWordWrap(true);
  QFont bold = Heading->font();
  bold.setBold(true);
  Heading->setFont(bold);
  Legend = new QLabel(KindsOf(path_.Record().Problem()).Legend(), this);
  Legend->setObjectName(QStringLiteral("Legend"));
  Legend->setWordWrap(true);
  Legend->setTextFormat(Qt::PlainText);
  FractionsButton = new QRadioButton(QStringLiteral("дроби"), this);
  FractionsButton->setObjectName(QStringLiteral("FractionsButton"));
  DecimalsButton = new QRadioButton(QStringLiteral("десятичные"), this);
  DecimalsButton->setObjectName(QStringLiteral("DecimalsButton"));
  FractionsButton->setChecked(path_.Problem() != nullptr);
  DecimalsButton->setChecked(path_.Problem() == nullptr);
  FractionsButton->setEnabled(path_.Problem() != nullptr);
  Table = new QTableView(this);
  Table->setObjectName(QStringLiteral("Table"));
  TableModel = new TableauGridModel(Table);
  Table->setModel(TableModel);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->verticalHeader()->setVisible(false);
  auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
  };
  Sentences = label("Sentences");
  PivotAdvice = label("PivotAdvice");
  MakePivotButton = new QPushButton(QStringLiteral("Выполнить"), this);
  MakePivotButton->setObjectName(QStringLiteral("MakePivotButton"));
  MakePivotButton->setEnabled(false);
  BackButton = new QPushButton(QStringLiteral("Вернуться к ходу метода"), this);
  BackButton->setObjectName(QStringLiteral("BackButton"));
  BackButton->setEnabled(false);
  PictureButton = new QPushButton(QStringLiteral("График"), this);
  PictureButton->setObjectName(QStringLiteral("PictureButton"));
  PictureButton->setToolTip(QStringLiteral("Свой путь по вершинам рядом с путём метода"));
  PictureButton->setVisible(path_.Record().Problem().N == 2);
  PictureButton->setEnabled(false);
  CopyButton = new QPushButton(QStringLiteral("Копировать текст"), this);
  CopyButton->setObjectName(QStringLiteral("CopyButton"));
  SaveButton = new QPushButton(QStringLiteral("Сохранить страницу HTML…"), this);
  SaveButton->setObjectName(QStringLiteral("SaveButton"));
  CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));

  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  top->addWidget(Heading, 1);
  top->addWidget(FractionsButton);
  top->addWidget(DecimalsButton);
  rightLayout->addLayout(top);
  rightLayout->addWidget(Legend);
  rightLayout->addWidget(Table, 1);
  // The sentences under the table (a tie over many stages makes a long
  // paragraph) scroll within a few lines rather than squeezing the table.
  auto* sentencesArea = new QScrollArea(this);
  sentencesArea->setObjectName(QStringLiteral("SentencesArea"));
  sentencesArea->setWidget(Sentences);
  sentencesArea->setWidgetResizable(true);
  sentencesArea->setFrameShape(QFrame::NoFrame);
  sentencesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sentencesArea->setMaximumHeight(Sentences->fontMetrics().lineSpacing() * 6 + 4);
  sentencesArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  Sentences->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  rightLayout->addWidget(sentencesArea);
  auto* whatIf = new QHBoxLayout;
  whatIf->addWidget(PivotAdvice, 1);
  whatIf->addWidget(MakePivotButton);
  whatIf->addWidget(BackButton);
  whatIf->addWidget(PictureButton);
  rightLayout->addLayout(whatIf);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(PlanList);
  splitter->addWidget(right);
  splitter->setStretchFactor(1, 1);
  splitter->setCollapsible(0, false);
  PlanList->setMinimumWidth(200);
  splitter->setSizes({260, 840});
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CopyButton);
  buttons->addWidget(SaveButton);
  buttons->addStretch(1);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  if (!path_.Problem()) {
    QLabel* refusal = label("Refusal");
    refusal->setText(QStringLiteral("Точные дроби недоступны: ") + Text(path_.Refusal()));
    layout->addWidget(refusal);
  }
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);

  const StepRecord& record = path_.Record();
  const std::vector<TablePlan>& plans = path_.Plans();
  const std::optional<int> skipped = SkippedPlan(record);
  for (size_t k = 0; k < plans.size(); ++k) {
    if (skipped && k > 0 && plans[k].plan == *skipped + 1) PlanList->addItem(SkippedPlanItem(*skipped));
    QString line = QStringLiteral("План %1 (этап %2)").arg(plans[k].plan).arg(plans[k].phaseOne ? 1 : 2);
    if (plans[k].enterCol != 0 && plans[k].leaveRow != 0) {
      line += QStringLiteral(": X%1 вводится, X%2 выводится")
                  .arg(plans[k].enterCol)
                  .arg(plans[k].basis[static_cast<size_t>(plans[k].leaveRow - 1)]);
    } else if (plans[k].last) {
      line += QStringLiteral(": конец");
    }
    if (record.PhaseOneEnd() && *record.PhaseOneEnd() == k) line = QStringLiteral("— этап 1 завершен —\n") + line;
    auto* item = new QListWidgetItem(line);
    item->setData(kLearnerStepRole, 0);
    item->setData(kPlanIndexRole, static_cast<int>(k));
    PlanList->addItem(item);
  }
  connect(PlanList, &QListWidget::currentRowChanged, this, [this](int row) {
    QListWidgetItem* item = PlanList->item(row);
    if (!item || !item->data(kLearnerStepRole).isValid()) return;
    const int step = item->data(kLearnerStepRole).toInt();
    if (step == 0) {
      ShowPlan(item->data(kPlanIndexRole).toInt());
    } else if (static_cast<size_t>(step) <= learner_.Moves().size()) {
      ShowLearnerTable();
    }
  });
  connect(Table, &QTableView::clicked, this, [this](const QModelIndex& cell) {
    // The grid's first number column is X1 after two label columns.
    ChoosePivot(cell.column() - 1, cell.row() + 1);
  });
  // A cell reached with the arrow keys is checked as a clicked one is; the
  // current cell a new table sets, without the table's focus, is not.
  connect(Table->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& cell) {
    if (Table->hasFocus() && cell.isValid() && shownExact_) ChoosePivot(cell.column() - 1, cell.row() + 1);
  });
  Table->installEventFilter(this);
  auto refresh = [this] {
    if (!learner_.Moves().empty()) {
      ShowLearnerTable();
    } else {
      ShowPlan(plan_);
    }
  };
  connect(FractionsButton, &QRadioButton::toggled, this, refresh);
  connect(MakePivotButton, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { MakePivot(); }); });
  connect(BackButton, &QPushButton::clicked, this, [this] { BackToMethod(); });
  connect(PictureButton, &QPushButton::clicked, this, [this] { ShowPicture(); });
  connect(CopyButton, &QPushButton::clicked, this, [this] {
    WaitCursor wait;
    QApplication::clipboard()->setText(TableText());
  });
  connect(SaveButton, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { SavePage(); }); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
  // The first plan is chosen before the list has its width: scrolling to
  // it now would lay every line of the list out for nothing, as the list is
  // laid out again once the window is shown.
  PlanList->setAutoScroll(false);
  if (!plans.empty()) PlanList->setCurrentRow(0);
  PlanList->setAutoScroll(true);
}

TableNumbers TTableau::Numbers() const {
  return FractionsButton->isChecked() ? TableNumbers::Fractions : TableNumbers::Decimals;
}

void TTableau::ShowGrid(const Shown& shown) {
  const TableGrid& grid = *shown.view.grid;
  const ColumnKinds kinds = KindsOf(path_.Record().Problem());
  QStringList tips;
  for (const QString& header : shown.header) tips << HeaderTip(header, kinds);
  TableauGridModel::Marks marks;
  marks.firstNumberColumn = grid.firstNumberColumn;
  marks.basisRows = static_cast<int>(CurrentExact() ? CurrentExact()->M() : path_.Record().Problem().M());
  marks.pivotRow = grid.pivotRow;
  marks.pivotColumn = grid.pivotColumn;
  TableModel->SetTable(shown.header, tips, shown.cells, marks);
  shownWidest_ = shown.widest;
  shownText_.clear();
  shownText_ << Heading->text() << shown.lines;
  // The learner's own table: θ of the column they choose, filled in by
  // their choice.
  thetaColumn_ = -1;
  if (shownStep_ > 0) {
    thetaColumn_ = TableModel->columnCount();
    TableModel->AddColumn(QString::fromUtf8(kThetaHeader),
                          QStringLiteral("Отношение b/a для положительных элементов выбранного столбца; "
                                         "← — выбранная строка. Щёлкните клетку столбца X."));
    shownWidest_.push_back(0);
  }
  SetColumnWidths(*Table, shownWidest_);
}

void TTableau::ShowTheta(int column, int row) {
  const Tableau* t = CurrentExact();
  if (thetaColumn_ < 0 || !t) return;
  QStringList texts;
  for (int i = 1; i <= t->M(); ++i) {
    const mpq_class& entry = t->At(i, column);
    QString text;
    if (sgn(entry) > 0) {
      const mpq_class theta = t->Value(i) / entry;
      text = Numbers() == TableNumbers::Fractions
                 ? Text(FormatFraction(theta))
                 : Text(FormatFixed(static_cast<Real80>(mpq_get_d(theta.get_mpq_t())), 0, 2));
    }
    if (i == row) text += text.isEmpty() ? QStringLiteral("←") : QStringLiteral(" ←");
    texts << text;
  }
  TableModel->SetColumnTexts(thetaColumn_, QString::fromUtf8(kThetaHeader) + QStringLiteral(" (X%1)").arg(column),
                             texts);
  QList<QStringList> rows;
  for (const QString& text : texts) rows << QStringList{text};
  shownWidest_.back() = WidestTexts(Table->font(), rows).front();
  SetColumnWidths(*Table, shownWidest_);
}

void TTableau::ForgetLearner() {
  const bool had = !learner_.Moves().empty();
  learner_ = LearnerSession();
  const QSignalBlocker block(PlanList);
  for (int row = PlanList->count() - 1; row >= 0; --row) {
    if (PlanList->item(row)->data(kLearnerStepRole).toInt() > 0) delete PlanList->takeItem(row);
  }
  BackButton->setEnabled(false);
  MakePivotButton->setEnabled(false);
  PictureButton->setEnabled(false);
  if (had) RedrawPicture();
}

void TTableau::RedrawPicture() {
  if (picture_) picture_->SetOwnPath(OwnPath());
}

// While the learner's next table is computed, neither another pivot nor a
// way off their path (another plan, the other numbers, back to the method)
// is open; afterwards the way back and the picture are, once there is a
// table of their own. "Выполнить" waits for a new choice either way.
void TTableau::HoldLearnerCommands(bool hold) {
  // The focus goes back where it was when the commands were held, or, from
  // a command that stays off ("Выполнить" waits for a new choice), to the
  // table the learner goes on in.
  QWidget* focus = hold ? nullptr : heldFocus_ ? heldFocus_.data() : focusWidget();
  if (hold) heldFocus_ = focusWidget();
  PlanList->setEnabled(!hold);
  FractionsButton->setEnabled(!hold && path_.Problem() != nullptr);
  DecimalsButton->setEnabled(!hold);
  MakePivotButton->setEnabled(false);
  BackButton->setEnabled(!hold && !learner_.Moves().empty());
  PictureButton->setEnabled(!hold && !learner_.Moves().empty());
  if (hold) return;
  heldFocus_ = nullptr;
  if (focus == MakePivotButton || (focus && !focus->isEnabled())) {
    Table->setFocus();
  } else if (focus) {
    focus->setFocus();
  }
}

std::function<void()> TableauWindowWorkerStarts;

TTableau::~TTableau() {
  if (workerCancel_) workerCancel_->store(true);
  if (worker_.joinable()) worker_.join();
  // The learner's picture is a window of its own that goes with this one.
  delete picture_.data();
}

void TTableau::done(int result) {
  // The window goes (it deletes itself on close) and shows nothing more.
  if (workerCancel_) workerCancel_->store(true);
  QDialog::done(result);
}

TTableau::Shown TTableau::Compute(const TableauPath& path, int index, TableNumbers numbers,
                                  const ExactControl& control) {
  Shown shown;
  const size_t k = static_cast<size_t>(index);
  try {
    shown.exact = path.Exact(k, control);
    shown.view = ViewOfPlan(path, k, numbers, true);
  } catch (const std::exception& error) {
    shown.exact = nullptr;
    shown.view = PlanView{};
    shown.view.heading = "План " + std::to_string(path.Plans()[k].plan);
    shown.view.sentences.push_back(std::string("Таблица не вычислена: ") + error.what());
  }
  return shown;
}

void TTableau::ShowPlan(int index) {
  if (index < 0 || static_cast<size_t>(index) >= path_.Plans().size()) return;
  ForgetLearner();
  plan_ = index;
  planExact_ = nullptr;
  Work work;
  work.index = index;
  work.compute = [path = &path_, index, numbers = Numbers()](const ExactControl& control) {
    return Compute(*path, index, numbers, control);
  };
  const QString busy =
      QStringLiteral("План %1 · таблица вычисляется…").arg(path_.Plans()[static_cast<size_t>(index)].plan);
  Schedule(std::move(work), busy);
}

void TTableau::Schedule(Work work, const QString& busyHeading) {
  work.generation = ++generation_;
  // The table being computed will not be shown: it stops at its next step.
  if (workerCancel_) workerCancel_->store(true);
  work.font = Table->font();
  const Problem& p = path_.Record().Problem();
  const int64_t numbers = static_cast<int64_t>(p.M()) * (path_.Columns() + 1);
  if (numbers <= TableRule::kUsefulCells) {
    WaitCursor wait;
    ShowComputed(work, Run(work));
    return;
  }
  ShowBusy(busyHeading, work.step > 0);
  if (busy_) {
    pending_ = std::move(work);  // after the one being computed; any earlier waiting request is dropped
  } else {
    StartComputing(std::move(work));
  }
}

TTableau::Shown TTableau::Run(const Work& work) {
  Shown shown = work.compute(ExactControl(0, work.cancel.get()));
  if (std::optional<TableGrid>& grid = shown.view.grid) {
    for (const std::string& h : grid->header) shown.header << Text(h);
    for (const std::vector<std::string>& row : grid->cells) {
      QStringList texts;
      texts.reserve(static_cast<qsizetype>(row.size()));
      for (const std::string& cell : row) texts << Text(cell);
      shown.cells << texts;
    }
    shown.widest = WidestTexts(work.font, shown.cells);
    for (const std::string& line : GridLines(*grid)) shown.lines << Text(line);
    // Only the marks are read from the grid from now on.
    grid->header.clear();
    grid->cells.clear();
  }
  return shown;
}

void TTableau::StartComputing(Work work) {
  busy_ = true;
  if (worker_.joinable()) worker_.join();  // it has posted its result and is ending
  workerCancel_ = work.cancel;
  worker_ = std::thread([this, work = std::move(work), starts = TableauWindowWorkerStarts] {
    if (starts) starts();
    const Shown shown = Run(work);
    // Shown on the window's own thread; dropped with the window if it is
    // gone by then (the destructor waits for this thread first).
    QMetaObject::invokeMethod(
        this, [this, work, shown] { Delivered(work, shown); }, Qt::QueuedConnection);
  });
}

void TTableau::Delivered(const Work& work, const Shown& shown) {
  busy_ = false;
  if (pending_) {
    Work next = std::move(*pending_);
    pending_.reset();
    StartComputing(std::move(next));
  }
  // A table stopped half-way is never shown (nor its "not computed").
  if (work.generation == generation_ && !work.cancel->load()) ShowComputed(work, shown);
}

void TTableau::ShowBusy(const QString& heading, bool ownTable) {
  shownExact_ = nullptr;
  shownStep_ = 0;
  thetaColumn_ = -1;
  Heading->setText(heading);
  TableModel->Clear();
  Sentences->clear();
  PivotAdvice->setText(QString::fromUtf8(ownTable ? kOwnBusyHint : kBusyHint));
  shownText_ = QStringList{Heading->text()};
  if (ownTable) HoldLearnerCommands(true);
  setCursor(Qt::BusyCursor);
}

void TTableau::ShowView(const Shown& shown) {
  const PlanView& view = shown.view;
  Heading->setText(Text(view.heading));
  if (view.grid) {
    ShowGrid(shown);
  } else {
    TableModel->Clear();
    shownText_ = QStringList{Heading->text()};
  }
  QStringList sentences;
  for (const std::string& s : view.sentences) sentences << Text(s);
  Sentences->setText(sentences.join(QLatin1Char('\n')));
  shownText_ << sentences;
  PivotAdvice->setText(shownExact_ ? QString::fromUtf8(kClickHint) : QString());
}

void TTableau::ShowComputed(const Work& work, const Shown& shown) {
  unsetCursor();
  if (work.step == 0) {
    planExact_ = shown.exact;
    shownExact_ = shown.exact;
    shownStep_ = 0;
    ShowView(shown);
    emit PlanShown(work.index);
    return;
  }
  if (shown.exact && static_cast<size_t>(work.step) > learner_.Moves().size()) {
    if (!learner_.Started()) {
      learner_ = LearnerSession(*path_.Problem(), planExact_, path_.Plans()[static_cast<size_t>(plan_)].plan);
    }
    learner_.Record({work.column, work.row}, shown.exact);
    const size_t moves = learner_.Moves().size();
    auto* item = new QListWidgetItem(QStringLiteral("Свой ход %1: X%2 в строке %3").arg(moves).arg(work.column).arg(work.row));
    item->setData(kLearnerStepRole, static_cast<int>(moves));
    item->setForeground(QColor(0x2f, 0x6f, 0xb0));
    const QSignalBlocker block(PlanList);
    PlanList->addItem(item);
    PlanList->setCurrentItem(item);
  }
  HoldLearnerCommands(false);
  shownExact_ = shown.exact;
  shownStep_ = shown.exact ? work.step : 0;
  ShowView(shown);
  if (work.column != 0 && shown.exact) RedrawPicture();
  if (work.column != 0 && shown.exact) {
    // The learner's line stands after all the method's plans, and their
    // pivot may be far down or right in a large table: both come into view.
    ScrollToWhenLaidOut(*PlanList, PlanList->currentRow());
    const QModelIndex cell = TableModel->index(work.row - 1, work.column + 1);
    if (cell.isValid()) {
      Table->doItemsLayout();  // the scroll bars' ranges are the new table's
      Table->scrollTo(cell, QAbstractItemView::PositionAtCenter);
    }
  }
  if (shown.exact) emit OwnTableShown(work.step);
}

std::vector<PathPoint> TTableau::OwnPath() const {
  if (learner_.Moves().empty()) return {};
  return LearnerPathPoints(LearnerVertices(learner_.Path()));
}

void TTableau::ShowPicture() {
  // One picture of the learner's path at a time, the latest; it closes
  // with this window, which holds the record it reads no longer than the
  // main window does.
  if (picture_) picture_->close();
  picture_ = new TPicture(path_.Record(), OwnPath());
  MakeOwnWindow(*picture_);
  picture_->setWindowTitle(QStringLiteral("График: свой путь"));
  // Beside this window, clear of its buttons, and of the other windows.
  MoveAmongWindows(*picture_, this);
  const QRect place = picture_->geometry();
  CurrentPlatform().ShowWindow(*picture_);
  picture_->setGeometry(place);
}

TTableau::Shown TTableau::ComputeOwn(const TableauProblem& p, const std::shared_ptr<const Tableau>& from, int column,
                                     int row, int step, TableNumbers numbers, const ExactControl& control) {
  const std::string heading = "Свой путь, ход " + std::to_string(step);
  Shown shown;
  try {
    shown.exact =
        column == 0 ? from : std::make_shared<const Tableau>(LearnerSession::TableAfter(p, *from, column, row, control));
    shown.view = LearnerView(p, *shown.exact, heading, numbers);
  } catch (const std::exception& error) {
    shown.exact = nullptr;
    shown.view = PlanView{};
    shown.view.heading = heading;
    shown.view.sentences.push_back(std::string("Таблица не вычислена: ") + error.what());
  }
  return shown;
}

void TTableau::ShowLearnerTable() {
  if (learner_.Moves().empty() || !path_.Problem()) return;
  Work work;
  work.index = plan_;
  work.step = static_cast<int>(learner_.Moves().size());
  work.compute = [p = path_.Problem(), from = learner_.Last(), step = work.step,
                  numbers = Numbers()](const ExactControl& control) {
    return ComputeOwn(*p, from, 0, 0, step, numbers, control);
  };
  const QString busy = OwnBusyHeading(work.step);
  Schedule(std::move(work), busy);
}

void TTableau::ChoosePivot(int column, int row) {
  const Tableau* t = CurrentExact();
  if (!t || !path_.Problem()) {
    PivotAdvice->setText(QStringLiteral("Точная таблица этого плана недоступна."));
    return;
  }
  if (row > t->M()) {
    PivotAdvice->setText(QStringLiteral("Ведущий элемент выбирают в строках базиса, а не в строках оценок."));
    MakePivotButton->setEnabled(false);
    return;
  }
  const PivotVerdict check = CheckPivot(*path_.Problem(), *t, column, row);
  PivotAdvice->setText(Text(messages::VerdictSentence(check)));
  chosenColumn_ = column;
  chosenRow_ = row;
  MakePivotButton->setEnabled(check.rule == PivotRule::Allowed);
  if (check.rule == PivotRule::Allowed) TableModel->MarkChosen(row - 1, column + 1);
  if (column >= 1 && column <= t->Columns()) ShowTheta(column, row);
}

bool TTableau::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Table && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && MakePivotButton->isEnabled()) {
      RunCommand(this, [this] { MakePivot(); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TTableau::MakePivot() {
  const Tableau* t = CurrentExact();
  if (!t || !path_.Problem() || CheckPivot(*path_.Problem(), *t, chosenColumn_, chosenRow_).rule != PivotRule::Allowed) {
    return;
  }
  Work work;
  work.index = plan_;
  work.step = static_cast<int>(learner_.Moves().size()) + 1;
  work.column = chosenColumn_;
  work.row = chosenRow_;
  work.compute = [p = path_.Problem(), from = shownExact_, column = work.column, row = work.row, step = work.step,
                  numbers = Numbers()](const ExactControl& control) {
    return ComputeOwn(*p, from, column, row, step, numbers, control);
  };
  const QString busy = OwnBusyHeading(work.step);
  Schedule(std::move(work), busy);
}

void TTableau::BackToMethod() {
  ForgetLearner();
  {
    const QSignalBlocker block(PlanList);
    for (int row = 0; row < PlanList->count(); ++row) {
      const QVariant index = PlanList->item(row)->data(kPlanIndexRole);
      if (index.isValid() && index.toInt() == plan_) PlanList->setCurrentRow(row);
    }
  }
  ShowPlan(plan_);
}

QString TTableau::TableText() const {
  if (learner_.Moves().empty()) return shownText_.join(QLatin1Char('\n')) + QLatin1Char('\n');
  QString text;
  for (const std::string& line : LearnerPathLines(learner_, Numbers())) text += Text(line) + QLatin1Char('\n');
  return text;
}

void TTableau::WritePage(const QString& file) const {
  PageWriter page(QFile::encodeName(file).toStdString());
  path_.Record().Replay(page);
  std::vector<std::string> lines;
  for (const QString& line : checkLines_) lines.push_back(line.toStdString());
  page.AddSection(TableauSectionHtml(path_));
  if (!learner_.Moves().empty()) page.AddSection(LearnerPathHtml(learner_));
  page.Finish(lines);
  if (page.Failed()) throw InOutError::FromErrno(page.SystemError());
}

void TTableau::SavePage() {
  SavePageAs(this, Text(path_.Record().Problem().source), [this](const QString& file) { WritePage(file); });
}

}  // namespace simplex::ui
