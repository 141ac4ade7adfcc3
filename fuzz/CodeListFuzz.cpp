// The Contact ID code file loader: a file of any contents, in the Mazovia
// code page ("cid.PL") or Windows-1250 (any other language), then a lookup
// of every code the devices send.
#include "cid/CodeList.h"
#include "fuzz/FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
QString g_folder;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  vr8::fuzz::InitQt();
  g_folder = QDir::temp().filePath(QStringLiteral("vr8fuzz-cid-%1").arg(QCoreApplication::applicationPid()));
  QDir().mkpath(g_folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  vr8::fuzz::Bytes in(data, size);
  const quint8 how = in.byte();
  const QString language = how & 1 ? QStringLiteral("PL") : QStringLiteral("eng");
  {
    QFile file(QDir(g_folder).filePath(QStringLiteral("cid.") + language));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(in.rest());
  }
  const vr8::CodeList list = vr8::LoadCodeList((how & 2) != 0, g_folder, language);
  for (int qualifier : {1, 3})
    for (int code = 100; code < 1000; code += 37) (void)vr8::CidDescription(list, qualifier, code);
  for (const QString &entry : list) {
    (void)vr8::EntryQualifier(entry);
    (void)vr8::EntryCode(entry);
  }
  return 0;
}
