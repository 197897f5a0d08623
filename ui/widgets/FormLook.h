// The look shared by the three windows: the form font, the button-face
// background, centring on the screen and the two-image button pictures.
#pragma once

#include <QFont>
#include <QIcon>
#include <QList>
#include <QRect>
#include <QString>
#include <utility>

class QDialog;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace simplex::ui {

// The family the layout asks for. It is not found on Linux; the substitutes
// below stand in for it, with metrics close enough that every caption fits
// its fixed place.
inline constexpr const char* kFormFontFamily = "MS Sans Serif";
// Registers the substitutes for kFormFontFamily (once per process).
void InstallFontSubstitutes();

// The form font at a pixel height (11 pixels is 8 points at 96 dpi, 13 is 10).
QFont FormFont(int pixelSize);

// Fills the window with the system's button-face colour and sets its font.
void ApplyFormLook(QWidget& window, int fontPixelSize = 11);

// Moves a top-level window to the middle of its screen.
void CentreOnScreen(QWidget& window);

// Where a window of the given outer size goes beside another window
// (anchor, its outer frame) within the screen's available area: to its
// right if there is room, else to its left, else over it, centred; tops
// aligned; always inside the available area, shrunk to it if larger.
QRect PlaceBeside(const QSize& frame, const QRect& anchor, const QRect& available);

// Puts a top-level window that has not been shown yet beside anchor (see
// PlaceBeside), or in the middle of the screen without an anchor. Its
// frame is taken to be as thick as the anchor's.
void MoveBeside(QWidget& window, const QWidget* anchor);

// Where a window of the given outer size goes among the windows on the
// screen (their outer frames, the one it is opened from first): beside one
// of them (right, left, below, above, in the order of the list) or in a
// corner of the available area, wherever it covers least of the others,
// their bottom strips of kButtonStrip pixels (where the windows keep their
// buttons) counting four times; the first such place on a tie. Always
// inside the available area, shrunk to it if larger.
inline constexpr int kButtonStrip = 80;
QRect PlaceAmong(const QSize& frame, const QList<QRect>& windows, const QRect& available);
// The same with a weight for each window's cover (1 when the list is
// shorter): the main window, whose buttons solve and check, weighs more.
QRect PlaceAmong(const QSize& frame, const QList<QRect>& windows, const QRect& available, const QList<int>& weights);

// How much more the main window's cover counts when a window is placed.
inline constexpr int kMainWindowWeight = 8;

// Puts a top-level window that has not been shown yet among the visible
// windows of the program (see PlaceAmong), anchor's first. Its frame is
// taken to be as thick as the anchor's.
void MoveAmongWindows(QWidget& window, const QWidget* anchor);

// Makes a window one of its own: no parent (so not kept above another
// window, nor minimised with it, and in the task bar), an ordinary window's
// frame, deleted when closed, and not keeping the program running once the
// main window is closed.
void MakeOwnWindow(QWidget& window);

// A control of a fixed layout: created with its arguments and the parent,
// named, and put at its place in pixels.
template <typename Control, typename... Arguments>
Control* Place(QWidget* parent, const char* name, const QRect& place, Arguments&&... arguments) {
  auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(place);
  return control;
}

// A memo: editable lines with a vertical scroll bar, long lines wrapped at
// its width; Tab leaves it for the next control.
QPlainTextEdit* PlaceMemo(QWidget* parent, const QRect& place);

// The button of the standard OK kind, "BitBtn1": caption "OK" with the
// platform's OK picture, the window's default button, closing it with the
// result OK.
QPushButton* PlaceOkButton(QDialog& window, const QRect& place);

// A button picture: a bitmap of two images side by side, the first drawn
// when the button is enabled and the second when it is disabled. The colour
// of the bitmap's bottom-left pixel is transparent.
QIcon TwoImageIcon(const QString& resource);

}  // namespace simplex::ui
