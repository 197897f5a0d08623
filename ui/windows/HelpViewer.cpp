/*
 * Reads one numbered topic from a help file and shows it in a single viewer window that is reused
 * while it is open. F1 in a window set up by AddHelpKey asks the platform to show the topic; Open
 * finds or makes the viewer, and ShowTopic fills it with what ReadHelpTopic returns. A failed read
 * takes the same path, because its title and text then hold the report.
 */
#include "windows/HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPointer>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "widgets/FormLook.h"
#include "platform/Platform.h"
#include "windows/Unit1.h"

namespace simplex::ui {
namespace {

// Becomes null by itself when the viewer is destroyed, so Open and Instance never meet a pointer
// to a deleted window.
QPointer<HelpViewer> viewer;

}  // namespace

HelpTopic ReadHelpTopic(const QString& helpFile, int topic) {
  HelpTopic result;
  QFile file(helpFile);
  // Text mode turns CR LF into LF, so splitting at line feeds leaves no carriage returns at the
  // ends of titles and lines.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    result.title = QStringLiteral("Справка");
    result.text = QStringLiteral("Не удаётся открыть файл справки \"%1\": %2.")
                      .arg(QFileInfo(helpFile).absoluteFilePath(), file.errorString());
    return result;
  }
  // "#2  Tables " gives the number 2 and, once trimmed, the title "Tables"; "#2" alone gives an
  // empty title. "# note" has no digit after the sign and counts as ordinary text.
  static const QRegularExpression heading(QStringLiteral("^#(\\d+)\\s*(.*)$"));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  QStringList body;
  bool inTopic = false;
  for (const QString& line : lines) {
    const QRegularExpressionMatch match = heading.match(line);
    if (match.hasMatch()) {
      // Any heading ends the wanted topic, even one with the same number, so the first of two
      // topics numbered alike is the one shown.
      if (inTopic) break;
      if (match.captured(1).toInt() == topic) {
        inTopic = true;
        result.title = match.captured(2).trimmed();
      }
      continue;
    }
    if (inTopic && !line.startsWith(u';')) body << line;
  }
  if (!inTopic) {
    result.title = QStringLiteral("Справка");
    result.text = QStringLiteral("В файле справки \"%1\" нет раздела %2.")
                      .arg(QFileInfo(helpFile).absoluteFilePath())
                      .arg(topic);
    return result;
  }
  while (!body.isEmpty() && body.last().trimmed().isEmpty()) body.removeLast();
  result.found = true;
  result.text = body.join(u'\n');
  return result;
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setLineWrapMode(QTextEdit::WidgetWidth);
  // Help texts line up their tables with blanks.
  browser_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // With the window as context, Esc works whether the focus is in the text or on the button.
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(browser_);
  layout->addLayout(buttons);
  resize(640, 480);
}

void AddHelpKey(QWidget& window, int topic) {
  // The window owns the shortcut, so the two go together. The topic is fixed here, while
  // HelpFile() is asked again at each press.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  help->setContext(Qt::WindowShortcut);
  QObject::connect(help, &QShortcut::activated, &window, [topic] { CurrentPlatform().ShowHelp(HelpFile(), topic); });
}

HelpViewer& HelpViewer::Open(const QString& helpFile, int topic) {
  if (!viewer) {
    viewer = new HelpViewer;
    // Closing deletes the viewer, and the next Open builds a new one, placed afresh.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    // An open viewer does not keep the program running once the main
    // window is closed.
    viewer->setAttribute(Qt::WA_QuitOnClose, false);
    // Beside the window F1 was pressed in, and wholly on the screen; once
    // open, it stays where the user puts it.
    MoveBeside(*viewer, QApplication::activeWindow());
  }
  viewer->ShowTopic(helpFile, topic);
  viewer->show();
  // For a viewer already open behind another window show() changes nothing; raising and activating
  // bring it to the front.
  viewer->raise();
  viewer->activateWindow();
  return *viewer;
}

HelpViewer* HelpViewer::Instance() { return viewer.data(); }

void HelpViewer::ShowTopic(const QString& helpFile, int topic) {
  const HelpTopic found = ReadHelpTopic(helpFile, topic);
  setWindowTitle(found.title + QStringLiteral(" - ") + QFileInfo(helpFile).fileName());
  // Set as plain text, so angle brackets in a help file are not taken for markup and runs of
  // blanks keep their width.
  browser_->setPlainText(found.text);
}

QString HelpViewer::Text() const { return browser_->toPlainText(); }

}  // namespace simplex::ui
