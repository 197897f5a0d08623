// The few services of the desktop platform that the windows use: the error
// box every command is wrapped in, the plain message box, the open-file
// dialog, modal and modeless showing of a window, the help viewer and the
// file manager. Everything a test must not see for real goes through here,
// so that a test can put its own answers in place.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace simplex::ui {

// The application's title: the caption of the message and error boxes.
inline constexpr const char* kApplicationTitle = "Simplex";

class Platform {
 public:
  virtual ~Platform() = default;
  // The error box: text, error icon, OK. text already ends with its period.
  virtual void ErrorBox(QWidget* parent, const QString& text) = 0;
  // The error box with a details section ("Показать подробности..."):
  // the same text, and what a user needs beside it (the file, the place in
  // it, the system's reason). Not pure: a platform without its own shows
  // the plain error box.
  virtual void DetailedErrorBox(QWidget* parent, const QString& text, const QString& details);
  // The plain message box: text and OK.
  virtual void MessageBox(QWidget* parent, const QString& text) = 0;
  // The question before typed work is thrown away: save it, discard it, or
  // go back to it. Not pure, so that a platform without its own answer
  // asks for real.
  enum class SaveAnswer { Save, Discard, Cancel };
  virtual SaveAnswer AskToSave(QWidget* parent, const QString& text);
  // The open-file dialog; nothing when the user cancels.
  virtual std::optional<QString> OpenFileName(QWidget* parent) = 0;
  // An open-file dialog with a caption and a filter ("Модели MathProg
  // (*.mod)"), for a file that is not a problem of "Открыть" (a MathProg
  // model's data file); nothing when the user cancels. Not pure, so that a
  // platform without its own answers shows the real dialog.
  virtual std::optional<QString> OpenFileNameFor(QWidget* parent, const QString& caption, const QString& filter);
  // The save-file dialog with a caption, a suggested name and a filter
  // ("Страницы HTML (*.html)"); nothing when the user cancels. Not pure, so
  // that a platform without its own answers shows the real dialog.
  virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                              const QString& filter);
  // Shows window modally and returns its result when the user closes it.
  virtual int ShowModal(QDialog& window) = 0;
  // Shows a window that stays open beside the others and brings it to the
  // front; returns at once.
  virtual void ShowWindow(QWidget& window);
  // Opens a folder in the desktop's file manager (xdg-open); false when the
  // opener cannot be started. Not pure, so that a platform without its own
  // answer opens it for real.
  virtual bool OpenFolder(const QString& folder);
  // Opens the help file at a numbered topic in the help viewer.
  virtual void ShowHelp(const QString& helpFile, int topic) = 0;
};

// The real dialogs and boxes of Qt.
class QtPlatform : public Platform {
 public:
  void ErrorBox(QWidget* parent, const QString& text) override;
  void DetailedErrorBox(QWidget* parent, const QString& text, const QString& details) override;
  void MessageBox(QWidget* parent, const QString& text) override;
  std::optional<QString> OpenFileName(QWidget* parent) override;
  int ShowModal(QDialog& window) override;
  void ShowHelp(const QString& helpFile, int topic) override;
};

// The platform in use: a process-wide QtPlatform until another is set.
Platform& CurrentPlatform();
// Installs platform (not owned); nullptr puts the QtPlatform back.
void SetPlatform(Platform* platform);

// The text of the error box for an error's own text: a period is added
// unless the text already ends with one.
QString ErrorBoxText(const QString& errorText);

// A message too long for a box that fits the screen: the text shown in the
// box, and the rest, shown in the box's details section, which scrolls.
inline constexpr int kBoxLines = 24;
struct BoxText {
  QString shown;
  QString details;  // empty when the whole text fits
};
// The leading paragraphs (parted by an empty line) that fit in kBoxLines
// lines are shown and the others go to the details; a first paragraph too
// long for the box is shown cut, and the whole text goes to the details.
BoxText SplitBoxText(const QString& text);

// The boxes and the dialog as the QtPlatform builds them, before they are
// shown.
std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& text, const QString& details = QString());
// The question of AskToSave: "Сохранить", "Не сохранять", "Отмена", the
// first the default and Esc the last.
std::unique_ptr<QMessageBox> MakeSaveQuestion(QWidget* parent, const QString& text);
inline constexpr const char* kSaveQuestion = "Сохранить изменения?";
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text);
std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent);

// The message after a page has been saved: the whole path it went to.
QString PageSavedText(const QString& path);
// "Сохранить страницу HTML…": asks for a file name (the data file's name
// `source` with ".html" offered), writes the page there with `write` (an
// InOutError when it cannot, its details naming the file) and says where
// it went.
void SavePageAs(QWidget* parent, const QString& source, const std::function<void(const QString&)>& write);

// Runs one command; an error it raises stops it there and is shown in the
// error box, and the program goes on. The box's details say what the
// command line says beside the same text: for an input/output error the
// file the command was working on (see SetFileInUse) with the line and
// column of an invalid number or the system's reason.
void RunCommand(QWidget* parent, const std::function<void()>& command);

// The file the running command reads or writes from now on, for the
// details of its error box (an absolute path is taken); RunCommand starts
// every command with none and puts back the outer command's afterwards.
void SetFileInUse(const QString& path);
// The details of the error box for an error of the command: empty when
// there is nothing to add to its text.
QString ErrorDetails(const std::exception& error, const QString& fileInUse);

}  // namespace simplex::ui
