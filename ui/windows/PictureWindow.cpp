/*
 * Shows the plane picture of a solve in a dialog, with a choice of axis scale, and saves it as SVG
 * or PNG. Redraw draws from the record, the learner's own path and the check box, and keeps the
 * result in svg_. The view, the SVG file and the PNG all come from those bytes, so a saved file
 * shows the same drawing as the window. A change of scale or path must therefore go through
 * Redraw.
 */
#include "windows/PictureWindow.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "report/FileOutput.h"
#include "platform/Platform.h"
#include "steps/PlaneGeometry.h"
#include "steps/PlanePicture.h"
#include "steps/StepRecord.h"

namespace simplex::ui {
namespace {

void Save(const QString& path, const QByteArray& bytes) {
  // The view carries its length, so the zero bytes inside a PNG do not cut the file short.
  WriteWholeFile(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace

TPicture::TPicture(const StepRecord& record, QWidget* parent) : TPicture(record, {}, parent) {}

TPicture::TPicture(const StepRecord& record, const std::vector<PathPoint>& ownPath, QWidget* parent)
    : QDialog(parent), record_(record), ownPath_(ownPath) {
  setObjectName(QStringLiteral("Picture"));
  setWindowTitle(QStringLiteral("График"));
  // Only the folder and the last suffix go: a source data/plan.v2.dat makes the save dialogs
  // suggest plan.v2.svg and plan.v2.png.
  stem_ = QFileInfo(QString::fromStdString(record.Problem().source)).completeBaseName();

  Picture = new QSvgWidget(this);
  Picture->setObjectName(QStringLiteral("PictureView"));
  EqualScaleBox = new QCheckBox(QStringLiteral("Одинаковый масштаб осей"), this);
  EqualScaleBox->setObjectName(QStringLiteral("EqualScaleBox"));
  EqualScaleBox->setToolTip(QStringLiteral("Единица одной длины на обеих осях: углы на рисунке верные"));
  // The box starts with the scale the geometry chose for this problem. It must be set before
  // Redraw, which reads it, and as toggled is connected only further down, setting it does not
  // draw the picture an extra time.
  EqualScaleBox->setChecked(PlaneGeometryOf(record.Problem(), record.Path(), record.End()).equalScale);
  Redraw();
  // The size comes from the loaded picture, so Redraw has to come first.
  const QSize size = Picture->renderer()->defaultSize();
  // The view may shrink to three quarters: a picture of 640 by 480 goes no smaller than 480 by
  // 360.
  Picture->setMinimumSize(size.width() * 3 / 4, size.height() * 3 / 4);
  SaveSvgButton = new QPushButton(QStringLiteral("Сохранить SVG…"), this);
  SaveSvgButton->setObjectName(QStringLiteral("SaveSvgButton"));
  SavePngButton = new QPushButton(QStringLiteral("Сохранить PNG…"), this);
  SavePngButton->setObjectName(QStringLiteral("SavePngButton"));
  CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(EqualScaleBox);
  buttons->addSpacing(12);
  buttons->addWidget(SaveSvgButton);
  buttons->addWidget(SavePngButton);
  buttons->addStretch(1);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Picture, 1);
  layout->addLayout(buttons);
  resize(size.width() + 24, size.height() + 64);

  connect(EqualScaleBox, &QCheckBox::toggled, this, [this] { Redraw(); });
  connect(SaveSvgButton, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { SaveSvg(); }); });
  connect(SavePngButton, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { SavePng(); }); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TPicture::SetOwnPath(const std::vector<PathPoint>& ownPath) {
  ownPath_ = ownPath;
  Redraw();
}

void TPicture::Redraw() {
  const PictureOptions options{EqualScaleBox->isChecked() ? AxisScale::Equal : AxisScale::Free, ownPath_};
  const std::string svg = DrawPlanePicture(record_.Problem(), record_.Path(), record_.End(), options);
  // Copies the bytes, as the local string is gone when the method returns.
  svg_ = QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
  Picture->load(svg_);
}

QByteArray TPicture::Png() const {
  // Renders the vector picture anew at twice its default size, 640 by 480 becoming 1280 by 960,
  // which keeps lines and letters sharp where enlarging pixels would blur them.
  QSvgRenderer renderer(svg_);
  QImage image(renderer.defaultSize() * 2, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it must be filled before painting; the white also shows
  // wherever the picture draws nothing.
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  // Ends painting before the image is read for saving; the painter itself lives until the method
  // returns.
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

void TPicture::SaveSvg() {
  const std::optional<QString> path = CurrentPlatform().SaveFileName(
      this, QStringLiteral("Сохранить рисунок"), stem_ + QStringLiteral(".svg"), QStringLiteral("Рисунки SVG (*.svg)"));
  // No path means no file was chosen, and nothing is written.
  if (!path) return;
  SetFileInUse(*path);
  Save(*path, svg_);
}

void TPicture::SavePng() {
  const std::optional<QString> path = CurrentPlatform().SaveFileName(
      this, QStringLiteral("Сохранить рисунок"), stem_ + QStringLiteral(".png"), QStringLiteral("Рисунки PNG (*.png)"));
  if (!path) return;
  SetFileInUse(*path);
  // The image is rendered only now, so giving up the dialog costs no drawing.
  Save(*path, Png());
}

}  // namespace simplex::ui
