// The window of the menu item "Анализ" -> "График": the picture of a
// two-variable problem (the feasible region, the constraints, the
// objective and the path of the method) drawn from its SVG text, saved as
// SVG or as PNG. A switch gives both axes one scale, so that angles are
// true; it starts on when the picture's ranges are within 1:10. Opened from
// the textbook view, it also draws the learner's own path.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <vector>

#include "steps/SolveSteps.h"

class QCheckBox;
class QPushButton;
class QSvgWidget;

namespace simplex {
class StepRecord;
}

namespace simplex::ui {

class TPicture : public QDialog {
  Q_OBJECT

 public:
  // The record must outlive the window. ownPath: a learner's own path to
  // draw beside the method's (none by default).
  TPicture(const StepRecord& record, QWidget* parent = nullptr);
  TPicture(const StepRecord& record, const std::vector<PathPoint>& ownPath, QWidget* parent = nullptr);

  QSvgWidget* Picture;
  QCheckBox* EqualScaleBox;
  QPushButton* SaveSvgButton;
  QPushButton* SavePngButton;
  QPushButton* CloseButton;

  const QByteArray& Svg() const { return svg_; }
  // Draws the picture again with the learner's path as it now is.
  void SetOwnPath(const std::vector<PathPoint>& ownPath);
  // The picture rendered at twice its size, as PNG bytes.
  QByteArray Png() const;
  // Ask for a file name and save; an InOutError when the file cannot be written.
  void SaveSvg();
  void SavePng();

 private:
  // Draws the picture anew with the axes' scale the switch asks for.
  void Redraw();

  const StepRecord& record_;
  std::vector<PathPoint> ownPath_;
  QByteArray svg_;
  QString stem_;  // the data file's name without its extension
};

}  // namespace simplex::ui
