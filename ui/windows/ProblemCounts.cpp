/*
 * Asks for four counts and a precision and turns them into a blank draft. The constructor fills
 * counts_ in the order G, E, L, N, which Count and TakeCounts both rely on. A click on "OK" runs
 * TakeCounts, which checks the precision, builds the draft and accepts; a SimplexError on the way
 * puts its text into MessageLabel instead.
 */
#include "windows/ProblemCounts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "widgets/FormLook.h"
#include "input/NumberReader.h"
#include "input/ProblemLoader.h"
#include "store/Errors.h"

namespace simplex::ui {
namespace {

// Beyond the store's limits on purpose: a count that does not fit is
// refused with the store's message, which names the limits.
constexpr int kLargestCount = 9999;

}  // namespace

TProblemCounts::TProblemCounts(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ProblemCounts"));
  setWindowTitle(QStringLiteral("Новая задача"));
  ApplyFormLook(*this);

  auto* form = new QFormLayout;
  const char* names[] = {"CountG", "CountE", "CountL", "CountN"};
  const QString captions[] = {QStringLiteral("Число ограничений вида  >="), QStringLiteral("Число ограничений вида   ="),
                              QStringLiteral("Число ограничений вида  <="), QStringLiteral("Число неизвестных")};
  // Pressing "OK" at once gives two "<=" rows and two unknowns.
  const int starts[] = {0, 0, 2, 2};
  for (int k = 0; k < 4; ++k) {
    counts_[k] = new QSpinBox(this);
    counts_[k]->setObjectName(QString::fromLatin1(names[k]));
    counts_[k]->setRange(0, kLargestCount);
    counts_[k]->setValue(starts[k]);
    form->addRow(captions[k], counts_[k]);
  }
  PrecisionEdit = new QLineEdit(QStringLiteral("0.0001"), this);
  PrecisionEdit->setObjectName(QStringLiteral("PrecisionEdit"));
  form->addRow(QStringLiteral("Заданная точность"), PrecisionEdit);

  MessageLabel = new QLabel(this);
  MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
  MessageLabel->setWordWrap(true);
  MessageLabel->setStyleSheet(QStringLiteral("color: #a00000;"));
  MessageLabel->setMinimumWidth(320);

  OkButton = new QPushButton(QStringLiteral("OK"), this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  OkButton->setDefault(true);
  CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(MessageLabel);
  layout->addLayout(buttons);

  // Not connected to accept directly: TakeCounts must be able to refuse and keep the dialog open.
  connect(OkButton, &QPushButton::clicked, this, &TProblemCounts::TakeCounts);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// index is 1-based and not checked: 1 gives counts_[0], 4 gives counts_[3].
QSpinBox* TProblemCounts::Count(int index) const { return counts_[index - 1]; }

void TProblemCounts::TakeCounts() {
  const std::string precision = PrecisionEdit->text().trimmed().toStdString();
  try {
    // Checked before ParseReal, so that a malformed text is refused with a message that names the
    // precision and not a count.
    if (std::optional<std::string> fault = models::NumberFault(precision)) throw SimplexError("Точность: " + *fault);
    CheckPrecision(ParseReal(precision));
    // draft_ is assigned only once Blank has returned, so a refusal leaves it without a value. The
    // precision goes in as its trimmed text, not as the parsed number.
    draft_ = models::ProblemDraft::Blank(counts_[0]->value(), counts_[1]->value(), counts_[2]->value(),
                                         counts_[3]->value(), precision);
  } catch (const SimplexError& error) {
    MessageLabel->setText(QString::fromUtf8(error.what()));
    return;
  }
  accept();
}

}  // namespace simplex::ui
