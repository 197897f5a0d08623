#include "Unit3.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "FormLook.h"

namespace simplex::ui {
namespace {

// Client area of the 603 x 358 outer size, less a sizeable frame and the
// title bar.
constexpr int kClientWidth = 595;
constexpr int kClientHeight = 331;

}  // namespace

TResults::TResults(QWidget* parent)
    : QDialog(parent), Memo1(new QPlainTextEdit(this)), BitBtn1(new QPushButton(this)), lines_(*Memo1) {
  setObjectName(QStringLiteral("Results"));
  setWindowTitle(QStringLiteral("  Р е з у л ь т а т ы "));
  ApplyFormLook(*this);
  // A sizeable border; without a layout the memo and the button keep their
  // places and sizes when the window is resized.
  resize(kClientWidth, kClientHeight);
  setSizeGripEnabled(false);

  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(0, 0, 593, 297);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(520, 304, 73, 25);
  BitBtn1->setText(QStringLiteral("OK"));
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  setTabOrder(Memo1, BitBtn1);
}

void TResults::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  QDialog::showEvent(event);
}

}  // namespace simplex::ui
