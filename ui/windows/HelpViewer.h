// The help viewer: a window of its own that shows one numbered topic of a
// help file.
//
// A help file is UTF-8 text. A line "#<number> <title>" starts a topic; the
// lines up to the next such line are its text. Lines before the first
// topic and lines starting with ";" are comments.
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace simplex::ui {

// The topics of the help file that the windows open with F1: the main
// window the prepared examples, "Симплекс-таблицы" and "Задача" their own.
inline constexpr int kExamplesHelpTopic = 1;
inline constexpr int kTableauHelpTopic = 2;
inline constexpr int kEditorHelpTopic = 3;

// F1 in window opens the help file of the program (HelpFile()) at topic.
void AddHelpKey(QWidget& window, int topic);

struct HelpTopic {
  bool found = false;
  QString title;
  QString text;  // the topic's text, or what went wrong
};

// Reads one topic. When the file cannot be read or has no such topic,
// found is false and text says why.
HelpTopic ReadHelpTopic(const QString& helpFile, int topic);

class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  // Shows the topic (or the viewer's report that it cannot) in the one
  // viewer window of the program, creating it when needed.
  static HelpViewer& Open(const QString& helpFile, int topic);
  // The viewer window, if one has been opened.
  static HelpViewer* Instance();

  void ShowTopic(const QString& helpFile, int topic);
  QString Text() const;

  // "Закрыть"; Esc closes the viewer too.
  QPushButton* CloseButton;

 private:
  QTextBrowser* browser_;
};

}  // namespace simplex::ui
