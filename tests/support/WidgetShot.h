#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

namespace vr8::test {

// Saves what the widget shows to <bin>/<folder>/<name>.png, to be looked at.
inline void SaveWidgetShot(QWidget &widget, const QString &folder, const QString &name) {
  // Layouts settle on a posted event; let them, so the picture is current.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QString path = QStringLiteral(VR8Q2_BIN_DIR "/") + folder;
  QDir().mkpath(path);
  widget.grab().save(path + u'/' + name + QStringLiteral(".png"));
}

}  // namespace vr8::test
