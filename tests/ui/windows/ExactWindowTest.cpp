// The menu "Анализ" -> "Точное решение" and its window: when the item may be
// used, and the exact answers of the prepared examples in words, the rows
// named by their names files.
#include <functional>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTimer>
#include <QtTest>

#include "windows/ExactWindow.h"
#include "UiTestSupport.h"
#include "windows/Unit1.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

namespace {

// example1: x1 + x2 >= 1, x1 - x2 = 0, x1 + 2 x2 <= 4, min -x1 - 2 x2;
// x1 = x2 = 4/3, only the resource row binds (y3 = -1), minimum -4.
const QString kExample1 = QStringLiteral(
    "Вердикт: базис 80-битного решения точно оптимален.\n"
    "X (точные значения, не равные нулю):\n"
    "  X[  1] = 4/3\n"
    "  X[  2] = 4/3\n"
    "  остальные равны 0\n"
    "Двойственные оценки y = -Pi (для строк \">=\" не меньше 0, для \"<=\" не больше 0):\n"
    "  y[  1] = 0   «Сумма не меньше единицы»\n"
    "  y[  2] = 0   «Равенство переменных»\n"
    "  y[  3] = -1   «Ограничение ресурса»\n"
    "Минимум целевой функции = -4\n"
    "80-битный минимум совпадает с точным.\n"
    "Проверка: X >= 0, все ограничения выполнены, все оценки >= 0, c·X = b·y - точно.");

// infeasible: x1 + x2 >= 5 and x1 + x2 <= 2 add up to 0 >= 3.
const QString kInfeasible = QStringLiteral(
    "Вердикт: ограничения не имеют допустимого решения - доказано точно на базисе 80-битного решения.\n"
    "Ограничения, которые вместе выполнить нельзя (без любого из них остальные совместны),\n"
    "с множителями:\n"
    "  Ограничение №1 (>=) «Не меньше 5»: y = 1\n"
    "  Ограничение №2 (<=) «Не больше 2»: y = -1\n"
    "Сложив их с этими множителями (при X >= 0), получаем 0 >= 3,\n"
    "где все коэффициенты слева не больше 0, так что левая часть не больше 0:\n"
    "0 ≥ 3 - противоречие.");

// unbounded: x1 - x2 >= 1, min -x1 - x2: from (1, 0) along (1, 1).
const QString kUnbounded = QStringLiteral(
    "Вердикт: целевая функция не ограничена снизу - доказано точно на базисе 80-битного решения.\n"
    "Допустимая точка (не равные нулю X):\n"
    "  X[  1] = 1\n"
    "  остальные равны 0\n"
    "Луч d (не равные нулю d):\n"
    "  d[  1] = 1\n"
    "  d[  2] = 1\n"
    "  остальные равны 0\n"
    "При любом t >= 0 точка X + t·d допустима, а целевая функция меняется на c·d = -2 на единицу t: минимума нет.");

// The Klee-Minty cube 2 (sum over j < i of 2^(i-j) x_j) + x_i <= 5^i with
// costs -2^(n-j)·1e-10, every one above the precision -1e-4, beside one
// more variable x(n+1) <= 1 of cost -1e9: the 80-bit solve stops once
// x(n+1) is in, the floating-point pivots of the exact path see the cube's
// costs as 0 beside -1e9 and propose nothing new, and Bland's rule then
// needs tens of thousands of exact steps (n = 20), far more than a moment.
QByteArray TinyKleeMinty(int n) {
  const QByteArray size = QByteArray::number(n + 1);
  QByteArray text = "0 0 " + size + " " + size + " 0.0001\n";
  for (int i = 1; i <= n + 1; ++i) {
    for (int j = 1; j <= n + 1; ++j) {
      text += QByteArray::number(i > n ? (j > n ? 1 : 0) : j < i ? 2LL << (i - j) : j == i ? 1 : 0) + " ";
    }
    text += "\n";
  }
  for (int j = 1; j <= n; ++j) text += "-" + QByteArray::number(1LL << (n - j)) + "e-10 ";
  text += "-1e9\n";
  long long power = 1;
  for (int i = 1; i <= n; ++i) text += QByteArray::number(power *= 5) + " ";
  return text + "1\n";
}

// Presses "Отмена" of the exact solution's progress window as soon as the
// window is shown (from the event loop that shows it), keeping what the
// window said.
class ProgressCanceller : public QObject {
 public:
  ProgressCanceller() { qApp->installEventFilter(this); }
  ~ProgressCanceller() override { qApp->removeEventFilter(this); }

  QString name, label, button;
  std::function<void()> pressed;  // called once "Отмена" has been pressed

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* progress = qobject_cast<QProgressDialog*>(watched);
    if (event->type() != QEvent::Show || progress == nullptr || !name.isEmpty()) return false;
    name = progress->objectName();
    QMetaObject::invokeMethod(
        this,
        [this, target = QPointer<QProgressDialog>(progress)] {
          if (!target) return;
          if (auto* text = target->findChild<QLabel*>()) label = text->text();
          auto* cancel = target->findChild<QPushButton*>();
          if (cancel == nullptr) return;
          button = cancel->text();
          QTest::mouseClick(cancel, Qt::LeftButton);
          if (pressed) pressed();
        },
        Qt::QueuedConnection);
    return false;
  }
};

}  // namespace

class ExactWindowTest : public FormsTest {
  Q_OBJECT

 public:
  ExactWindowTest()
      : FormsTest({QStringLiteral("example1.dat"), QStringLiteral("example1.res"), QStringLiteral("infeasible.dat"),
                   QStringLiteral("infeasible.res"), QStringLiteral("unbounded.dat"), QStringLiteral("unbounded.res"),
                   QStringLiteral("Tavik.txt")}) {}

 private slots:
  void theItemStandsAfterSensitivityAndIsOnAfterAnySolve() {
    const QList<QAction*> items = Form1->AnalysisMenu->actions();
    // Чувствительность, Точное решение, Ход решения, График.
    QCOMPARE(items.indexOf(Form1->ExactItem), items.indexOf(Form1->SensitivityItem) + 1);
    QCOMPARE(items.indexOf(Form1->StepsItem), items.indexOf(Form1->ExactItem) + 1);
    QCOMPARE(Shown(Form1->ExactItem->text()), QStringLiteral("Точное решение"));
    QVERIFY(!Form1->ExactItem->isEnabled());
    for (const QString& file : {QStringLiteral("example1.dat"), QStringLiteral("infeasible.dat"),
                                QStringLiteral("unbounded.dat")}) {
      Open(*platform_, file);
      QVERIFY2(!Form1->ExactItem->isEnabled(), qPrintable(file));
      Solve();
      QVERIFY2(Form1->ExactItem->isEnabled(), qPrintable(file));
    }
    Open(*platform_, QStringLiteral("example1.dat"));
    QVERIFY(!Form1->ExactItem->isEnabled());
    const qsizetype shown = platform_->shown.size();
    Form1->ExactItem->trigger();
    QCOMPARE(platform_->shown.size(), shown);
  }

  void theWindowGivesTheAnswerAndItsProofInWords() {
    const struct {
      QString file;
      const QString& text;
    } cases[] = {{QStringLiteral("example1.dat"), kExample1},
                 {QStringLiteral("infeasible.dat"), kInfeasible},
                 {QStringLiteral("unbounded.dat"), kUnbounded}};
    for (const auto& c : cases) {
      Open(*platform_, c.file);
      Solve();
      QString text, title;
      bool readOnly = false;
      platform_->whileShown = [&](QDialog& window) {
        auto* exact = qobject_cast<TExact*>(&window);
        if (exact == nullptr) return;
        text = exact->Text();
        title = exact->windowTitle();
        readOnly = exact->Memo1->isReadOnly();
      };
      Form1->ExactItem->trigger();
      platform_->whileShown = nullptr;
      QCOMPARE(platform_->shown.last().window, QStringLiteral("Exact"));
      QCOMPARE(title, QStringLiteral("Точное решение"));
      QVERIFY(readOnly);
      QCOMPARE(text, c.text);
    }
  }

  // A file opened while the exact solution is computed (the window's
  // thread handles input until the progress window shows) loads a new
  // problem into the store; the computation, held until the file is in,
  // still answers for the problem it was asked about.
  void aFileOpenedMeanwhileLeavesTheComputationAlone() {
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    QSemaphore started, release;
    ExactWindowWorkerStarts = [&] {
      started.release();
      release.acquire();
    };
    bool opened = false;
    QTimer::singleShot(0, Form1, [&] {
      // From the event loop that waits for the computation.
      QVERIFY(started.tryAcquire(1, 20000));
      Open(*platform_, QStringLiteral("infeasible.dat"));
      opened = true;
      release.release();
    });
    QString text;
    platform_->whileShown = [&](QDialog& window) {
      if (auto* exact = qobject_cast<TExact*>(&window)) text = exact->Text();
    };
    Form1->ExactItem->trigger();
    platform_->whileShown = nullptr;
    ExactWindowWorkerStarts = nullptr;
    QVERIFY(opened);
    QVERIFY(!Form1->ExactItem->isEnabled());  // the new problem is loaded, not solved
    QCOMPARE(text, kExample1);
  }

  // "Отмена" of the progress window stops a long exact solve: the block
  // says the computation was cancelled and where it stood, the progress
  // window is gone, and the program goes on as before (the next exact
  // solution is the whole one).
  void theCancelButtonStopsALongExactSolve() {
    folder_->Write(QStringLiteral("cube.dat"), TinyKleeMinty(20));
    Open(*platform_, QStringLiteral("cube.dat"));
    Solve();
    QString text;
    platform_->whileShown = [&](QDialog& window) {
      if (auto* exact = qobject_cast<TExact*>(&window)) text = exact->Text();
    };
    ProgressCanceller canceller;
    // The exact path proves this cube in a moment now: the worker is held
    // until "Отмена" has been pressed, so that the solve is a long one.
    QSemaphore cancelled;
    canceller.pressed = [&cancelled] { cancelled.release(); };
    ExactWindowWorkerStarts = [&cancelled] { cancelled.acquire(); };
    Form1->ExactItem->trigger();
    ExactWindowWorkerStarts = nullptr;
    platform_->whileShown = nullptr;
    QCOMPARE(canceller.name, QStringLiteral("ExactProgress"));
    QVERIFY2(canceller.label.startsWith(QStringLiteral("Точное решение ищется")), qPrintable(canceller.label));
    QCOMPARE(canceller.button, QStringLiteral("Отмена"));
    QCOMPARE(platform_->shown.last().window, QStringLiteral("Exact"));
    const QString stopped = QStringLiteral(
        "Точное решение не найдено: вычисление прервано; вердикт 80-битного решения точно не проверен "
        "(остановлено: ");
    QVERIFY2(text.startsWith(stopped), qPrintable(text));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    for (QWidget* window : QApplication::topLevelWidgets()) {
      QVERIFY2(!(window->objectName() == QStringLiteral("ExactProgress") && window->isVisible()),
               "the progress window stays open");
    }

    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    platform_->whileShown = [&](QDialog& window) {
      if (auto* exact = qobject_cast<TExact*>(&window)) text = exact->Text();
    };
    Form1->ExactItem->trigger();
    platform_->whileShown = nullptr;
    QCOMPARE(text, kExample1);
  }
};

QTEST_MAIN(ExactWindowTest)
#include "ExactWindowTest.moc"
