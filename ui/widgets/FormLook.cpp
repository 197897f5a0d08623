/*
 * Gives windows and controls a common look and works out where windows go on the screen.
 * PlaceBeside and PlaceAmong are plain arithmetic on outer frames. MoveBeside and MoveAmongWindows
 * collect the live geometry for them, add the expected frame to the window's size, and take it off
 * the result again, because setGeometry works without the frame. Fixed controls are built through
 * the Place template, and form fonts through FormFont, which registers the substitutes first.
 */
#include "widgets/FormLook.h"

#include <QMainWindow>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace simplex::ui {

void InstallFontSubstitutes() {
  // The initialiser of a local static runs once, even with several threads, so FormFont can call
  // this each time without adding the list again.
  static const bool installed = [] {
    QFont::insertSubstitutions(QString::fromLatin1(kFormFontFamily),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    return true;
  }();
  (void)installed;
}

QFont FormFont(int pixelSize) {
  InstallFontSubstitutes();
  QFont font(QString::fromLatin1(kFormFontFamily));
  font.setPixelSize(pixelSize);
  return font;
}

void ApplyFormLook(QWidget& window, int fontPixelSize) {
  QPalette palette = window.palette();
  // The colour is copied from the window's own palette, so it follows the current theme; child
  // widgets inherit the palette and the font.
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.setFont(FormFont(fontPixelSize));
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  // Unlike setGeometry, move positions the outer frame, so the frame's corner is passed without
  // correction.
  window.move(frame.topLeft());
}

QRect PlaceBeside(const QSize& frame, const QRect& anchor, const QRect& available) {
  const int width = std::min(frame.width(), available.width());
  const int height = std::min(frame.height(), available.height());
  int left = anchor.left() + (anchor.width() - width) / 2;
  int top = anchor.top() + (anchor.height() - height) / 2;
  // The edge is computed as left plus width because QRect::right() is one pixel less. With a 1920
  // wide area at 0 and an anchor at 100, 800 wide, the room is 1920 - 900 = 1020, so a window 400
  // wide goes to x = 900.
  const int roomRight = available.left() + available.width() - (anchor.left() + anchor.width());
  const int roomLeft = anchor.left() - available.left();
  if (roomRight >= width) {
    left = anchor.left() + anchor.width();
    top = anchor.top();
  } else if (roomLeft >= width) {
    left = anchor.left() - width;
    top = anchor.top();
  }
  // The size was cut to the available area first, so the upper bound cannot fall below the lower
  // one, as std::clamp requires.
  left = std::clamp(left, available.left(), available.left() + available.width() - width);
  top = std::clamp(top, available.top(), available.top() + available.height() - height);
  return {left, top, width, height};
}

namespace {

// The frame the window manager will add: as around the anchor.
QMargins FrameOf(const QWidget* anchor) {
  // A window not yet shown has no frame to measure, so the anchor's is used; without an anchor the
  // margins are zero.
  return anchor ? QMargins(anchor->geometry().left() - anchor->frameGeometry().left(),
                           anchor->geometry().top() - anchor->frameGeometry().top(),
                           anchor->frameGeometry().right() - anchor->geometry().right(),
                           anchor->frameGeometry().bottom() - anchor->geometry().bottom())
                : QMargins();
}

const QScreen* ScreenOf(const QWidget* anchor) {
  return anchor && anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
}

qint64 Area(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  // Widening before the multiplication makes the product 64-bit.
  return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

}  // namespace

void MoveBeside(QWidget& window, const QWidget* anchor) {
  const QScreen* screen = ScreenOf(anchor);
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QMargins frame = FrameOf(anchor);
  const QSize outer = window.size().grownBy(frame);
  const QRect anchorFrame = anchor ? anchor->frameGeometry() : QRect(available.center(), QSize(0, 0));
  window.setGeometry(PlaceBeside(outer, anchorFrame, available).marginsRemoved(frame));
}

QRect PlaceAmong(const QSize& frame, const QList<QRect>& windows, const QRect& available) {
  return PlaceAmong(frame, windows, available, {});
}

QRect PlaceAmong(const QSize& frame, const QList<QRect>& windows, const QRect& available, const QList<int>& weights) {
  const int width = std::min(frame.width(), available.width());
  const int height = std::min(frame.height(), available.height());
  QList<QPoint> corners;
  for (const QRect& r : windows) {
    // Four candidates touch each window: right, left, below and above. Their order matters, since
    // the first of equal cost wins.
    corners << QPoint(r.left() + r.width(), r.top()) << QPoint(r.left() - width, r.top())
            << QPoint(r.left(), r.top() + r.height()) << QPoint(r.left(), r.top() - height);
  }
  // The four screen corners keep the candidate list non-empty even when there are no windows.
  corners << available.topLeft() << QPoint(available.left() + available.width() - width, available.top())
          << QPoint(available.left(), available.top() + available.height() - height)
          << QPoint(available.left() + available.width() - width, available.top() + available.height() - height);
  QRect best;
  qint64 bestCost = -1;
  for (const QPoint& corner : corners) {
    // Clamping can push a candidate back over the very window it was to stand beside. With a 1920
    // wide area and a window spanning 1200 to 1800, a 400 wide place moves from 1800 to 1520 and
    // covers 280 columns; the cost below accounts for that.
    const int left = std::clamp(corner.x(), available.left(), available.left() + available.width() - width);
    const int top = std::clamp(corner.y(), available.top(), available.top() + available.height() - height);
    const QRect place(left, top, width, height);
    qint64 cost = 0;
    for (qsizetype k = 0; k < windows.size(); ++k) {
      const QRect& r = windows[k];
      // A window shorter than the strip counts as buttons over its whole height.
      const QRect buttons(r.left(), r.top() + std::max(0, r.height() - kButtonStrip), r.width(),
                          std::min(r.height(), kButtonStrip));
      const qint64 weight = k < weights.size() ? weights[k] : 1;
      // The strip is part of the window, so one plus three makes four. Covering the bottom 100
      // rows over 100 columns costs 10000 + 3 * 8000 = 34000, or 272000 at weight 8.
      cost += weight * (Area(place, r) + 3 * Area(place, buttons));
    }
    // The initial -1 admits the first candidate; the strict comparison then keeps the earlier one
    // on a tie.
    if (bestCost < 0 || cost < bestCost) {
      best = place;
      bestCost = cost;
    }
  }
  return best;
}

void MoveAmongWindows(QWidget& window, const QWidget* anchor) {
  const QScreen* screen = ScreenOf(anchor);
  if (!screen) return;
  // Both lists must grow together, as PlaceAmong pairs them by index.
  QList<QRect> windows;
  QList<int> weights;
  auto weightOf = [](const QWidget* w) { return qobject_cast<const QMainWindow*>(w) ? kMainWindowWeight : 1; };
  if (anchor) {
    windows << anchor->frameGeometry();
    weights << weightOf(anchor);
  }
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = other->windowType();
    // The anchor is already listed, and a second entry would double its cost. The type test leaves
    // out popups and tool tips.
    if (other == &window || other == anchor || !other->isVisible() || (type != Qt::Window && type != Qt::Dialog)) {
      continue;
    }
    windows << other->frameGeometry();
    weights << weightOf(other);
  }
  const QMargins frame = FrameOf(anchor);
  const QSize outer = window.size().grownBy(frame);
  window.setGeometry(PlaceAmong(outer, windows, screen->availableGeometry(), weights).marginsRemoved(frame));
}

void MakeOwnWindow(QWidget& window) {
  // Changing the parent hides the window, so it has to be shown afterwards. Since closing deletes
  // it, it must be allocated with new.
  window.setParent(nullptr, Qt::Window);
  window.setAttribute(Qt::WA_DeleteOnClose);
  window.setAttribute(Qt::WA_QuitOnClose, false);
}

QPlainTextEdit* PlaceMemo(QWidget* parent, const QRect& place) {
  auto* memo = Place<QPlainTextEdit>(parent, "Memo1", place);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab moves the focus on to the next control, as in every other control
  // of the windows, instead of typing a tab into the text.
  memo->setTabChangesFocus(true);
  return memo;
}

QPushButton* PlaceOkButton(QDialog& window, const QRect& place) {
  auto* button = Place<QPushButton>(&window, "BitBtn1", place, QStringLiteral("OK"));
  button->setIcon(window.style()->standardIcon(QStyle::SP_DialogOkButton));
  button->setDefault(true);
  QObject::connect(button, &QPushButton::clicked, &window, &QDialog::accept);
  return button;
}

QIcon TwoImageIcon(const QString& resource) {
  QImage bitmap(resource);
  // With 32 bits per pixel, each scan line can be read as an array of QRgb.
  bitmap = bitmap.convertToFormat(QImage::Format_ARGB32);
  // Taken before the loop, which clears this pixel too.
  const QRgb transparent = bitmap.pixel(0, bitmap.height() - 1);
  for (int y = 0; y < bitmap.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
    for (int x = 0; x < bitmap.width(); ++x) {
      if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  // The height gives the side of each square image: a 32 by 16 bitmap splits at x = 16.
  const int side = bitmap.height();
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(bitmap.copy(0, 0, side, side)), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(bitmap.copy(side, 0, side, side)), QIcon::Disabled);
  return icon;
}

}  // namespace simplex::ui
