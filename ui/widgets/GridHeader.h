// A header of the string grid: the header row or the header column.
//
// Both paint the empty part beyond their last section in the colour of the
// cells' background, so that the whole empty part of the grid is one
// colour. The header column (the row labels) can be widened or narrowed by
// dragging its right edge, as the columns of the header row can.
#pragma once

#include <QHeaderView>

namespace simplex::ui {

class GridHeader : public QHeaderView {
  Q_OBJECT

 public:
  // How near to the header column's right edge (in pixels) a press starts
  // a resize.
  static constexpr int kGripWidth = 4;
  static constexpr int kMinimumWidth = 4;

  GridHeader(Qt::Orientation orientation, QWidget* parent);

  // The header column's width; the grid moves its cells beside it.
  void SetWidth(int width);

  // The size the grid fixes (the header row's height, the header column's
  // width) across, its sections' length along: nothing is measured, which
  // on a grid of a few hundred rows would shape every label's text each
  // time the grid lays itself out.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool OnGrip(int x) const;

  bool dragging_ = false;
  int dragOffset_ = 0;  // from the press to the edge
};

}  // namespace simplex::ui
