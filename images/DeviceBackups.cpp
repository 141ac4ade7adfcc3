/*
 * Names, lists, writes and restores per-device backup files. A backup is an ordinary configuration
 * file holding one device's baseline as both its image and its baseline. Its name carries a device
 * word, a sanitised identifier, a timestamp, an optional kind and an optional _N counter.
 * ParseBackupFileName reads these names back and ListBackups orders them newest first. WriteBackup
 * relies on both to keep only the newest whole backups of one device and identifier.
 */
#include "images/DeviceBackups.h"

#include "images/Field.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace vr8 {
namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
const QString kNoIdentifier = QStringLiteral("bez-numeru");

// The field that names each device.
const char *identifierKey(Device device) {
  return device == Device::Panel ? "panel.monitoring.panelid" : "module.module.id";
}

QString fileWord(Device device) {
  // These words are ASCII and never translated, unlike DeviceWord, so the file-name pattern
  // matches names made under any translator.
  return device == Device::Panel ? QStringLiteral("centrala") : QStringLiteral("modul");
}

// The kind's word in file names.
QString kindWord(BackupKind kind) {
  switch (kind) {
    case BackupKind::AfterRead: return QStringLiteral("po-odczycie");
    case BackupKind::BeforeWrite: return QStringLiteral("przed-zapisem");
    // Unknown has no word, so its file names carry no kind part.
    case BackupKind::Unknown: break;
  }
  return {};
}

QString safeIdentifier(const QString &identifier) {
  QString safe;
  for (const QChar c : identifier.trimmed())
    safe += (c.isLetterOrNumber() && c.unicode() < 128) ? c : u'_';
  return safe.isEmpty() ? kNoIdentifier : safe;
}

}  // namespace

QString BackupFolder(const QString &dataFolder) {
  return QDir(dataFolder).filePath(QStringLiteral("Kopie zapasowe"));
}

// Translated where a translator is installed (the desktop in English); the
// command-line tool installs none and keeps the Polish words.
QString DeviceWord(Device device) {
  return device == Device::Panel ? QCoreApplication::translate("DeviceBackups", "centrala")
                                 : QCoreApplication::translate("DeviceBackups", "moduł");
}

QString DeviceIdentifier(const DeviceModel &model, Device device) {
  const Field *field = FindField(QLatin1String(identifierKey(device)));
  // The true argument shows the baseline, so a pending edit of the identifier does not change the
  // backup's name.
  return field ? ShowField(model, *field, true).trimmed() : QString();
}

QString BackupKindWords(BackupKind kind) {
  switch (kind) {
    case BackupKind::AfterRead: return QCoreApplication::translate("DeviceBackups", "po odczycie");
    case BackupKind::BeforeWrite: return QCoreApplication::translate("DeviceBackups", "przed zapisem");
    default: return {};
  }
}

QString BackupFileName(Device device, const QString &identifier, const QDateTime &when,
                       BackupKind kind) {
  const QString word = kindWord(kind);
  return fileWord(device) + u'-' + safeIdentifier(identifier) + u'-' + when.toString(kTimeFormat) +
         (word.isEmpty() ? QString() : u'-' + word) + QStringLiteral(".r8j");
}

std::optional<BackupEntry> ParseBackupFileName(const QString &fileName) {
  static const QRegularExpression pattern(
      QStringLiteral(R"(^(centrala|modul)-(.+)-(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d))"
                     R"((-po-odczycie|-przed-zapisem)?(_\d+)?\.r8j$)"));
  const QRegularExpressionMatch m = pattern.match(fileName);
  if (!m.hasMatch()) return std::nullopt;
  BackupEntry entry;
  entry.device = m.captured(1) == u"centrala" ? Device::Panel : Device::Module;
  entry.identifier = m.captured(2);
  entry.when = QDateTime::fromString(m.captured(3), kTimeFormat);
  if (m.captured(4) == u"-po-odczycie") entry.kind = BackupKind::AfterRead;
  // Without a kind suffix the entry keeps its default kind. A _N counter is accepted but not
  // recorded.
  if (m.captured(4) == u"-przed-zapisem") entry.kind = BackupKind::BeforeWrite;
  // A timestamp of the right shape but an impossible value, such as month 13, refuses the whole
  // name.
  if (!entry.when.isValid()) return std::nullopt;
  return entry;
}

DeviceModel BackupContents(const DeviceModel &model, Device device) {
  DeviceModel copy;
  // Both halves take the baseline, so pending edits are left out. The other device stays as a
  // fresh DeviceModel has it.
  copy.image(device) = model.baseline(device);
  copy.baseline(device) = model.baseline(device);
  return copy;
}

std::vector<BackupEntry> ListBackups(const QString &folder) {
  std::vector<BackupEntry> entries;
  const QDir dir(folder);
  for (const QString &name : dir.entryList({QStringLiteral("*.r8j")}, QDir::Files)) {
    if (auto entry = ParseBackupFileName(name)) {
      entry->path = dir.filePath(name);
      entries.push_back(*entry);
    }
  }
  // Newest first; of two in the same second the later-made (longer or
  // greater suffix) first.
  std::sort(entries.begin(), entries.end(), [](const BackupEntry &a, const BackupEntry &b) {
    if (a.when != b.when) return a.when > b.when;
    // Within one second, "_2" is longer than the unsuffixed name and "_10" is longer than "_9", so
    // longer paths come first. Equal lengths put "_3" before "_2".
    if (a.path.size() != b.path.size()) return a.path.size() > b.path.size();
    return a.path > b.path;
  });
  return entries;
}

FileResult LoadBackup(DeviceModel &model, Device device, const QString &path) {
  DeviceModel file;
  // Loaded into a scratch model, so a failed load leaves model untouched and only the chosen
  // device's pair is replaced.
  if (const FileResult r = LoadImages(file, path); !r) return r;
  model.image(device) = file.image(device);
  model.baseline(device) = file.baseline(device);
  return {};
}

FileResult WriteBackup(const DeviceModel &model, Device device, const QString &folder,
                       const QDateTime &when, QString *writtenPath, int kept, BackupKind kind) {
  if (!QDir().mkpath(folder))
    return FileResult::failure(
        QCoreApplication::translate("DeviceBackups", "Nie można utworzyć folderu kopii zapasowych %1.").arg(folder));
  const QString identifier = DeviceIdentifier(model, device);
  const QString name = BackupFileName(device, identifier, when, kind);
  QString path = QDir(folder).filePath(name);
  // Two backups within one second keep both: "_2", "_3"... before the extension.
  for (int n = 2; QFileInfo::exists(path); ++n)
    path = QDir(folder).filePath(name.chopped(4) + u'_' + QString::number(n) +
                                 QStringLiteral(".r8j"));
  if (const FileResult r = SaveImages(BackupContents(model, device), path); !r) return r;
  if (writtenPath) *writtenPath = path;

  // Only whole backups count toward the kept ones: a short file (cut by a
  // full disk before saves were checked) never pushes out a good one.
  const QString safe = ParseBackupFileName(name)->identifier;
  int seen = 0;
  // The list is newest first and includes the file just written, so with kept 3 the fourth and
  // older whole backups of this device and identifier are removed. Short files are never removed
  // here.
  for (const BackupEntry &entry : ListBackups(folder))
    if (entry.device == device && entry.identifier == safe &&
        QFileInfo(entry.path).size() >= kConfigFileSize && ++seen > kept)
      QFile::remove(entry.path);
  return {};
}

}  // namespace vr8
