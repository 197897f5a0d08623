/*
 * Builds the help dialog at fixed pixel places: a heading, a picture, a memo and an OK button that
 * accepts the dialog. The memo is filled twice during construction, first with the built-in text
 * and then with the lines of Tavik.txt, so a failed read still leaves something to show.
 */
#include "Unit2.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "FormLook.h"
#include "MemoView.h"
#include "Platform.h"
#include "TextLines.h"

namespace simplex::ui {

TForm2::TForm2(QWidget* parent)
    : QDialog(parent),
      StaticText1(new QLabel(this)),
      Image1(new QLabel(this)),
      Memo1(new QPlainTextEdit(this)),
      BitBtn1(new QPushButton(this)) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("  Справка "));
  ApplyFormLook(*this);
  // No layout manages the children, so the size is fixed to match their coordinates.
  setFixedSize(486, 454);

  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  StaticText1->setGeometry(8, 4, 449, 20);
  StaticText1->setFont(FormFont(13));
  StaticText1->setText(QStringLiteral("Задача линейного программирования может быть записана в виде:"));
  QPalette navy = StaticText1->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
  StaticText1->setPalette(navy);

  Image1->setObjectName(QStringLiteral("Image1"));
  const QPixmap picture(QStringLiteral(":/pictures/HelpPicture.png"));
  Image1->setPixmap(picture);
  // The label takes the picture's own size, so the picture is neither scaled nor cut by it.
  Image1->setGeometry(8, 28, picture.width(), picture.height());

  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(8, 176, 473, 249);
  Memo1->setFont(FormFont(13));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Must come before FormCreate runs, or it would overwrite the text read from the file.
  SetMemoLines(*Memo1, BuiltInText());

  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  // The right edge, 400 + 81 = 481, lines up with the memo's 8 + 473, and the bottom, 428 + 25 =
  // 453, stays inside the height of 454.
  BitBtn1->setGeometry(400, 428, 81, 25);
  BitBtn1->setText(QStringLiteral("OK"));
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  setTabOrder(BitBtn1, Memo1);
  setTabOrder(Memo1, StaticText1);

  // RunCommand turns a std::exception into an error box, so a failed read does not stop the window
  // from being built. The memo and its font must be ready by now.
  RunCommand(nullptr, [this] { FormCreate(this); });
}

// Each entry becomes a line of its own in the memo, which wraps it further only when it is wider
// than the memo.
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
  // The lines are gathered first and the memo is set once at the end; an exception while reading
  // leaves its earlier text untouched.
  for (const std::string& line : simplex::ReadHelpTextLines("Tavik.txt")) lines << QString::fromStdString(line);
  SetMemoLines(*Memo1, lines);
}

void TForm2::showEvent(QShowEvent* event) {
  // Runs at every showing, so a window that was moved and closed comes back to the middle.
  CentreOnScreen(*this);
  QDialog::showEvent(event);
}

}  // namespace simplex::ui
