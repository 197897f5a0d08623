/*
 * Keeps a table in step with draft_, which holds the problem; the table is its view. Edits go into
 * draft_ even when their text is faulty, and ShowState then renews the notes, the fault text and
 * the buttons. Adding or removing a row or a variable changes draft_ first and rebuilds the whole
 * table through Fill. filling_ tells the program's own changes of the items from the user's.
 * Saving refuses faults, writes the draft, records the path and accepts; leaving without saving
 * goes through reject, which compares draft_ with original_.
 */
#include "windows/ProblemEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "DraftFiles.h"
#include "widgets/FormLook.h"
#include "windows/HelpViewer.h"
#include "platform/Platform.h"
#include "store/Errors.h"

namespace simplex::ui {
namespace {

using models::DraftCell;

constexpr int kLabelWidth = 150;
constexpr int kRelationWidth = 64;
constexpr int kNumberWidth = 72;
// The same colour as the #ffc8c8 that ShowState gives the precision field.
const QColor kFaultColour(255, 200, 200);

// What becomes of a maximum in each file.
const char* const kMaximumNote =
    "Максимум: файл LP (его предлагает «Сохранить») сохранит задачу как максимум. Файл данных хранит только "
    "минимум: в нём будет минимум −c (знаки стоимостей изменены), программа покажет минимум — максимум со знаком "
    "минус, — и при следующем открытии файла задача останется минимумом.";

// The order of the entries in a constraint's relation box: RelationChosen turns a box index into a
// kind through this array.
const RowKind kKinds[] = {RowKind::Greater, RowKind::Equal, RowKind::Less};

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The inverse of kKinds; the two must change together, or a box would show one relation and store
// another.
int KindIndex(RowKind kind) { return kind == RowKind::Greater ? 0 : kind == RowKind::Equal ? 1 : 2; }

// The same problem: counts, texts, relations, labels, precision, min or max
// (the numbering of the next new row's label aside).
bool SameProblem(const models::ProblemDraft& a, const models::ProblemDraft& b) {
  // The row counts are compared here first, so that the loop below may read b.Row(i) for each row
  // of a. Numbers are compared as texts: 1 retyped as 1.0 counts as a change.
  if (a.Variables() != b.Variables() || a.Rows() != b.Rows() || a.Precision() != b.Precision() ||
      a.Costs() != b.Costs() || a.ObjectiveLabel() != b.ObjectiveLabel() || a.Maximise() != b.Maximise()) {
    return false;
  }
  for (int i = 0; i < a.Rows(); ++i) {
    const models::DraftRow& x = a.Row(i);
    const models::DraftRow& y = b.Row(i);
    if (x.kind != y.kind || x.label != y.label || x.coefficients != y.coefficients || x.rhs != y.rhs) return false;
  }
  return true;
}

// Auto-default is off because a QDialog otherwise lets Enter press such a button, and Enter is
// also the key that ends typing in a cell.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// original_ is copied from draft_, not from the parameter, which has been moved from by then. This
// works because the header declares draft_ before original_, and members are initialised in the
// order of declaration.
TProblemEditor::TProblemEditor(models::ProblemDraft draft, const QString& suggested, QWidget* parent)
    : QDialog(parent), draft_(std::move(draft)), original_(draft_), suggested_(suggested) {
  setObjectName(QStringLiteral("ProblemEditor"));
  setWindowTitle(QStringLiteral("Задача"));
  ApplyFormLook(*this);
  setSizeGripEnabled(true);
  AddHelpKey(*this, kEditorHelpTopic);

  auto* top = new QHBoxLayout;
  auto* precisionLabel = new QLabel(QStringLiteral("Заданная точность"), this);
  PrecisionEdit = new QLineEdit(FromUtf8(draft_.Precision()), this);
  PrecisionEdit->setObjectName(QStringLiteral("PrecisionEdit"));
  PrecisionEdit->setMaximumWidth(120);
  precisionLabel->setBuddy(PrecisionEdit);
  top->addWidget(precisionLabel);
  top->addWidget(PrecisionEdit);
  top->addStretch(1);

  Table = new QTableWidget(this);
  Table->setObjectName(QStringLiteral("Table"));
  Table->horizontalHeader()->setDefaultSectionSize(kNumberWidth);
  Table->verticalHeader()->setDefaultSectionSize(22);
  // Fixed heights keep the 22 pixels per row true, on which the window's height is reckoned below.
  Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

  OrderLabel = new QLabel(this);
  OrderLabel->setObjectName(QStringLiteral("OrderLabel"));
  OrderLabel->setWordWrap(true);
  MaximumLabel = new QLabel(this);
  MaximumLabel->setObjectName(QStringLiteral("MaximumLabel"));
  MaximumLabel->setWordWrap(true);
  FaultLabel = new QLabel(this);
  FaultLabel->setObjectName(QStringLiteral("FaultLabel"));
  FaultLabel->setWordWrap(true);
  FaultLabel->setStyleSheet(QStringLiteral("color: #a00000;"));

  AddRowButton = Button(this, "AddRowButton", QStringLiteral("Добавить строку"));
  RemoveRowButton = Button(this, "RemoveRowButton", QStringLiteral("Удалить строку"));
  AddVariableButton = Button(this, "AddVariableButton", QStringLiteral("Добавить переменную"));
  RemoveVariableButton = Button(this, "RemoveVariableButton", QStringLiteral("Удалить переменную"));
  SaveButton = Button(this, "SaveButton", QStringLiteral("Сохранить"));
  CancelButton = Button(this, "CancelButton", QStringLiteral("Отмена"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {AddRowButton, RemoveRowButton, AddVariableButton, RemoveVariableButton}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(SaveButton);
  buttons->addWidget(CancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(Table, 1);
  layout->addWidget(OrderLabel);
  layout->addWidget(MaximumLabel);
  layout->addWidget(FaultLabel);
  layout->addLayout(buttons);

  // itemChanged also fires when the program sets a text, a background or a tooltip, so CellEdited
  // has to look at filling_.
  connect(Table, &QTableWidget::itemChanged, this, &TProblemEditor::CellEdited);
  // textEdited comes only from the user's typing, not from setText, so no guard is needed here.
  // The text is trimmed, so a space typed at either end is no change.
  connect(PrecisionEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    draft_.SetPrecision(text.trimmed().toStdString());
    ShowState();
  });
  connect(AddRowButton, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { AddRow(); }); });
  connect(RemoveRowButton, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { RemoveRow(); }); });
  connect(AddVariableButton, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { AddVariable(); }); });
  connect(RemoveVariableButton, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { RemoveVariable(); }); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { SaveClick(); }); });
  // reject is virtual, so this runs the override with its question about unsaved changes, as Esc
  // and closing the window do.
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  // Comes after all the widgets exist, since Fill ends in ShowState, which writes to the labels
  // and the buttons.
  Fill();
  // Typing starts in the first coefficient.
  Table->setFocus();
  // Without variables this column is b, and without constraints row 0 is the objective.
  Table->setCurrentCell(0, kFirstNumberColumn);

  // As wide as the table wants, within most of the screen; a wide problem
  // scrolls inside it.
  int width = Table->verticalHeader()->sizeHint().width() + 4;
  // With two variables the columns take 150 + 64 + 3 * 72 = 430 pixels, b being the third number
  // column.
  for (int c = 0; c < Table->columnCount(); ++c) width += Table->columnWidth(c);
  int height = Table->horizontalHeader()->sizeHint().height() + 4 + Table->rowCount() * 22;
  QSize available(1000, 700);
  // Eight tenths of the screen's free area: 1920 x 1080 gives 1536 x 864. The size above stands in
  // when there is no screen.
  if (const QScreen* s = screen()) available = s->availableSize() * 8 / 10;
  const QSize buttonsWidth = layout->sizeHint();
  // The height is the table's full height plus what the layout needs besides the table, hence the
  // subtraction of the table's own size hint.
  resize(qBound(buttonsWidth.width(), width + 24, available.width()),
         qBound(300, height + buttonsWidth.height() - Table->sizeHint().height() + 24, available.height()));
}

// Null for a cell that holds no combo box; FillRow puts one into each row.
QComboBox* TProblemEditor::RelationBox(int row) const {
  return qobject_cast<QComboBox*>(Table->cellWidget(row, kRelationColumn));
}

// Shifts a table column to a draft column: with three variables, table columns 2 to 4 become 0 to
// 2, and column 5 becomes 3, which is b. The row equal to draft_.Rows() is the objective. There is
// no check against the table's far edges.
std::optional<DraftCell> TProblemEditor::DraftCellAt(int row, int column) const {
  if (column < kFirstNumberColumn) return std::nullopt;
  const DraftCell cell{row, column - kFirstNumberColumn};
  if (row == draft_.Rows() && cell.column == draft_.Variables()) return std::nullopt;
  return cell;
}

// Rebuilds the table from draft_. filling_ is up meanwhile, or each item set here would come back
// through CellEdited as an edit. The current cell is lost, so callers that want one select it
// afterwards.
void TProblemEditor::Fill() {
  filling_ = true;
  const int n = draft_.Variables();
  Table->clear();
  // The two leading columns, the variables and b: three variables make six columns. The extra row
  // below is the objective.
  Table->setColumnCount(kFirstNumberColumn + n + 1);
  Table->setRowCount(draft_.Rows() + 1);
  QStringList headers = {QStringLiteral("Метка"), QStringLiteral("Знак")};
  for (int j = 1; j <= n; ++j) headers << QStringLiteral("X%1").arg(j);
  headers << QStringLiteral("b");
  Table->setHorizontalHeaderLabels(headers);
  QStringList rowHeaders;
  for (int i = 1; i <= draft_.Rows(); ++i) rowHeaders << QString::number(i);
  rowHeaders << QStringLiteral("Z");
  // Both headers must be set before FillRow runs: ShowCellFault reads their items for the
  // tooltips, and clear has removed the old ones.
  Table->setVerticalHeaderLabels(rowHeaders);
  Table->setColumnWidth(kLabelColumn, kLabelWidth);
  Table->setColumnWidth(kRelationColumn, kRelationWidth);
  for (int c = kFirstNumberColumn; c < Table->columnCount(); ++c) Table->setColumnWidth(c, kNumberWidth);
  for (int i = 0; i <= draft_.Rows(); ++i) FillRow(i);
  filling_ = false;
  ShowState();
}

// Builds the label, the relation box and the numbers of one row, marking faults on the way. The
// label goes in first because the tooltips of the numbers quote it.
void TProblemEditor::FillRow(int row) {
  const bool objective = row == draft_.Rows();
  auto* label = new QTableWidgetItem(FromUtf8(objective ? draft_.ObjectiveLabel() : draft_.Row(row).label));
  // The item must be in the table before ShowCellFault sees it, since that asks the item for its
  // row and column.
  Table->setItem(row, kLabelColumn, label);
  ShowCellFault(*label, models::LabelFault(label->text().toStdString()));

  auto* relation = new QComboBox(Table);
  relation->setObjectName(QStringLiteral("Relation%1").arg(row + 1));
  if (objective) {
    relation->addItems({QStringLiteral("min"), QStringLiteral("max")});
    // Set before the signal is connected, so showing the stored choice does not count as making
    // one.
    relation->setCurrentIndex(draft_.Maximise() ? 1 : 0);
    connect(relation, &QComboBox::currentIndexChanged, this, [this](int index) {
      draft_.SetMaximise(index == 1);
      ShowState();
    });
  } else {
    for (RowKind kind : kKinds) relation->addItem(QString::fromLatin1(RelationText(kind)));
    relation->setCurrentIndex(KindIndex(draft_.Row(row).kind));
    // The captured row stays right because adding or removing a row refills the table, with new
    // boxes and new connections.
    connect(relation, &QComboBox::currentIndexChanged, this, [this, row](int index) { RelationChosen(row, index); });
  }
  Table->setCellWidget(row, kRelationColumn, relation);

  for (int c = kFirstNumberColumn; c < Table->columnCount(); ++c) {
    const std::optional<DraftCell> cell = DraftCellAt(row, c);
    auto* item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!cell) {
      // The objective has no right-hand side.
      item->setFlags(Qt::NoItemFlags);
      item->setBackground(palette().button());
      Table->setItem(row, c, item);
      continue;
    }
    const std::string& text = draft_.Cell(*cell);
    item->setText(FromUtf8(text));
    Table->setItem(row, c, item);
    ShowCellFault(*item, models::NumberFault(text));
  }
}

// Marks or unmarks a cell. The background and the tooltip each raise itemChanged, so filling_ is
// up meanwhile. Its old value is put back rather than false, because Fill and FillRow call this
// with the flag already up and still have items to set.
void TProblemEditor::ShowCellFault(QTableWidgetItem& item, const std::optional<std::string>& fault) {
  const bool was = filling_;
  filling_ = true;
  // An empty brush returns the cell to the table's own background.
  item.setBackground(fault ? QBrush(kFaultColour) : QBrush());
  // Without a fault, a number's tooltip names its row and column, which a
  // wide problem scrolls out of view.
  QString place;
  if (item.column() >= kFirstNumberColumn) {
    const QTableWidgetItem* label = Table->item(item.row(), kLabelColumn);
    place = Table->verticalHeaderItem(item.row())->text() + QStringLiteral(" «") +
            (label ? label->text() : QString()) + QStringLiteral("», ") +
            Table->horizontalHeaderItem(item.column())->text();
  }
  item.setToolTip(fault ? FromUtf8(*fault) : place);
  filling_ = was;
}

// Takes a typed text into draft_ and marks it if it is faulty. The text is stored either way, so
// the user can go on and correct it later; RefuseFaults stops the saving.
void TProblemEditor::CellEdited(QTableWidgetItem* item) {
  if (filling_ || !item) return;
  const int row = item->row(), column = item->column();
  const std::string text = item->text().toStdString();
  if (column == kLabelColumn) {
    if (row == draft_.Rows()) {
      draft_.SetObjectiveLabel(text);
    } else {
      draft_.SetLabel(row, text);
    }
    ShowCellFault(*item, models::LabelFault(text));
    // The tooltips of the row's numbers contain its label, so a new label means renewing them all.
    for (int c = kFirstNumberColumn; c < Table->columnCount(); ++c) {
      if (const std::optional<DraftCell> cell = DraftCellAt(row, c)) {
        ShowCellFault(*Table->item(row, c), models::NumberFault(draft_.Cell(*cell)));
      }
    }
  } else if (const std::optional<DraftCell> cell = DraftCellAt(row, column)) {
    // The fault is judged from the text the draft holds after the change, as FillRow does, so both
    // mark a cell alike.
    draft_.SetCell(*cell, text);
    ShowCellFault(*item, models::NumberFault(draft_.Cell(*cell)));
  }
  ShowState();
}

// Passes the chosen relation to draft_, which may refuse it with a SimplexError; the box is then
// set back before the message is shown.
void TProblemEditor::RelationChosen(int row, int index) {
  if (filling_) return;
  try {
    draft_.SetKind(row, kKinds[index]);
  } catch (const SimplexError& error) {
    // The relation stays as it was: a ">=" row takes one column more.
    filling_ = true;
    // The draft still has the old kind. Without filling_, this change of index would call
    // RelationChosen again.
    RelationBox(row)->setCurrentIndex(KindIndex(draft_.Row(row).kind));
    filling_ = false;
    CurrentPlatform().ErrorBox(this, ErrorBoxText(QString::fromUtf8(error.what())));
  }
  ShowState();
}

// Derives the notes, the fault text and the buttons' state from draft_ alone, so it can follow any
// change. It does not touch the table's cells.
void TProblemEditor::ShowState() {
  const std::vector<int> order = draft_.StoreOrder();
  bool moves = false;
  // Rows move if the store's order is not 0, 1, 2 and so on: a "<=" row followed by a ">=" row
  // gives 1, 0.
  for (size_t q = 0; q < order.size(); ++q) moves = moves || order[q] != static_cast<int>(q);
  OrderLabel->setText(moves ? QStringLiteral("При сохранении строки встанут в порядке файла данных: "
                                             "сначала >=, затем =, затем <= (каждый вид в показанном порядке).")
                            : QString());
  OrderLabel->setVisible(moves);
  MaximumLabel->setText(draft_.Maximise() ? QString::fromUtf8(kMaximumNote) : QString());
  MaximumLabel->setVisible(draft_.Maximise());

  const std::vector<models::DraftFault> faults = draft_.Faults();
  // A fault with neither a cell nor a label row belongs to the precision; RefuseFaults tells it
  // apart the same way.
  PrecisionEdit->setStyleSheet(std::any_of(faults.begin(), faults.end(),
                                           [](const models::DraftFault& f) { return !f.cell && f.labelRow < 0; })
                                   ? QStringLiteral("background: #ffc8c8;")
                                   : QString());
  if (faults.empty()) {
    FaultLabel->clear();
    FaultLabel->hide();
  } else {
    // All faults are counted but only the first is spelt out; it is also the one that RefuseFaults
    // selects.
    QString text = QStringLiteral("Не сохраняется (ячеек с ошибкой: %1): ").arg(faults.size());
    text += FromUtf8(faults.front().place + ": " + faults.front().message);
    FaultLabel->setText(text);
    FaultLabel->show();
  }
  RemoveRowButton->setEnabled(draft_.Rows() > 0);
  RemoveVariableButton->setEnabled(draft_.Variables() > 0);
}

// Takes table coordinates, not draft ones. The relation column holds a widget and no item to
// scroll to, so callers pass the label column or a number column.
void TProblemEditor::Select(int row, int column) {
  Table->setCurrentCell(row, column);
  Table->scrollToItem(Table->item(row, column));
}

void TProblemEditor::SaveClick() {
  // Checked before the file dialog, so that no name is asked for a draft that cannot be saved.
  // SaveTo checks again because it can be called directly.
  RefuseFaults();
  const QString data = QStringLiteral("Исходные данные  (*.dat)");
  const QString lp = QStringLiteral("Модели LP (*.lp)");
  // A data file has no maximum: a maximum is offered the LP file, which
  // keeps it, and the data file stays one choice away.
  QString suggested = suggested_;
  QString filter = data + QStringLiteral(";;") + lp;
  if (draft_.Maximise()) {
    const QFileInfo file(suggested_);
    // Only the last extension is replaced: plan.dat becomes plan.lp, and a.b.dat becomes a.b.lp.
    suggested = file.dir().filePath(file.completeBaseName() + QStringLiteral(".lp"));
    filter = lp + QStringLiteral(";;") + data;
  }
  const std::optional<QString> path =
      CurrentPlatform().SaveFileName(this, QStringLiteral("Сохранить задачу"), suggested, filter);
  // A cancelled file dialog leaves the window open and savedPath_ as it was.
  if (!path) return;
  SaveTo(*path);
}

void TProblemEditor::CommitOpenEdit() {
  // The open editor is the focused child of the table's viewport; the
  // view's own commitData puts its text into the item.
  QWidget* editor = QApplication::focusWidget();
  // Nothing is open when the focus is outside the table or on the viewport itself.
  if (!editor || editor == Table->viewport() || !Table->viewport()->isAncestorOf(editor)) return;
  // A relation box is a cell widget of its own, not an editor.
  if (qobject_cast<QComboBox*>(editor)) return;
  // commitData is a protected slot, so it is called by its name. The call is direct within one
  // thread: itemChanged and CellEdited have run, and draft_ has the text, by the time it returns.
  QMetaObject::invokeMethod(Table, "commitData", Q_ARG(QWidget*, editor));
}

// Compares contents and keeps no "changed" flag, so an edit that is undone by hand counts as no
// change. The open cell must be committed first, or its text would be missed.
bool TProblemEditor::Modified() {
  CommitOpenEdit();
  return !SameProblem(draft_, original_);
}

void TProblemEditor::reject() {
  if (!Modified()) {
    QDialog::reject();
    return;
  }
  switch (CurrentPlatform().AskToSave(this, QString::fromUtf8(kSaveQuestion))) {
    case Platform::SaveAnswer::Save:
      // Closes the window once the file is written; a fault, a cancelled
      // save dialog or a failed write leave it open.
      RunCommand(this, [this] { SaveClick(); });
      break;
    case Platform::SaveAnswer::Discard:
      // The base class's reject closes the window; calling this override again would repeat the
      // question.
      QDialog::reject();
      break;
    case Platform::SaveAnswer::Cancel:
      break;
  }
}

// Moves the cursor to the first fault and only then throws, so the place is already selected when
// the caller handles the error. The three cases are a number cell, a label and the precision.
void TProblemEditor::RefuseFaults() {
  const std::vector<models::DraftFault> faults = draft_.Faults();
  if (faults.empty()) return;
  const models::DraftFault& first = faults.front();
  if (first.cell) Select(first.cell->row, first.cell->column + kFirstNumberColumn);
  if (first.labelRow >= 0) Select(first.labelRow, kLabelColumn);
  if (!first.cell && first.labelRow < 0) PrecisionEdit->setFocus();
  throw SimplexError(models::FaultText(first));
}

void TProblemEditor::SaveTo(const QString& path) {
  RefuseFaults();
  const std::vector<std::string> notices = models::SaveDraft(draft_, QFile::encodeName(path).toStdString());
  // Reached only if SaveDraft did not throw, so a failed write neither records a path nor gets to
  // accept.
  savedPath_ = path;
  if (!notices.empty()) {
    QString text;
    // Several notices go into one message box, with a blank line between them.
    for (const std::string& notice : notices) text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + FromUtf8(notice);
    CurrentPlatform().MessageBox(this, text);
  }
  accept();
}

void TProblemEditor::AddRow() {
  const int current = Table->currentRow();
  // The new row goes below the current one: with three rows and the cursor on row 1, at is 2. On
  // the objective, or with no current cell, it goes to the end, just above the objective.
  const int at = current >= 0 && current < draft_.Rows() ? current + 1 : draft_.Rows();
  // The new row takes the relation of the row above it. at is 0 only when there are no constraints
  // yet, and then it is "<=".
  const RowKind kind = at > 0 ? draft_.Row(at - 1).kind : RowKind::Less;
  draft_.InsertRow(at, kind);
  Fill();
  Select(at, kFirstNumberColumn);
}

void TProblemEditor::RemoveRow() {
  const int current = Table->currentRow();
  // On the objective, or with no current cell, the last constraint goes. Without constraints this
  // gives -1, and the next line returns.
  const int row = current >= 0 && current < draft_.Rows() ? current : draft_.Rows() - 1;
  if (row < 0) return;
  draft_.RemoveRow(row);
  Fill();
  // The cursor stays at the same index, on the row that moved up. After the last of three rows
  // (index 2) is removed, index 2 is the objective.
  Select(std::min(row, draft_.Rows()), kFirstNumberColumn);
}

void TProblemEditor::AddVariable() {
  const int current = Table->currentColumn() - kFirstNumberColumn;
  // The new variable goes after the current one: on X1 of three, at is 1, so it becomes X2 and the
  // old X2 becomes X3. From the label, the relation or b it is appended just before b.
  const int at = current >= 0 && current < draft_.Variables() ? current + 1 : draft_.Variables();
  // Read before Fill, which clears the current cell; -1, for no current cell, becomes row 0.
  const int row = std::max(Table->currentRow(), 0);
  draft_.InsertVariable(at);
  Fill();
  Select(row, at + kFirstNumberColumn);
}

void TProblemEditor::RemoveVariable() {
  const int current = Table->currentColumn() - kFirstNumberColumn;
  // Outside the variables' columns the last variable is taken; with none left this is -1 and
  // nothing is removed.
  const int column = current >= 0 && current < draft_.Variables() ? current : draft_.Variables() - 1;
  if (column < 0) return;
  const int row = std::max(Table->currentRow(), 0);
  draft_.RemoveVariable(column);
  Fill();
  // Variables() is already the smaller count here, so after the last variable is removed the
  // cursor lands on b.
  Select(row, std::min(column, draft_.Variables()) + kFirstNumberColumn);
}

}  // namespace simplex::ui
