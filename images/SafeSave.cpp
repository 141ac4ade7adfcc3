#include "images/SafeSave.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vr8 {
namespace {

// Asks the system to put the file's data on the disk; false with errno set
// when it cannot.
bool syncToDisk(QSaveFile &file) {
#ifdef Q_OS_WIN
  return ::_commit(file.handle()) == 0;
#else
  int result;
  do {
    result = ::fsync(file.handle());
  } while (result != 0 && errno == EINTR);
  return result == 0;
#endif
}

// The system's reason for a failed write, in the program's language where
// the installer is likely to meet it (Polish in the command-line tool, which
// installs no translator), otherwise as the system words it.
QString systemReason(int code) {
  switch (code) {
    case ENOSPC: return QCoreApplication::translate("SafeSave", "brak miejsca na dysku");
#ifdef EDQUOT
    case EDQUOT: return QCoreApplication::translate("SafeSave", "wyczerpany przydział miejsca na dysku");
#endif
    case EFBIG: return QCoreApplication::translate("SafeSave", "plik przekracza dozwolony rozmiar");
    case EROFS: return QCoreApplication::translate("SafeSave", "dysk jest tylko do odczytu");
    case EACCES:
    case EPERM: return QCoreApplication::translate("SafeSave", "brak uprawnień");
    case EIO: return QCoreApplication::translate("SafeSave", "błąd odczytu lub zapisu na dysku");
    default: return QString::fromLocal8Bit(std::strerror(code));
  }
}

}  // namespace

QString NotARegularFile(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists() || info.isFile()) return {};
  return QCoreApplication::translate("SafeSave", "to nie jest zwykły plik, lecz folder, potok lub urządzenie");
}

FileResult SaveFileSafely(const QString &path, const QByteArray &data) {
  if (const QString why = NotARegularFile(path); !why.isEmpty()) return FileResult::failure(why);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return FileResult::failure(file.errorString());
  // The data sits in Qt's buffer until flushed, and commit() would replace the
  // file even when that last write fails: each step is checked before it.
  // The system's own reason (errno) is kept: Qt's message for a failed
  // flush may be no more than "Unknown error".
  errno = 0;
  QString why;
  if (file.write(data) != data.size() || !file.flush() || !syncToDisk(file))
    why = errno != 0 ? systemReason(errno) : file.errorString();
  if (!why.isEmpty()) {
    file.cancelWriting();  // the temporary file goes with `file`
    return FileResult::failure(why);
  }
  if (!file.commit()) return FileResult::failure(file.errorString());
  return {};
}

// Whether two paths name one file: the same path after links are followed,
// or another name (a hard link) of the same file.
bool SameFile(const QString &a, const QString &b) {
  const QFileInfo first(a), second(b);
  if (!first.exists() || !second.exists()) return false;
  if (first.canonicalFilePath() == second.canonicalFilePath()) return true;
#ifndef Q_OS_WIN
  struct stat sa {}, sb {};
  return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
         ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
#else
  return false;
#endif
}

}  // namespace vr8
