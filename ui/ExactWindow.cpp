#include "ExactWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "exact/ExactCertificate.h"
#include "exact/ExactNumbers.h"
#include "exact/ExactReport.h"
#include "FormLook.h"

namespace simplex::ui {
namespace {

// The results window's size: the same memo and button places.
constexpr int kClientWidth = 595;
constexpr int kClientHeight = 331;

}  // namespace

TExact::TExact(const std::vector<std::string>& lines, QWidget* parent)
    : QDialog(parent), Memo1(PlaceMemo(this, {0, 0, 593, 297})), BitBtn1(PlaceOkButton(*this, {520, 304, 73, 25})) {
  setObjectName(QStringLiteral("Exact"));
  setWindowTitle(QStringLiteral("Точное решение"));
  ApplyFormLook(*this);
  resize(kClientWidth, kClientHeight);
  Memo1->setReadOnly(true);
  QStringList text;
  // The first two lines of the block are its empty line and its title,
  // which the window's caption replaces.
  for (size_t k = lines.size() > 2 ? 2 : 0; k < lines.size(); ++k) text << QString::fromStdString(lines[k]);
  Memo1->setPlainText(text.join(QLatin1Char('\n')));
  setTabOrder(Memo1, BitBtn1);
}

QString TExact::Text() const { return Memo1->toPlainText(); }

void TExact::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  QDialog::showEvent(event);
}

std::vector<std::string> ExactWindowLines(SolveOutcome floatOutcome, const std::vector<std::string>& labels) {
  try {
    return ExactReportLines(CertifyStoreSolve(floatOutcome), floatOutcome, labels);
  } catch (const ExactInputError& error) {
    return ExactRefusalLines(error.what());
  }
}

}  // namespace simplex::ui
