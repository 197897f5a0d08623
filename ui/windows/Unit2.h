// The help window: the general form of the problem as a picture, with a
// heading above and the help text below.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace simplex::ui {

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  // Builds the window and runs FormCreate; an error there is shown in the
  // error box and the window keeps its built-in text.
  explicit TForm2(QWidget* parent = nullptr);

  QLabel* StaticText1;
  QLabel* Image1;
  QPlainTextEdit* Memo1;
  QPushButton* BitBtn1;

  // The memo's text when the help text file cannot be read.
  static QStringList BuiltInText();

  // Replaces the memo's lines by the help text file "Tavik.txt" of the
  // current directory.
  void FormCreate(QObject* sender);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace simplex::ui
