/*
 * Reads and writes configuration files as four raw images back to back, and picks the folder and
 * default name for them. SaveImages and LoadImages share one fixed layout, so the order of the
 * appends and the offsets of the copies must stay in step. ConfigFile keeps the current file name
 * in line with its loads and saves.
 */
#include "images/ConfigFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

namespace vr8 {
namespace {

void appendImage(QByteArray &out, const Image &image) {
  out.append(reinterpret_cast<const char *>(image.data()), kImageSize);
}

void copyImage(Image &image, const QByteArray &data, int at) {
  std::memcpy(image.data(), data.constData() + at, kImageSize);
}

}  // namespace

FileResult SaveImages(const DeviceModel &model, const QString &path) {
  QByteArray data;
  data.reserve(kConfigFileSize);
  appendImage(data, model.PanelImage);
  appendImage(data, model.PanelBaseline);
  appendImage(data, model.ModuleBaseline);
  // The module pair goes baseline first, the reverse of the panel pair, and LoadImages reads it
  // back at the same offsets.
  appendImage(data, model.ModuleImage);

  if (const FileResult saved = SaveFileSafely(path, data); !saved)
    return FileResult::failure(QCoreApplication::translate("ConfigFile", "Nie można zapisać pliku %1: %2")
                                   .arg(QDir::toNativeSeparators(path), saved.error));
  return {};
}

FileResult LoadImages(DeviceModel &model, const QString &path) {
  // Checked before opening: a pipe would block the open for ever.
  QFile file(path);
  QString why = NotARegularFile(path);
  // The file is opened only when the regular-file check found nothing wrong, and either failure
  // gives the same message.
  if (why.isEmpty() && !file.open(QIODevice::ReadOnly)) why = file.errorString();
  if (!why.isEmpty())
    return FileResult::failure(QCoreApplication::translate("ConfigFile", "Nie można otworzyć pliku %1: %2")
                                   .arg(QDir::toNativeSeparators(path), why));
  // At most one whole configuration is read, so extra bytes in a longer file are ignored.
  const QByteArray data = file.read(kConfigFileSize);
  if (data.size() < kConfigFileSize)
    return FileResult::failure(
        QCoreApplication::translate("ConfigFile", "Plik %1 nie jest plikiem konfiguracji (%2 bajtów zamiast %3).")
            .arg(QDir::toNativeSeparators(path))
            .arg(data.size())
            .arg(kConfigFileSize));
  // Copying starts only after the size check, so a refused file leaves every image unchanged and
  // each copy stays inside data.
  copyImage(model.PanelImage, data, 0);
  copyImage(model.PanelBaseline, data, kImageSize);
  copyImage(model.ModuleBaseline, data, 2 * kImageSize);
  copyImage(model.ModuleImage, data, 3 * kImageSize);
  return {};
}

QString DataFolder() {
#ifdef Q_OS_WIN
  const QString appData = qEnvironmentVariable("APPDATA");
#else
  const QString appData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
  // Without an application object, the current folder stands in for the executable's.
  const QString exeFolder = QCoreApplication::instance()
                                ? QCoreApplication::applicationDirPath()
                                : QDir::currentPath();
  if (appData.isEmpty()) return exeFolder + u'/';
  const QString folder = QDir(appData).filePath(QStringLiteral("R8J"));
  // If the folder cannot be created, files go beside the executable. Each result ends in a slash.
  if (!QDir().mkpath(folder)) return exeFolder + u'/';
  return folder + u'/';
}

QString WithDefaultExtension(const QString &path) {
  // "backup" becomes "backup.r8j", while "backup.bin" stays as typed.
  return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".r8j") : path;
}

FileResult ConfigFile::load(DeviceModel &model, const QString &path) {
  FileResult result = LoadImages(model, path);
  if (result) currentFileName = QFileInfo(path).absoluteFilePath();
  return result;
}

FileResult ConfigFile::saveAs(const DeviceModel &model, const QString &path) {
  // The name is set before saving, so it follows the path even when the save fails.
  currentFileName = QFileInfo(path).absoluteFilePath();
  return SaveImages(model, currentFileName);
}

}  // namespace vr8
