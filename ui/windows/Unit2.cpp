/*
 * Builds the help dialog at a fixed size from absolutely placed controls, then fills its memo in
 * two stages: the built-in text first, the help text file over it. Construction does all the
 * loading, so a later opening only centres the window and sets the focus, without reading the file
 * again.
 */
#include "windows/Unit2.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "widgets/FormLook.h"
#include "widgets/MemoView.h"
#include "platform/Platform.h"
#include "input/TextLines.h"

namespace simplex::ui {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("  Справка "));
  ApplyFormLook(*this);
  setFixedSize(486, 454);

  StaticText1 = Place<QLabel>(this, "StaticText1", {8, 4, 449, 20},
                              QStringLiteral("Задача линейного программирования может быть записана в виде:"));
  StaticText1->setFont(FormFont(13));
  // This is a copy: the new colour reaches the label only through setPalette below.
  QPalette navy = StaticText1->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
  StaticText1->setPalette(navy);

  // The picture control takes the size of its picture.
  const QPixmap picture(QStringLiteral(":/pictures/HelpPicture.png"));
  // The memo starts at y = 176, so a picture taller than 148 pixels (176 - 28) would run into it.
  Image1 = Place<QLabel>(this, "Image1", {QPoint(8, 28), picture.size()});
  Image1->setPixmap(picture);

  Memo1 = PlaceMemo(this, {8, 176, 473, 249});
  Memo1->setFont(FormFont(13));
  // Must come before FormCreate, which replaces these lines only when the file could be read.
  SetMemoLines(*Memo1, BuiltInText());

  BitBtn1 = PlaceOkButton(*this, {400, 428, 81, 25});

  setTabOrder(BitBtn1, Memo1);
  setTabOrder(Memo1, StaticText1);

  RunCommand(nullptr, [this] { FormCreate(this); });
}

QStringList TForm2::BuiltInText() {
  return {
      QStringLiteral("В первых строках записывают неравенства вида >= .  Количество "),
      QStringLiteral("таких "),
      QStringLiteral("неравенств обозначим G. Далее запишем все равенства. Их "),
      QStringLiteral("количество "),
      QStringLiteral("обозначим E. Еще ниже расположим неравенства вида <= . Их "),
      QStringLiteral("количество обозначим L. Всего в задаче M = G+E+L ограничений. "),
      QStringLiteral("Ниже "),
      QStringLiteral("запишем целевую функцию Z.  В задаче N неизвестных величин X. "),
      QStringLiteral("Числа "),
      QStringLiteral("а1,1 ... b1,b2,... c1,c2,... - известны (даны).  Нужно найти такие значения "),
      QStringLiteral("(ПОЛОЖИТЕЛЬНЫЕ) неизвестных Х, чтобы все М ограничений были "),
      QStringLiteral("выполнены и целевая функция Z имела минимальное ( или "),
      QStringLiteral("максимальное)."),
  };
}

void TForm2::FormCreate(QObject*) {
  QStringList lines;
  // The whole file is collected before the memo is touched, so an error thrown while reading
  // leaves the earlier text complete. The bytes are decoded as UTF-8.
  for (const std::string& line : simplex::ReadHelpTextLines("Tavik.txt")) lines << QString::fromStdString(line);
  SetMemoLines(*Memo1, lines);
}

void TForm2::showEvent(QShowEvent* event) {
  // Runs at each showing, so a place the user dragged the window to is not kept.
  CentreOnScreen(*this);
  // The OK button (tab order 0) has the focus on every opening, so Enter
  // closes the window rather than adding a line to the help text.
  BitBtn1->setFocus(Qt::OtherFocusReason);
  QDialog::showEvent(event);
}

}  // namespace simplex::ui
