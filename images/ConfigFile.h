#pragma once
#include "images/DeviceModel.h"
#include "images/SafeSave.h"

#include <QString>

namespace vr8 {

// A .r8j file: PanelImage, PanelBaseline, ModuleBaseline, ModuleImage, 2048
// bytes each, no header. Note the order of the module pair.
constexpr int kConfigFileSize = 4 * kImageSize;

// Writes through SaveFileSafely: a failed save never leaves a truncated or
// half-written configuration behind, and says why it failed.
FileResult SaveImages(const DeviceModel &model, const QString &path);

// Reads the first 8192 bytes. A file that cannot be opened, is no regular
// file (a folder, pipe or device) or is shorter than a whole configuration is
// refused and changes no image.
FileResult LoadImages(DeviceModel &model, const QString &path);

// The data folder: the user's application-data folder followed by "R8J",
// created when missing; the executable's folder when that cannot be had.
QString DataFolder();

// Adds ".r8j" to a name typed without an extension.
QString WithDefaultExtension(const QString &path);

// The current file and the data folder of the running program.
class ConfigFile {
public:
  QString currentFileName;  // full path, empty at start
  QString dataFolder;       // set at start-up from DataFolder()

  // The current name changes only when the load succeeds.
  FileResult load(DeviceModel &model, const QString &path);
  // The current name follows the chosen path (as the save dialog sets it).
  FileResult saveAs(const DeviceModel &model, const QString &path);
};

}  // namespace vr8
