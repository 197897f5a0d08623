// The main window, the start-up of the program and its commands: open a
// data file, solve, check, show the results and the help.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "windows/ExactCheck.h"
#include "input/LoadView.h"
#include "input/RowLabels.h"
#include "solve/Solver.h"
#include "steps/SolveSteps.h"

class QAction;
class QApplication;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;

namespace simplex {
class StepRecord;
class TableauPath;
}

namespace simplex::ui {

class StringGrid;
class TForm1;
class TForm2;
class TResults;

// The three windows, created once at start-up.
extern TForm1* Form1;
extern TResults* Results;
extern TForm2* Form2;

// The application's help file: the help folder joined with "VIDURO.HLP".
QString HelpFile();
// The help folder: SIMPLEX_HELP_DIR, taken relative to the program's own
// folder unless it is absolute.
QString HelpFolder();

// Start-up up to the event loop: the help file, the main window, the
// results window and the help window (which reads "Tavik.txt").
void CreateForms();
// Destroys the three windows (the end of the program, or of a test).
void DestroyForms();
// The whole program: start-up, the main window shown, the event loop.
// `simplex-gui FILE` opens FILE once the main window is shown.
int RunApplication(QApplication& application);

// The file named on the command line (the program's arguments, its own
// name first): the first argument that is not an option.
std::optional<QString> StartUpFile(const QStringList& arguments);
// Opens the file named on the command line, if any, as "Открыть" would,
// once the event loop runs.
void OpenStartUpFile(const QStringList& arguments);

// What the open command writes shows in the main window's grid and edits.
class FormLoadView : public simplex::LoadView {
 public:
  explicit FormLoadView(TForm1& form) : form_(form) {}
  void SetGridSize(int columns, int rows) override;
  void SetCell(int column, int row, const std::string& text) override;
  void SetEdit(int index, const std::string& text) override;
  void SetColumnWidth(int column, int width) override;
  void ProblemLoaded() override;
  void ShowMessage(const std::string& text) override;

 private:
  TForm1& form_;
};

// What the commands of the main window depend on.
struct CommandState {
  bool loaded = false;                                             // a problem has been read completely into the store
  bool solved = false;                                             // a solve of that problem has finished
  simplex::SolveOutcome verdict = simplex::SolveOutcome::Optimum;  // how that solve ended
};

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window and runs FormCreate.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  QMenuBar* MainMenu1;
  QMenu* N1;    // "Файл"
  QAction* N4;  // "Открыть"
  QAction* MathProgItem;  // "Открыть модель MathProg с данными...": a .mod model and its data file
  QAction* CreateItem;  // "Создать...": a new problem typed in the window "Задача"
  QAction* EditItem;    // "Изменить задачу...": on once a problem is loaded completely
  QAction* FolderItem;  // "Открыть папку с задачами": the working folder in the file manager
  QAction* N7;  // "Результаты"
  QAction* N2;  // "Подсказка"
  QMenu* AnalysisMenu;       // "Анализ"
  QAction* SensitivityItem;  // "Чувствительность": on after a solve that reached an optimum
  QAction* ExactItem;        // "Точное решение": on after any solve
  QAction* StepsItem;        // "Ход решения": on after a finished solve
  QAction* TableauItem;      // "Симплекс-таблицы": on after a finished solve
  QAction* PictureItem;      // "График": on after a finished solve of a problem with N = 2
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  StringGrid* StringGrid1;
  QCheckBox* CheckBox1;
  QPushButton* BitBtn3;  // "Проверить "
  QPushButton* BitBtn2;  // "Решить"
  QPushButton* BitBtn1;  // "Выход"
  QStatusBar* StatusBar1;
  QLabel* StatusText;    // the status bar's one simple text
  // Under the controls, shown only while there is something to tell of the
  // problem or its solve: a data file with other than the needed count of
  // numbers, and what the exact check of the last solve corrects.
  QLabel* NoticeText;

  QLineEdit* Edit(int index) const;

  void FormCreate(QObject* sender);
  void N4Click(QObject* sender);
  // What "Открыть" does with the chosen file, every step, message and error
  // alike; a file dropped on the window and the file named on the command
  // line go the same way.
  // dataPath: a MathProg model's data file, or empty.
  void OpenProblemFile(const QString& path, const QString& dataPath = QString());
  // "Открыть модель MathProg с данными...": the model, then its data file,
  // opened as "Открыть" opens a model.
  void MathProgClick(QObject* sender);
  // OpenProblemFile run as a command: an error goes to the error box.
  void OpenCommand(const QString& path);
  // "Создать..." and "Изменить задачу...": the window "Задача", then the
  // saved file opened as "Открыть" opens it.
  void CreateClick(QObject* sender);
  void EditClick(QObject* sender);
  void BitBtn2Click(QObject* sender);
  void BitBtn3Click(QObject* sender);
  void N7Click(QObject* sender);
  void N2Click(QObject* sender);
  // The sensitivity window over the optimum in the store.
  void SensitivityClick(QObject* sender);
  // The exact answer to the last solve and the proof of its verdict.
  void ExactClick(QObject* sender);
  // The steps of the last solve, and its picture.
  void StepsClick(QObject* sender);
  void PictureClick(QObject* sender);
  void TableauClick(QObject* sender);
  // F1: the help file at topic 1.
  void ShowHelpTopic(QObject* sender);
  // The folder the program works in, shown in the file manager.
  void FolderClick(QObject* sender);

  // The windows of "Анализ" that are open: each stays open beside the main
  // window, at most one of a kind, until the user closes it.
  enum AnalysisKind { kSensitivityWindow, kExactWindow, kStepsWindow, kPictureWindow, kTableauWindow, kAnalysisKinds };
  QDialog* AnalysisWindow(AnalysisKind kind) const;

  const CommandState& State() const { return state_; }
  // The problem file as chosen, empty before the first open.
  const QString& ProblemPath() const { return problemPath_; }
  // The problem in the store has been read completely: it may be solved.
  void ProblemLoaded();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildMenu();
  // A handler run as a command: an error it raises goes to the error box.
  using Handler = void (TForm1::*)(QObject*);
  std::function<void()> Command(Handler handler, QObject* sender);
  // Sets every command, button and menu item alike, from state_; a new
  // command is switched here and nowhere else.
  void UpdateCommands();
  CommandState state_;
  // Brings the open window of a kind to the front; false when none is open.
  bool RaiseAnalysisWindow(AnalysisKind kind);
  // Shows a new window of a kind beside the main window (or where the one
  // it replaces stood); it is deleted when closed.
  void ShowAnalysisWindow(AnalysisKind kind, QDialog* window);
  // Closes the open windows, whose problem or solve is gone, keeping their
  // places; ReopenAnalysisWindows opens them there again over the next
  // solve, those whose command is on.
  void CloseAnalysisWindows();
  void ReopenAnalysisWindows();
  std::array<QPointer<QDialog>, kAnalysisKinds> analysisOpen_;
  std::array<std::optional<QRect>, kAnalysisKinds> analysisPlace_;
  FormLoadView loadView_;
  // Keeps the names file's labels on their way to the grid, for the
  // analysis windows.
  simplex::RowLabelRecorder labelRecorder_{loadView_};
  // The data file of the problem in the store, and the steps of its solve
  // (none before a solve has finished).
  QString problemFile_;
  QString problemPath_;  // the same, as chosen
  bool gridHintShown_ = false;
  std::unique_ptr<simplex::StepRecord> steps_;
  // The full tables of the last solve, computed on demand from its steps.
  std::unique_ptr<simplex::TableauPath> tableaux_;
  // The model's own objective and names when the file opened was a model.
  std::optional<simplex::ModelOrigin> modelOrigin_;
  // How the last solve ended, for the exact answer.
  simplex::SolveOutcome lastOutcome_ = simplex::SolveOutcome::Optimum;
  // The notices under the controls, and the window's height with them.
  std::string countNotice_, namesNotice_, exactNotice_;
  void ShowNotices();

 public:
  // Whether the exact check of the last solve is still under way.
  bool ExactCheckRunning() const { return exactCheck_.Running(); }

 private:
  // The exact check of the last solve, in the background.
  BackgroundExactCheck exactCheck_{this, [this](const std::string& notice) {
                                     exactNotice_ = notice;
                                     ShowNotices();
                                   }};
};

}  // namespace simplex::ui
