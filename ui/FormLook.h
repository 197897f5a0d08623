// The look shared by the three windows: the form font, the button-face
// background, centring on the screen and the two-image button pictures.
#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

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

// A button picture: a bitmap of two images side by side, the first drawn
// when the button is enabled and the second when it is disabled. The colour
// of the bitmap's bottom-left pixel is transparent.
QIcon TwoImageIcon(const QString& resource);

}  // namespace simplex::ui
