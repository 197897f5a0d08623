#include "windows/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "windows/EditorCommands.h"
#include "windows/ExactWindow.h"
#include "platform/FileDrop.h"
#include "widgets/FormLook.h"
#include "windows/HelpViewer.h"
#include "input/InputFile.h"
#include "input/TextLines.h"
#include "report/TraceWriter.h"
#include "ModelLoader.h"
#include "text/NumberFormat.h"
#include "platform/Platform.h"
#include "platform/QtTranslations.h"
#include "input/ProblemLoader.h"
#include "store/ProblemStore.h"
#include "platform/ProgramFolder.h"
#include "report/RecordedLines.h"
#include "report/ResultsMemo.h"
#include "analysis/Sensitivity.h"
#include "windows/PictureWindow.h"
#include "windows/SensitivityWindow.h"
#include "steps/StepRecord.h"
#include "steps/StepRecorder.h"
#include "input/ProblemBuilders.h"
#include "windows/StepsWindow.h"
#include "windows/TableauWindow.h"
#include "tableau/TableauPath.h"
#include "analysis/SolutionCheck.h"
#include "solve/InfeasibleStart.h"
#include "solve/Solver.h"
#include "widgets/StringGrid.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#ifndef SIMPLEX_HELP_DIR
#define SIMPLEX_HELP_DIR "."
#endif

// The pictures live in the library's resources, which a static library
// must register itself.
static void InitPictures() { Q_INIT_RESOURCE(pictures); }

namespace simplex::ui {

TForm1* Form1 = nullptr;
TResults* Results = nullptr;
TForm2* Form2 = nullptr;

namespace {

constexpr int kClientWidth = 536;
constexpr int kControlsHeight = 416;  // above the status bar
constexpr int kStatusBarHeight = 19;
constexpr int kHelpTopic = 1;
const char* const kStatusLine = "   Справка о подготовленных примерах - жми клавишу F1";

QString helpFile;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A path as the file routines of the core take it: the file system's bytes.
std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

QString HelpFolder() { return FolderFromSetting(QString::fromUtf8(SIMPLEX_HELP_DIR)); }

QString HelpFile() { return helpFile; }

void FormLoadView::SetGridSize(int columns, int rows) {
  form_.StringGrid1->SetColCount(columns);
  form_.StringGrid1->SetRowCount(rows);
}

void FormLoadView::SetCell(int column, int row, const std::string& text) {
  form_.StringGrid1->SetCell(column, row, FromUtf8(text));
}

void FormLoadView::SetEdit(int index, const std::string& text) { form_.Edit(index)->setText(FromUtf8(text)); }

void FormLoadView::SetColumnWidth(int column, int width) { form_.StringGrid1->SetColWidth(column, width); }

// Solving is allowed only once the data file has been read completely. A
// data file's names file is read next: an error from here on is its own.
void FormLoadView::ProblemLoaded() {
  form_.ProblemLoaded();
  const QString& path = form_.ProblemPath();
  if (simplex::models::FormatOfPath(FileSystemPath(path)) == simplex::models::FileFormat::Data) {
    SetFileInUse(QFile::decodeName(simplex::NamesFilePath(FileSystemPath(QFileInfo(path).absoluteFilePath())).c_str()));
  }
}

void FormLoadView::ShowMessage(const std::string& text) { CurrentPlatform().MessageBox(&form_, FromUtf8(text)); }

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), loadView_(*this) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("    Решение задачи линейного программирования."));
  ApplyFormLook(*this);
  BuildMenu();
  BuildControls();
  // A single fixed border: the client area (menu bar aside) is 536 x 435.
  setFixedSize(kClientWidth, MainMenu1->sizeHint().height() + kControlsHeight + kStatusBarHeight);

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, Command(&TForm1::ShowHelpTopic, help));

  new FileDropTarget(*this, [this](const QString& path) { OpenCommand(path); });

  RunCommand(this, [this] { FormCreate(this); });
}

// The windows of "Анализ" have no parent: they go with the main window.
TForm1::~TForm1() {
  for (const QPointer<QDialog>& window : analysisOpen_) delete window.data();
}

void TForm1::BuildMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  N1 = MainMenu1->addMenu(QStringLiteral("&Файл"));
  N1->setObjectName(QStringLiteral("N1"));
  N4 = N1->addAction(QStringLiteral("&Открыть"));
  N4->setObjectName(QStringLiteral("N4"));
  MathProgItem = N1->addAction(QStringLiteral("Открыть &модель MathProg с данными..."));
  MathProgItem->setObjectName(QStringLiteral("MathProgItem"));
  connect(MathProgItem, &QAction::triggered, this, Command(&TForm1::MathProgClick, MathProgItem));
  CreateItem = N1->addAction(QStringLiteral("&Создать..."));
  CreateItem->setObjectName(QStringLiteral("CreateItem"));
  EditItem = N1->addAction(QStringLiteral("&Изменить задачу..."));
  EditItem->setObjectName(QStringLiteral("EditItem"));
  connect(CreateItem, &QAction::triggered, this, Command(&TForm1::CreateClick, CreateItem));
  connect(EditItem, &QAction::triggered, this, Command(&TForm1::EditClick, EditItem));
  FolderItem = N1->addAction(QStringLiteral("Открыть &папку с задачами"));
  FolderItem->setObjectName(QStringLiteral("FolderItem"));
  N7 = MainMenu1->addAction(QStringLiteral("&Результаты"));
  N7->setObjectName(QStringLiteral("N7"));
  N2 = MainMenu1->addAction(QStringLiteral("&Подсказка"));
  N2->setObjectName(QStringLiteral("N2"));

  // The analyses of a solved problem, after the help.
  AnalysisMenu = MainMenu1->addMenu(QStringLiteral("&Анализ"));
  AnalysisMenu->setObjectName(QStringLiteral("AnalysisMenu"));
  SensitivityItem = AnalysisMenu->addAction(QStringLiteral("&Чувствительность"));
  SensitivityItem->setObjectName(QStringLiteral("SensitivityItem"));
  ExactItem = AnalysisMenu->addAction(QStringLiteral("&Точное решение"));
  ExactItem->setObjectName(QStringLiteral("ExactItem"));
  StepsItem = AnalysisMenu->addAction(QStringLiteral("&Ход решения"));
  StepsItem->setObjectName(QStringLiteral("StepsItem"));
  PictureItem = AnalysisMenu->addAction(QStringLiteral("&График"));
  PictureItem->setObjectName(QStringLiteral("PictureItem"));
  TableauItem = AnalysisMenu->addAction(QStringLiteral("&Симплекс-таблицы"));
  TableauItem->setObjectName(QStringLiteral("TableauItem"));

  connect(StepsItem, &QAction::triggered, this, Command(&TForm1::StepsClick, StepsItem));
  connect(PictureItem, &QAction::triggered, this, Command(&TForm1::PictureClick, PictureItem));
  connect(TableauItem, &QAction::triggered, this, Command(&TForm1::TableauClick, TableauItem));
  connect(N4, &QAction::triggered, this, Command(&TForm1::N4Click, N4));
  connect(FolderItem, &QAction::triggered, this, Command(&TForm1::FolderClick, FolderItem));
  connect(SensitivityItem, &QAction::triggered, this, Command(&TForm1::SensitivityClick, SensitivityItem));
  connect(ExactItem, &QAction::triggered, this, Command(&TForm1::ExactClick, ExactItem));
  connect(N7, &QAction::triggered, this, Command(&TForm1::N7Click, N7));
  connect(N2, &QAction::triggered, this, Command(&TForm1::N2Click, N2));

  // Every menu and item has its mnemonic (the underlined letter of its
  // text, Alt with it on the menu bar); the commands used most have
  // shortcuts too, shown beside the items.
  N4->setShortcut(QKeySequence::Open);
  MathProgItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  CreateItem->setShortcut(QKeySequence::New);
  EditItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  SensitivityItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
  ExactItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
  StepsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_3));
  PictureItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_4));
  TableauItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_5));
}

void TForm1::BuildControls() {
  // The controls stand in a fixed client area; a notice, when there is one,
  // goes under it and the window grows by its height.
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* client = new QWidget(central);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFixedSize(kClientWidth, kControlsHeight);
  column->addWidget(client);
  NoticeText = new QLabel(central);
  NoticeText->setObjectName(QStringLiteral("NoticeText"));
  NoticeText->setWordWrap(true);
  NoticeText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  NoticeText->setFixedWidth(kClientWidth);
  NoticeText->setContentsMargins(8, 4, 8, 4);
  NoticeText->setStyleSheet(QStringLiteral("QLabel { background: #fff4c2; border-top: 1px solid #d8c270; }"));
  NoticeText->hide();
  column->addWidget(NoticeText);
  setCentralWidget(central);

  Label2 = Place<QLabel>(client, "Label2", {8, 8, 150, 13}, QStringLiteral("Число ограничений вида  >=  "));
  Label3 = Place<QLabel>(client, "Label3", {8, 36, 147, 13}, QStringLiteral("Число ограничений вида   =  "));
  Label4 = Place<QLabel>(client, "Label4", {312, 4, 153, 13}, QStringLiteral("Число ограничений вида   <=  "));
  Label5 = Place<QLabel>(client, "Label5", {352, 28, 116, 13}, QStringLiteral("Число неизвестных  = "));
  Label6 = Place<QLabel>(client, "Label6", {360, 52, 103, 13}, QStringLiteral("Заданная  точность "));
  Edit1 = Place<QLineEdit>(client, "Edit1", {160, 4, 57, 21});
  Edit2 = Place<QLineEdit>(client, "Edit2", {160, 32, 57, 21});
  Edit3 = Place<QLineEdit>(client, "Edit3", {472, 0, 57, 21});
  Edit4 = Place<QLineEdit>(client, "Edit4", {472, 24, 57, 21});
  Edit5 = Place<QLineEdit>(client, "Edit5", {472, 48, 57, 21});
  Label2->setBuddy(Edit1);
  Label3->setBuddy(Edit2);
  Label4->setBuddy(Edit3);
  Label5->setBuddy(Edit4);
  Label6->setBuddy(Edit5);

  StringGrid1 = Place<StringGrid>(client, "StringGrid1", {4, 72, 525, 309});
  StringGrid1->SetColCount(5);
  StringGrid1->SetRowCount(5);
  // The first edit of a cell says once where editing is taken into account.
  connect(StringGrid1->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] {
    if (gridHintShown_) return;
    gridHintShown_ = true;
    // In the form font, not the status line's bold one, so that it fits.
    StatusText->setFont(FormFont(11));
    StatusText->setText(QString::fromUtf8(kGridEditHint));
  });

  CheckBox1 = Place<QCheckBox>(client, "CheckBox1", {8, 384, 229, 29}, QStringLiteral("Выводить промежуточную &информацию "));
  // A narrower gap between the box and its caption keeps the caption whole
  // in the substitute font.
  CheckBox1->setStyleSheet(QStringLiteral("QCheckBox { spacing: 2px; }"));

  BitBtn3 = Place<QPushButton>(client, "BitBtn3", {300, 384, 85, 29}, QStringLiteral("Пр&оверить "));
  BitBtn3->setIcon(TwoImageIcon(QStringLiteral(":/pictures/Computer.png")));
  BitBtn2 = Place<QPushButton>(client, "BitBtn2", {384, 384, 73, 29}, QStringLiteral("Ре&шить"));
  BitBtn2->setIcon(TwoImageIcon(QStringLiteral(":/pictures/Calculator.png")));
  BitBtn1 = Place<QPushButton>(client, "BitBtn1", {456, 384, 73, 29}, QStringLiteral("&Выход"));
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

  // Enter presses "Решить" or "Проверить " when it has the focus, as Space
  // does. "Выход", which has the focus at start, keeps to Space, so that an
  // Enter at start does not end the program.
  BitBtn2->setAutoDefault(true);
  BitBtn3->setAutoDefault(true);

  connect(BitBtn2, &QPushButton::clicked, this, Command(&TForm1::BitBtn2Click, BitBtn2));
  connect(BitBtn3, &QPushButton::clicked, this, Command(&TForm1::BitBtn3Click, BitBtn3));
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

  // Beside the buttons' mnemonics (Alt+Ш, Alt+О, Alt+В): F9 solves and
  // Shift+F9 checks, as a click on the button would, when it is on.
  const auto shortcut = [this](QPushButton* button, const QKeySequence& keys) {
    auto* press = new QShortcut(keys, this);
    press->setContext(Qt::WindowShortcut);
    connect(press, &QShortcut::activated, button, [button] {
      if (button->isEnabled()) button->click();
    });
    button->setToolTip(keys.toString(QKeySequence::NativeText));
  };
  shortcut(BitBtn2, QKeySequence(Qt::Key_F9));
  shortcut(BitBtn3, QKeySequence(Qt::SHIFT | Qt::Key_F9));

  // Tab order: BitBtn1, Edit1..Edit5, StringGrid1, BitBtn2, CheckBox1, BitBtn3.
  const QList<QWidget*> order = {BitBtn1, Edit1, Edit2, Edit3, Edit4, Edit5, StringGrid1, BitBtn2, CheckBox1, BitBtn3};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setFixedHeight(kStatusBarHeight);
  StatusText = new QLabel(StatusBar1);
  StatusText->setObjectName(QStringLiteral("StatusText"));
  StatusBar1->addWidget(StatusText, 1);
  setStatusBar(StatusBar1);
  UpdateCommands();
}

void TForm1::UpdateCommands() {
  const bool optimum = state_.solved && state_.verdict == simplex::SolveOutcome::Optimum;
  // Each loaded problem is solved at most once; it is opened again to be
  // solved again.
  BitBtn2->setEnabled(state_.loaded && !state_.solved);
  // A new problem may be typed at any time; a problem is changed once it
  // has been read completely.
  CreateItem->setEnabled(true);
  EditItem->setEnabled(state_.loaded);
  // An infeasible or unbounded problem has no solution to check, nor ranges.
  BitBtn3->setEnabled(optimum);
  SensitivityItem->setEnabled(optimum);
  // Every verdict has an exact proof and steps to follow.
  ExactItem->setEnabled(state_.solved);
  StepsItem->setEnabled(state_.solved);
  PictureItem->setEnabled(state_.solved && simplex::Store.N == 2);
  TableauItem->setEnabled(state_.solved);
}

// A negative right-hand side is told once per load on the status line (its
// whole text also as the line's tool tip); otherwise the line keeps its own
// text again, after the grid's hint.
void TForm1::ProblemLoaded() {
  state_.loaded = true;
  exactCheck_.Cancel();
  countNotice_ = simplex::DataFileCountNotice();
  namesNotice_.clear();
  exactNotice_.clear();
  ShowNotices();
  UpdateCommands();
  StatusText->setFont(QFont());
  const std::string notice = simplex::InfeasibleStartNotice();
  StatusText->setText(notice.empty() ? QString::fromUtf8(kStatusLine) : QStringLiteral("   ") + FromUtf8(notice));
  StatusText->setToolTip(FromUtf8(notice));
}

void TForm1::ShowNotices() {
  QStringList lines;
  for (const std::string* notice : {&countNotice_, &namesNotice_, &exactNotice_}) {
    if (!notice->empty()) lines << FromUtf8(*notice);
  }
  NoticeText->setText(lines.join(QLatin1Char('\n')));
  NoticeText->setVisible(!lines.isEmpty());
  const int notices = lines.isEmpty() ? 0 : NoticeText->heightForWidth(kClientWidth);
  setFixedSize(kClientWidth, MainMenu1->sizeHint().height() + kControlsHeight + notices + kStatusBarHeight);
}

std::function<void()> TForm1::Command(Handler handler, QObject* sender) {
  return [this, handler, sender] { RunCommand(this, [this, handler, sender] { (this->*handler)(sender); }); };
}

QLineEdit* TForm1::Edit(int index) const {
  QLineEdit* const edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5};
  return edits[index - 1];
}

void TForm1::FormCreate(QObject*) {
  StringGrid1->SetCell(1, 0, QStringLiteral("b[i]"));
  StatusText->setText(QString::fromUtf8(kStatusLine));
  QFont font = StatusBar1->font();
  font.setPointSize(10);
  font.setBold(true);
  StatusBar1->setFont(font);
}

void TForm1::N4Click(QObject*) {
  const std::optional<QString> chosen = CurrentPlatform().OpenFileName(this);
  if (!chosen) return;
  OpenProblemFile(*chosen);
}

void TForm1::OpenCommand(const QString& path) {
  RunCommand(this, [this, &path] { OpenProblemFile(path); });
}

void TForm1::MathProgClick(QObject*) {
  Platform& platform = CurrentPlatform();
  const std::optional<QString> model = platform.OpenFileNameFor(
      this, QStringLiteral("Модель MathProg"), QStringLiteral("Модели MathProg (*.mod);;Все файлы (*)"));
  if (!model) return;
  // A MathProg data file has no fixed extension (".dat" is also the
  // program's own data file): any file may be chosen.
  const std::optional<QString> data =
      platform.OpenFileNameFor(this, QStringLiteral("Файл данных модели MathProg"), QStringLiteral("Все файлы (*)"));
  if (!data) return;
  OpenProblemFile(*model, *data);
}

void TForm1::OpenProblemFile(const QString& chosen, const QString& dataPath) {
  const std::string path = FileSystemPath(chosen);
  if (!simplex::FileExists(path)) {
    CurrentPlatform().MessageBox(this, QStringLiteral("Файл не найден..."));
    return;
  }
  // The file an error of the open concerns, for the error box's details.
  SetFileInUse(chosen);
  // An LP, MPS or MathProg model is read and converted before anything changes: a
  // model that cannot be used leaves the window and the store as they were.
  const simplex::models::FileFormat format = simplex::models::FormatOfPath(path);
  std::optional<simplex::models::Conversion> model;
  if (format != simplex::models::FileFormat::Data || !dataPath.isEmpty()) {
    model = simplex::models::PrepareModel(path, format, dataPath.isEmpty() ? std::string() : FileSystemPath(dataPath));
  }
  // Every command of a problem stays off until the file has been read
  // completely (FormLoadView::ProblemLoaded turns "Решить" on); a new
  // problem has no optimum yet, nor any verdict to prove.
  state_ = CommandState();
  UpdateCommands();
  CloseAnalysisWindows();
  tableaux_.reset();
  steps_.reset();
  problemFile_ = QFileInfo(chosen).fileName();
  problemPath_ = chosen;
  simplex::Store.PrintDetails = CheckBox1->isChecked() ? 1 : 0;
  modelOrigin_.reset();
  if (!model) {
    simplex::LoadProblemFile(path, labelRecorder_);
    namesNotice_ = simplex::NamesFileNotice();
    ShowNotices();
    return;
  }
  // The model takes the data file's road; its notices and its variable map
  // are shown once it is loaded.
  simplex::models::LoadConversion(*model, labelRecorder_);
  modelOrigin_ = simplex::models::OriginOf(*model, simplex::Store.N);
  CurrentPlatform().MessageBox(this, FromUtf8(simplex::models::ModelMessage(*model)));
}

void TForm1::CreateClick(QObject*) {
  if (const std::optional<QString> saved = CreateProblem(this)) OpenProblemFile(*saved);
}

void TForm1::EditClick(QObject*) {
  const std::optional<QString> saved =
      EditLoadedProblem(this, labelRecorder_.Labels(), labelRecorder_.ObjectiveLabel(), problemPath_);
  if (saved) OpenProblemFile(*saved);
}

void TForm1::BitBtn2Click(QObject* sender) {
  // The solve writes the trace file in the working folder.
  SetFileInUse(QDir::current().filePath(QString::fromLatin1(simplex::kTraceFileName)));
  // The windows of the last solve go; they come back over this one.
  CloseAnalysisWindows();
  simplex::Memo().Clear();
  // The steps are kept as the solve goes, for the windows of "Анализ".
  auto steps = std::make_unique<simplex::StepRecord>();
  std::vector<std::string> labels = labelRecorder_.Labels();
  labels.resize(static_cast<size_t>(simplex::Store.M));
  labels.push_back(labelRecorder_.ObjectiveLabel());
  simplex::Problem problem =
      simplex::ProblemFromStore(problemFile_.toStdString(), labels, simplex::NumberForms::Values);
  problem.model = modelOrigin_;
  simplex::StepRecorder recorder(std::move(problem), {steps.get()});
  exactCheck_.Cancel();
  exactNotice_.clear();
  ShowNotices();
  const simplex::SolveOutcome outcome = simplex::SolveSimplex(recorder);
  // The exact check of the answer runs while the results are read; its
  // notice comes under the controls when it corrects the answer.
  exactCheck_.Start(outcome);
  steps_ = std::move(steps);
  // The exact numbers are read now, while the store holds this problem.
  tableaux_ = simplex::TableauPath::FromStore(*steps_);
  // After the described lines, a model's own objective: its maximum, or its
  // minimum with the constant.
  if (outcome == simplex::SolveOutcome::Optimum) {
    const std::string model = simplex::ModelObjectiveLine(steps_->Problem(), steps_->End().minimum);
    if (!model.empty()) simplex::Memo().Append(model);
  }
  lastOutcome_ = outcome;
  state_.solved = true;
  state_.verdict = outcome;
  UpdateCommands();
  N7Click(sender);
  ReopenAnalysisWindows();
}

void TForm1::BitBtn3Click(QObject* sender) {
  // The page takes the check's lines as the check wrote them, not from the
  // results window, whose text the user may edit.
  const std::vector<std::string> lines = simplex::RecordLines([] { simplex::CheckSolution(); });
  if (steps_) steps_->AddCheckLines(lines);
  N7Click(sender);
}

void TForm1::N7Click(QObject*) { CurrentPlatform().ShowModal(*Results); }

void TForm1::N2Click(QObject*) { CurrentPlatform().ShowModal(*Form2); }

void TForm1::SensitivityClick(QObject*) {
  if (RaiseAnalysisWindow(kSensitivityWindow)) return;
  ShowAnalysisWindow(kSensitivityWindow, new TSensitivity(simplex::AnalyseOptimum(), labelRecorder_.Labels(), this));
}

void TForm1::ExactClick(QObject*) {
  if (RaiseAnalysisWindow(kExactWindow)) return;
  ShowAnalysisWindow(kExactWindow, new TExact(ExactWindowLines(state_.verdict, labelRecorder_.Labels()), this));
}

void TForm1::StepsClick(QObject*) {
  if (!steps_) return;
  if (RaiseAnalysisWindow(kStepsWindow)) return;
  ShowAnalysisWindow(kStepsWindow, new TSteps(*steps_, this));
}

void TForm1::TableauClick(QObject*) {
  if (!tableaux_) return;
  if (RaiseAnalysisWindow(kTableauWindow)) return;
  // The check's lines as the check wrote them, not the results window's
  // text, which the user may edit.
  QStringList lines;
  if (steps_) {
    for (const std::string& line : steps_->CheckLines()) lines << QString::fromStdString(line);
  }
  ShowAnalysisWindow(kTableauWindow, new TTableau(*tableaux_, lines, this));
}

void TForm1::PictureClick(QObject*) {
  if (!steps_ || steps_->Problem().N != 2) return;
  if (RaiseAnalysisWindow(kPictureWindow)) return;
  ShowAnalysisWindow(kPictureWindow, new TPicture(*steps_, this));
}

// A window the user has closed is hidden at once and deleted a moment
// later: it is no longer open.
QDialog* TForm1::AnalysisWindow(AnalysisKind kind) const {
  QDialog* window = analysisOpen_[kind];
  return window && window->isVisible() ? window : nullptr;
}

bool TForm1::RaiseAnalysisWindow(AnalysisKind kind) {
  if (!AnalysisWindow(kind)) return false;
  CurrentPlatform().ShowWindow(*analysisOpen_[kind]);
  return true;
}

void TForm1::ShowAnalysisWindow(AnalysisKind kind, QDialog* window) {
  // A window of its own: in the task bar, never held above the main window
  // nor minimised with it, its own menu-less frame. The main window still
  // deletes it (see ~TForm1), and it does not keep the program running.
  MakeOwnWindow(*window);
  const std::optional<QRect> place = analysisPlace_[kind];
  analysisPlace_[kind].reset();
  analysisOpen_[kind] = window;
  // Placed before it is shown, so that it opens with its size, and again
  // once shown, as a window may centre itself when it is shown: where it
  // stood, or beside the main window and the other open windows.
  if (place)
    window->setGeometry(*place);
  else
    MoveAmongWindows(*window, this);
  const QRect put = window->geometry();
  CurrentPlatform().ShowWindow(*window);
  window->setGeometry(put);
}

void TForm1::CloseAnalysisWindows() {
  for (int kind = 0; kind < kAnalysisKinds; ++kind) {
    if (!analysisOpen_[kind]) continue;
    if (AnalysisWindow(static_cast<AnalysisKind>(kind))) analysisPlace_[kind] = analysisOpen_[kind]->geometry();
    // At once: the steps and the picture read the record of the solve,
    // which goes next.
    delete analysisOpen_[kind];
  }
}

void TForm1::ReopenAnalysisWindows() {
  const std::array<std::pair<QAction*, Handler>, kAnalysisKinds> commands = {{
      {SensitivityItem, &TForm1::SensitivityClick},
      {ExactItem, &TForm1::ExactClick},
      {StepsItem, &TForm1::StepsClick},
      {PictureItem, &TForm1::PictureClick},
      {TableauItem, &TForm1::TableauClick},
  }};
  for (int kind = 0; kind < kAnalysisKinds; ++kind) {
    if (!analysisPlace_[kind]) continue;
    if (commands[kind].first->isEnabled()) (this->*commands[kind].second)(commands[kind].first);
    analysisPlace_[kind].reset();
  }
}

// The folder the program works in: the working folder of a start from the
// applications menu, else the current directory. The examples, the trace
// file and the open dialog are there.
void TForm1::FolderClick(QObject*) {
  const QString folder = QDir::currentPath();
  if (CurrentPlatform().OpenFolder(folder)) return;
  CurrentPlatform().MessageBox(this,
                               QStringLiteral("Не удалось открыть файловый менеджер (xdg-open). Папка с задачами: ") +
                                   QDir::toNativeSeparators(folder));
}

void TForm1::ShowHelpTopic(QObject*) { CurrentPlatform().ShowHelp(HelpFile(), kHelpTopic); }

void TForm1::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  // The control of tab order 0 has the focus when the window opens.
  BitBtn1->setFocus(Qt::OtherFocusReason);
  QMainWindow::showEvent(event);
}

void CreateForms() {
  InitPictures();
  simplex::UseLocaleDecimalSeparator();
  helpFile = QDir(HelpFolder()).filePath(QStringLiteral("VIDURO.HLP"));
  Form1 = new TForm1;
  Results = new TResults;
  simplex::SetMemo(&Results->Lines());
  Form2 = new TForm2;
}

void DestroyForms() {
  simplex::SetMemo(nullptr);
  delete HelpViewer::Instance();
  delete Form2;
  delete Results;
  delete Form1;
  Form2 = nullptr;
  Results = nullptr;
  Form1 = nullptr;
}

std::optional<QString> StartUpFile(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (!arguments[i].startsWith(u'-')) return arguments[i];
  }
  return std::nullopt;
}

void OpenStartUpFile(const QStringList& arguments) {
  const std::optional<QString> file = StartUpFile(arguments);
  if (!file) return;
  // Inside the event loop, so that the window is on the screen behind any
  // message the open shows.
  QTimer::singleShot(0, Form1, [path = *file] { Form1->OpenCommand(path); });
}

int RunApplication(QApplication& application) {
  application.setApplicationName(QString::fromLatin1(kApplicationTitle));
  InstallQtTranslations(application);
  CreateForms();
  Form1->show();
  OpenStartUpFile(application.arguments());
  const int status = application.exec();
  DestroyForms();
  return status;
}

}  // namespace simplex::ui
