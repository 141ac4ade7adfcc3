#pragma once
#include <QByteArray>
#include <QString>

namespace vr8 {

struct FileResult {
  bool ok = true;
  QString error;  // why it failed, for the user
  explicit operator bool() const { return ok; }
  static FileResult failure(const QString &why) { return {false, why}; }
};

// Why `path` must not be opened as a file: it exists and is a folder, a
// pipe or a device (opening a pipe would wait for a writer for ever). Empty
// for a regular file or a path that does not exist.
QString NotARegularFile(const QString &path);

// Whether two paths name one file: the same path after links are followed,
// or another name (a hard link) of the same file.
bool SameFile(const QString &a, const QString &b);

// The one way this program replaces a file: the bytes go to a temporary file
// beside it, every write and the final flush are checked, the data is synced
// to the disk, and only then does the temporary file take the file's name.
// On any failure (a full disk, a file-size limit, no permission) the old file
// stays as it was, the temporary file is removed, and the error holds the
// system's reason, e.g. "No space left on device".
FileResult SaveFileSafely(const QString &path, const QByteArray &data);

}  // namespace vr8
