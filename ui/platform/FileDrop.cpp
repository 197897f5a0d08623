/*
 * Filters the drag and drop events of a window and of its drop-accepting children. Each event is
 * tested by DroppedFile: one local file is accepted and consumed here, anything else goes on to
 * the widget, so an edit still takes dropped text.
 */
#include "platform/FileDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace simplex::ui {

std::optional<QString> DroppedFile(const QMimeData& data) {
  if (!data.hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data.urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return std::nullopt;
  const QString path = urls.first().toLocalFile();
  if (path.isEmpty()) return std::nullopt;
  return path;
}

FileDropTarget::FileDropTarget(QWidget& window, std::function<void(const QString&)> open)
    : QObject(&window), open_(std::move(open)) {
  window.setAcceptDrops(true);
  window.installEventFilter(this);
  // Controls that take drops of their own (the edits take text) would keep
  // a file's path as text; a file dropped on them opens like anywhere else.
  for (QWidget* child : window.findChildren<QWidget*>()) {
    // Covers just the children that exist and accept drops now; a control added to the window
    // later gets no filter.
    if (child->acceptDrops()) child->installEventFilter(this);
  }
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (!drag->mimeData() || !DroppedFile(*drag->mimeData())) break;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::optional<QString> file = drop->mimeData() ? DroppedFile(*drop->mimeData()) : std::nullopt;
      if (!file) break;
      drop->acceptProposedAction();
      // The path is copied because the event's data need not outlive the event. With this as the
      // context, the call is dropped if the target is destroyed first.
      QTimer::singleShot(0, this, [this, path = *file] { open_(path); });
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace simplex::ui
