// The window of the menu item "Анализ" -> "График": the picture of a
// two-variable problem (the feasible region, the constraints, the
// objective and the path of the method) drawn from its SVG text, saved as
// SVG or as PNG.
#pragma once

#include <QByteArray>
#include <QDialog>

class QPushButton;
class QSvgWidget;

namespace simplex {
class StepRecord;
}

namespace simplex::ui {

class TPicture : public QDialog {
  Q_OBJECT

 public:
  TPicture(const StepRecord& record, QWidget* parent = nullptr);

  QSvgWidget* Picture;
  QPushButton* SaveSvgButton;
  QPushButton* SavePngButton;
  QPushButton* CloseButton;

  const QByteArray& Svg() const { return svg_; }
  // The picture rendered at twice its size, as PNG bytes.
  QByteArray Png() const;
  // Ask for a file name and save; an InOutError when the file cannot be written.
  void SaveSvg();
  void SavePng();

 private:
  QByteArray svg_;
  QString stem_;  // the data file's name without its extension
};

}  // namespace simplex::ui
