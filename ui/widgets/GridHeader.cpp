#include "widgets/GridHeader.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace simplex::ui {
namespace {

// What stays of the cells beside a header column dragged as wide as it
// goes: enough to see that there are cells and to drag the edge back.
constexpr int kCellsKeptInView = 24;

}  // namespace

GridHeader::GridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
  // Hovering over the header column's edge shows the resize cursor.
  if (orientation == Qt::Vertical) viewport()->setMouseTracking(true);
}

void GridHeader::SetWidth(int width) {
  if (width == this->width() && width == minimumWidth() && width == maximumWidth()) return;
  setFixedWidth(width);
  // The table lays its cells out again beside the header.
  emit geometriesChanged();
}

QSize GridHeader::sizeHint() const {
  return orientation() == Qt::Vertical ? QSize(width(), length()) : QSize(length(), height());
}

// The sections end at length() - offset() in the viewport; beyond them the
// header would show its own face colour, where the cells' area is white.
void GridHeader::paintEvent(QPaintEvent* event) {
  QHeaderView::paintEvent(event);
  const int end = length() - offset();
  QRect empty = viewport()->rect();
  if (orientation() == Qt::Vertical) {
    empty.setTop(std::max(end, 0));
  } else {
    empty.setLeft(std::max(end, 0));
  }
  if (empty.isEmpty()) return;
  QPainter painter(viewport());
  painter.fillRect(empty, palette().brush(QPalette::Base));
}

bool GridHeader::OnGrip(int x) const { return orientation() == Qt::Vertical && x >= width() - kGripWidth; }

void GridHeader::mousePressEvent(QMouseEvent* event) {
  const int x = event->position().toPoint().x();
  if (event->button() == Qt::LeftButton && OnGrip(x)) {
    dragging_ = true;
    dragOffset_ = width() - x;
    event->accept();
    return;
  }
  QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseMoveEvent(QMouseEvent* event) {
  const int x = event->position().toPoint().x();
  if (dragging_) {
    const int widest = parentWidget() ? parentWidget()->width() - kCellsKeptInView : x + dragOffset_;
    SetWidth(std::clamp(x + dragOffset_, kMinimumWidth, std::max(widest, kMinimumWidth)));
    event->accept();
    return;
  }
  if (OnGrip(x)) {
    viewport()->setCursor(Qt::SplitHCursor);
    event->accept();
    return;
  }
  if (orientation() == Qt::Vertical) viewport()->unsetCursor();
  QHeaderView::mouseMoveEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_ && event->button() == Qt::LeftButton) {
    dragging_ = false;
    event->accept();
    return;
  }
  QHeaderView::mouseReleaseEvent(event);
}

}  // namespace simplex::ui
