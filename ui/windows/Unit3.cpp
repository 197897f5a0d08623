#include "windows/Unit3.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "widgets/FormLook.h"

namespace simplex::ui {
namespace {

// Client area of the 603 x 358 outer size, less a sizeable frame and the
// title bar.
constexpr int kClientWidth = 595;
constexpr int kClientHeight = 331;

}  // namespace

TResults::TResults(QWidget* parent)
    : QDialog(parent), Memo1(PlaceMemo(this, {0, 0, 593, 297})), BitBtn1(PlaceOkButton(*this, {520, 304, 73, 25})),
      lines_(*Memo1) {
  setObjectName(QStringLiteral("Results"));
  setWindowTitle(QStringLiteral("  Р е з у л ь т а т ы "));
  ApplyFormLook(*this);
  // A sizeable border; without a layout the memo and the button keep their
  // places and sizes when the window is resized.
  resize(kClientWidth, kClientHeight);
  setSizeGripEnabled(false);

  setTabOrder(Memo1, BitBtn1);
}

void TResults::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  // The memo (tab order 0) has the focus, and its text cursor, at the end
  // of the last lines appended, is in view.
  Memo1->setFocus(Qt::OtherFocusReason);
  QDialog::showEvent(event);
  Memo1->ensureCursorVisible();
}

}  // namespace simplex::ui
