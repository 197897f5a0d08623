// The grid of the main window as a user meets it: long row labels, columns
// dragged to other widths, values wider than their column, and the empty
// part below and beside the cells.
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

#include "widgets/GridHeader.h"
#include "widgets/StringGrid.h"
#include "UiTestSupport.h"
#include "windows/Unit1.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

namespace {

// 200 characters: far wider than the grid.
const QString kLongLabel = QStringLiteral("Очень длинное имя ограничения ").repeated(7).left(200);

StringGrid& Grid() { return *Form1->StringGrid1; }

// A press, a move and a release on a header's viewport, as a drag by mouse.
void Drag(QHeaderView& header, QPoint from, int dx) {
  QWidget* viewport = header.viewport();
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
  const QPoint to = from + QPoint(dx, 0);
  QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
}

// The colours found in a part of a picture.
QSet<QRgb> Colours(const QImage& image, const QRect& part) {
  QSet<QRgb> colours;
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

}  // namespace

class StringGridTest : public FormsTest {
  Q_OBJECT

 public:
  StringGridTest()
      : FormsTest({QStringLiteral("example1.dat"), QStringLiteral("example1.res"), QStringLiteral("Tavik.txt")}) {}

 protected:
  void PrepareFolder() override {
    QFile::copy(QStringLiteral("example1.dat"), QStringLiteral("long.dat"));
    folder_->Write(QStringLiteral("long.res"), Cp1251Lines({kLongLabel, QStringLiteral("Равенство переменных"),
                                                            QStringLiteral("Ограничение ресурса")}));
  }

 private slots:
  // Ordinary labels widen the label column to show them whole; a label of
  // 200 characters widens it only to a third of the grid's 525 pixels, 175,
  // and b[i] and both columns of the matrix stay in view beside it.
  void labelColumnWidth_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("capped");
    QTest::newRow("ordinary labels") << QStringLiteral("example1.dat") << false;
    QTest::newRow("200-character label") << QStringLiteral("long.dat") << true;
  }
  void labelColumnWidth() {
    QFETCH(QString, file);
    QFETCH(bool, capped);
    platform_->openAnswers << file;
    Form1->N4->trigger();
    QCOMPARE(platform_->errors, QStringList());
    QCOMPARE(Grid().RowCount(), 5);
    QCOMPARE(Grid().ColCount(), 4);

    const int width = Grid().ColWidth(0);
    QCOMPARE(Grid().LabelWidthLimit(), 175);
    if (capped) {
      QCOMPARE(width, 175);
      QCOMPARE(Grid().Cell(0, 1), kLongLabel);
    } else {
      QVERIFY(width > StringGrid::kDefaultColWidth && width < 175);
      const QFontMetrics metrics(Grid().verticalHeader()->font());
      for (int r = 1; r < Grid().RowCount(); ++r) {
        QVERIFY2(metrics.horizontalAdvance(Grid().Cell(0, r)) < width, qPrintable(Grid().Cell(0, r)));
      }
    }
    // Every column, header and cells, wholly inside the visible part.
    QApplication::processEvents();
    QCOMPARE(Grid().viewport()->x(), Grid().frameWidth() + width);
    for (int c = 0; c < Grid().columnCount(); ++c) {
      const int left = Grid().columnViewportPosition(c);
      QVERIFY2(left >= 0 && left + Grid().columnWidth(c) <= Grid().viewport()->width(), qPrintable(QString::number(c)));
    }
    QCOMPARE(Grid().horizontalScrollBar()->maximum(), 0);
  }

  // Each label's tooltip is the whole label.
  void labelTooltips() {
    platform_->openAnswers << QStringLiteral("long.dat");
    Form1->N4->trigger();
    const QStringList labels = {kLongLabel, QStringLiteral("Равенство переменных"), QStringLiteral("Ограничение ресурса"),
                                QStringLiteral("Коэфф целевой ф-ии")};
    QHeaderView* header = Grid().verticalHeader();
    for (int r = 0; r < labels.size(); ++r) {
      QCOMPARE(Grid().model()->headerData(r, Qt::Vertical, Qt::ToolTipRole).toString(), labels[r]);
    }
    // Hovering over the first label shows it whole.
    const QPoint at(10, header->sectionViewportPosition(0) + 5);
    QHelpEvent hover(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
    QApplication::sendEvent(header->viewport(), &hover);
    QTRY_COMPARE(QToolTip::text(), kLongLabel);
    QToolTip::hideText();
  }

  // The user drags the right edge of the label column, or of a column of
  // the header row, to another width. The label column keeps 24 pixels of
  // the 525-pixel grid's cells in view at its widest and is 4 pixels at
  // its narrowest.
  void columnsResizedByDragging_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("width");
    QTest::newRow("labels wider") << 0 << 60 << 235;
    QTest::newRow("labels narrower") << 0 << -50 << 125;
    QTest::newRow("labels as wide as can be") << 0 << 1000 << 501;
    QTest::newRow("labels as narrow as can be") << 0 << -1000 << 4;
    QTest::newRow("b[i] wider") << 1 << 40 << 76;
    QTest::newRow("a[i,2] narrower") << 3 << -16 << 20;
  }
  void columnsResizedByDragging() {
    QFETCH(int, column);
    QFETCH(int, dx);
    QFETCH(int, width);
    platform_->openAnswers << QStringLiteral("long.dat");
    Form1->N4->trigger();
    QCOMPARE(Grid().ColWidth(0), 175);
    QCOMPARE(Grid().ColWidth(column), column == 0 ? 175 : 36);
    if (column == 0) {
      QHeaderView& labels = *Grid().verticalHeader();
      Drag(labels, QPoint(labels.width() - 2, 5), dx);
    } else {
      QHeaderView& top = *Grid().horizontalHeader();
      const int edge = top.sectionViewportPosition(column - 1) + top.sectionSize(column - 1) - 1;
      Drag(top, QPoint(edge, 5), dx);
    }
    QCOMPARE(Grid().ColWidth(column), width);
    if (column == 0) {
      QApplication::processEvents();
      QCOMPARE(Grid().viewport()->x(), Grid().frameWidth() + width);
    }
  }

  // A value wider than its 36-pixel column keeps its first digits, cut at
  // the column's edge: the cell looks, as far as the digits that fit
  // whole, exactly as a cell holding only those digits. An ellipsis would
  // take the place of the last of them.
  void valuesClippedNotElided() {
    platform_->openAnswers << QStringLiteral("example1.dat");
    Form1->N4->trigger();
    QCOMPARE(Grid().ColWidth(2), 36);
    Grid().clearSelection();
    Grid().setCurrentCell(-1, -1);
    const QString value = QStringLiteral("15.1234567890123");
    const int margin = Grid().style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &Grid()) + 1;
    const QFontMetrics metrics(Grid().font());
    QString fits;
    while (metrics.horizontalAdvance(value.left(fits.size() + 1)) <= 36 - 2 * margin) fits = value.left(fits.size() + 1);
    QVERIFY2(fits.size() >= 3, qPrintable(fits));

    auto cellPicture = [&](const QString& text) {
      Grid().SetCell(2, 2, text);
      QApplication::processEvents();
      return Grid().viewport()->grab(Grid().visualItemRect(Grid().item(1, 1))).toImage();
    };
    const QImage clipped = cellPicture(value);
    const QImage whole = cellPicture(fits);
    const QImage empty = cellPicture(QString());
    const QRect digits(0, 0, margin + metrics.horizontalAdvance(fits), clipped.height());
    QCOMPARE(clipped.copy(digits), whole.copy(digits));
    // Beyond them the cut digit shows; the cell is not left blank.
    QVERIFY(clipped != whole);
    QVERIFY(clipped.copy(digits) != empty.copy(digits));
  }

  // Below the last row and right of the last column the grid is one colour,
  // under the label column and the header row as well as beside the cells.
  void emptyPartOneColour() {
    platform_->openAnswers << QStringLiteral("example1.dat");
    Form1->N4->trigger();
    Grid().clearSelection();
    QApplication::processEvents();
    const QImage picture = Grid().grab().toImage();
    QWidget* cells = Grid().viewport();
    const int lastRowBottom = cells->y() + Grid().rowViewportPosition(3) + Grid().rowHeight(3);
    const int lastColumnRight = cells->x() + Grid().columnViewportPosition(2) + Grid().columnWidth(2);
    const int inside = Grid().frameWidth();
    const QRect below(inside, lastRowBottom + 1, Grid().width() - 2 * inside, Grid().height() - inside - lastRowBottom - 1);
    const QRect beside(lastColumnRight + 1, inside, Grid().width() - inside - lastColumnRight - 1,
                       Grid().height() - 2 * inside);
    QVERIFY(below.height() > 100 && beside.width() > 200);
    const QSet<QRgb> colours = Colours(picture, below) + Colours(picture, beside);
    QCOMPARE(colours.size(), 1);
    QCOMPARE(QColor(*colours.begin()), Grid().palette().color(QPalette::Base));
  }
};

QTEST_MAIN(StringGridTest)
#include "StringGridTest.moc"
