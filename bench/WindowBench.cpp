// What a user waits for in the desktop program, measured on the real
// windows drawn offscreen: a largest-size problem shown in the main window
// after its file is chosen, and each window of "Анализ" opened and drawn
// over its solve. Every dialog and box is answered at once, so that only
// the windows' own work is timed.
//
//   QT_QPA_PLATFORM=offscreen build/bench/simplex_window_bench
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "BenchProblems.h"
#include "ModelLoader.h"
#include "ProblemWriter.h"
#include "platform/Platform.h"
#include "windows/TableauWindow.h"
#include "windows/Unit1.h"

namespace {

using simplex::ui::Form1;
using simplex::ui::TForm1;
using simplex::ui::TTableau;

// Answers every dialog and box at once; the windows that stay open are
// shown for real (offscreen).
class BenchPlatform : public simplex::ui::Platform {
 public:
  void ErrorBox(QWidget*, const QString& text) override { errors << text; }
  void MessageBox(QWidget*, const QString&) override {}
  std::optional<QString> OpenFileName(QWidget*) override { return std::nullopt; }
  int ShowModal(QDialog&) override { return QDialog::Accepted; }
  void ShowHelp(const QString&, int) override {}
  bool OpenFolder(const QString&) override { return true; }
  QStringList errors;
};

BenchPlatform* platform = nullptr;

QString Path(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// The window drawn as the screen would show it, with everything queued
// before it (layouts, resizes) done.
void Drawn(QWidget& window) {
  QApplication::processEvents();
  window.repaint();
}

// The largest shape of each kind, as the main window's open command reads
// it: the grid and the edits filled and drawn.
void BM_OpenLargestProblem(benchmark::State& state) {
  const std::string& path = simplexbench::LargestProblemFile(static_cast<int>(state.range(0)), 1);
  state.SetLabel(lpfiles::kLargestShapes[state.range(0)].name);
  for (auto _ : state) {
    Form1->OpenProblemFile(Path(path));
    Drawn(*Form1);
  }
}
BENCHMARK(BM_OpenLargestProblem)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The largest shape of each kind written as an LP model (some 300 KB for
// the 240-column shapes), opened as the window opens a model: read,
// converted, loaded and drawn, its message answered at once.
const std::string& LargestModelFile(int shape) {
  static std::map<int, std::string> paths;
  std::string& path = paths[shape];
  if (path.empty()) {
    path = simplexbench::WorkDir() + "/" + lpfiles::kLargestShapes[shape].name + ".lp";
    const simplex::models::Conversion data =
        simplex::models::ReadProblemAs(simplexbench::LargestProblemFile(shape, 1), simplex::models::FileFormat::Data);
    simplex::models::WriteProblemFile(data.problem, simplex::models::FileFormat::Lp, path);
  }
  return path;
}

void BM_OpenLargestModel(benchmark::State& state) {
  const std::string& path = LargestModelFile(static_cast<int>(state.range(0)));
  state.SetLabel(std::string(lpfiles::kLargestShapes[state.range(0)].name) + ".lp, " +
                 std::to_string(QFileInfo(Path(path)).size() / 1024) + " KB");
  for (auto _ : state) {
    Form1->OpenProblemFile(Path(path));
    Drawn(*Form1);
  }
}
BENCHMARK(BM_OpenLargestModel)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A window of "Анализ" over the solve of the problem in the store, opened
// from its menu item and drawn; closed outside the timing.
void TimeAnalysisWindow(benchmark::State& state, QAction* TForm1::*item, TForm1::AnalysisKind kind) {
  for (auto _ : state) {
    (Form1->*item)->trigger();
    QDialog* window = Form1->AnalysisWindow(kind);
    if (window == nullptr) {
      state.SkipWithError("the window did not open");
      break;
    }
    Drawn(*window);
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
  if (!platform->errors.isEmpty()) state.SkipWithError(platform->errors.first().toStdString().c_str());
}

// The window over the solve of a largest problem.
void OpenAnalysisWindow(benchmark::State& state, QAction* TForm1::*item, TForm1::AnalysisKind kind, int shape) {
  Form1->OpenProblemFile(Path(simplexbench::LargestProblemFile(shape, 1)));
  Form1->BitBtn2->click();
  TimeAnalysisWindow(state, item, kind);
}

constexpr int kGe120x120 = 2;

void BM_OpenSensitivityWindow(benchmark::State& state) {
  OpenAnalysisWindow(state, &TForm1::SensitivityItem, TForm1::kSensitivityWindow, kGe120x120);
}
void BM_OpenExactWindow(benchmark::State& state) {
  OpenAnalysisWindow(state, &TForm1::ExactItem, TForm1::kExactWindow, kGe120x120);
}
void BM_OpenStepsWindow(benchmark::State& state) {
  OpenAnalysisWindow(state, &TForm1::StepsItem, TForm1::kStepsWindow, kGe120x120);
}
void BM_OpenTableauWindow(benchmark::State& state) {
  OpenAnalysisWindow(state, &TForm1::TableauItem, TForm1::kTableauWindow, kGe120x120);
}
BENCHMARK(BM_OpenSensitivityWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenExactWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenStepsWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTableauWindow)->Unit(benchmark::kMillisecond);

// Waits, turning the event loop as the window's own would, until `done`;
// a timer ticking every 5 ms meanwhile records the longest the window's
// thread went without answering (the ui_gap_ms counter: a window that
// computes on its own thread would show its whole time there).
class ResponsiveWait {
 public:
  ResponsiveWait() {
    QObject::connect(&ticker_, &QTimer::timeout, [this] { Tick(); });
    ticker_.start(5);
    clock_.start();
  }
  // From now on: what the window's thread does next counts.
  void Start() {
    clock_.restart();
    last_ = 0;
    longest_ = 0;
  }
  template <class Done>
  void Until(Done done) {
    while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Tick();
  }
  // The longest gap up to now, the work since the last tick included.
  double LongestGapMs() {
    Tick();
    return longest_ / 1e6;
  }

 private:
  void Tick() {
    const qint64 now = clock_.nsecsElapsed();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
  }
  QTimer ticker_;
  QElapsedTimer clock_;
  qint64 last_ = 0, longest_ = 0;
};

// The window "Симплекс-таблицы" over the solve of a largest problem, open.
TTableau* OpenTableauWindow(int shape) {
  Form1->OpenProblemFile(Path(simplexbench::LargestProblemFile(shape, 1)));
  Form1->BitBtn2->click();
  Form1->TableauItem->trigger();
  auto* window = qobject_cast<TTableau*>(Form1->AnalysisWindow(TForm1::kTableauWindow));
  if (window) {
    ResponsiveWait wait;
    wait.Start();
    wait.Until([&] { return !window->Computing(); });
  }
  return window;
}

// Shows the plan in the middle of the method's path and finds its pivot
// cell, which the table writes in brackets: false when that plan has none.
bool ShowMiddlePlanPivot(TTableau& window, ResponsiveWait& wait, int& pivotRow, int& pivotColumn) {
  bool shown = false;
  const QMetaObject::Connection seen = QObject::connect(&window, &TTableau::PlanShown, [&](int) { shown = true; });
  wait.Start();
  window.PlanList->setCurrentRow(window.PlanList->count() / 2);
  wait.Until([&] { return shown; });
  QObject::disconnect(seen);
  const QAbstractItemModel& table = *window.Table->model();
  for (int r = 0; r < table.rowCount(); ++r) {
    for (int c = 0; c < table.columnCount(); ++c) {
      if (table.index(r, c).data().toString().startsWith(u'[')) {
        pivotRow = r;
        pivotColumn = c;
        return true;
      }
    }
  }
  return false;
}

// A plan of a largest problem chosen in the list, from the click to its
// table computed in the background and drawn (wall time); two plans in the
// middle of the path by turns, so that none is the one computed before.
void BM_TableauPlanOnDemandWindow(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  state.SetLabel(lpfiles::kLargestShapes[shape].name);
  TTableau* window = OpenTableauWindow(shape);
  if (window == nullptr) {
    state.SkipWithError("the window did not open");
    return;
  }
  const int rows = window->PlanList->count();
  const int choices[] = {rows / 2, rows / 3};
  ResponsiveWait wait;
  double gap = 0;
  int turn = 0;
  for (auto _ : state) {
    const int row = choices[turn++ % 2];
    int shown = -1;
    const QMetaObject::Connection seen = QObject::connect(window, &TTableau::PlanShown, [&](int k) { shown = k; });
    wait.Start();
    window->PlanList->setCurrentRow(row);
    wait.Until([&] { return shown >= 0; });
    Drawn(*window);
    QObject::disconnect(seen);
    gap = std::max(gap, wait.LongestGapMs());
  }
  state.counters["ui_gap_ms"] = gap;
  delete window;
}
BENCHMARK(BM_TableauPlanOnDemandWindow)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

// The learner's own pivot on a largest problem: the method's pivot of a
// plan in the middle of the path chosen as their own, from "Выполнить" to
// the next table computed in the background and drawn (wall time). Back to
// the method's plan outside the timing.
void BM_TableauOwnPivotWindow(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  state.SetLabel(lpfiles::kLargestShapes[shape].name);
  TTableau* window = OpenTableauWindow(shape);
  if (window == nullptr) {
    state.SkipWithError("the window did not open");
    return;
  }
  ResponsiveWait wait;
  int pivotRow = -1, pivotColumn = -1;
  if (!ShowMiddlePlanPivot(*window, wait, pivotRow, pivotColumn)) {
    state.SkipWithError("the plan has no pivot");
    delete window;
    return;
  }
  int shown = -1;
  QObject::connect(window, &TTableau::PlanShown, [&](int k) { shown = k; });
  int own = 0;
  QObject::connect(window, &TTableau::OwnTableShown, [&](int step) { own = step; });
  double gap = 0;
  for (auto _ : state) {
    window->ChoosePivot(pivotColumn - 1, pivotRow + 1);
    own = 0;
    wait.Start();
    window->MakePivotButton->click();
    wait.Until([&] { return own == 1; });
    Drawn(*window);
    gap = std::max(gap, wait.LongestGapMs());
    state.PauseTiming();
    shown = -1;
    wait.Start();
    window->BackButton->click();
    wait.Until([&] { return shown >= 0; });
    state.ResumeTiming();
  }
  state.counters["ui_gap_ms"] = gap;
  delete window;
}
BENCHMARK(BM_TableauOwnPivotWindow)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

// The window closed right after "Выполнить" on a largest problem: it waits
// for the learner's table being computed (it reads the problem that a load
// would free), and that wait is what the user sees of it. The window is
// opened and the pivot chosen outside the timing.
void BM_TableauCloseWhilePivoting(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  state.SetLabel(lpfiles::kLargestShapes[shape].name);
  for (auto _ : state) {
    state.PauseTiming();
    TTableau* window = OpenTableauWindow(shape);
    if (window == nullptr) {
      state.SkipWithError("the window did not open");
      break;
    }
    ResponsiveWait wait;
    int pivotRow = -1, pivotColumn = -1;
    if (ShowMiddlePlanPivot(*window, wait, pivotRow, pivotColumn)) window->ChoosePivot(pivotColumn - 1, pivotRow + 1);
    window->MakePivotButton->click();
    const bool computing = window->Computing();
    state.ResumeTiming();
    delete window;
    if (!computing) {
      state.SkipWithError("the pivot was not computed in the background");
      break;
    }
  }
}
BENCHMARK(BM_TableauCloseWhilePivoting)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

// The picture of a two-variable problem with many constraints.
void BM_OpenPictureWindow(benchmark::State& state) {
  const std::string path = simplexbench::WorkDir() + "/picture.dat";
  QFile file(Path(path));
  if (file.open(QIODevice::WriteOnly)) {
    // 120 rows i x1 + (121 - i) x2 >= 120 i, minimise x1 + x2: a region cut
    // by every row.
    QByteArray data = "120 0 0 2 0.0001\r\n";
    for (int i = 1; i <= 120; ++i) data += QByteArray::number(i) + ' ' + QByteArray::number(121 - i) + "\r\n";
    data += "1 1\r\n";
    for (int i = 1; i <= 120; ++i) data += QByteArray::number(120 * i) + ' ';
    file.write(data + "\r\n");
    file.close();
  }
  Form1->OpenProblemFile(Path(path));
  Form1->BitBtn2->click();
  TimeAnalysisWindow(state, &TForm1::PictureItem, TForm1::kPictureWindow);
}
BENCHMARK(BM_OpenPictureWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  BenchPlatform bench;
  platform = &bench;
  simplex::ui::SetPlatform(&bench);
  // The traces go to the benchmarks' own folder.
  simplexbench::WorkDir();
  simplex::ui::CreateForms();
  // The help window's missing "Tavik.txt" is no error of a benchmark.
  bench.errors.clear();
  Form1->show();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  simplex::ui::DestroyForms();
  simplex::ui::SetPlatform(nullptr);
  return 0;
}
