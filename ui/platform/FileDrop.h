// Opening a file by dropping it on a window: the drop target accepts a drag
// of exactly one local file anywhere on the window, its edits included, and
// hands the file's path on once the drop is over.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace simplex::ui {

// The one local file a drag carries; nothing for several files, remote
// addresses or plain text.
std::optional<QString> DroppedFile(const QMimeData& data);

class FileDropTarget : public QObject {
  Q_OBJECT

 public:
  // Makes window accept file drops; open is called with the dropped file's
  // path after the drop event has been answered, so that whatever it shows
  // (message boxes, error boxes) does not hold the dragging program up.
  FileDropTarget(QWidget& window, std::function<void(const QString&)> open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString&)> open_;
};

}  // namespace simplex::ui
