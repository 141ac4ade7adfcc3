/*
 * Builds the question asked before edits that are not in a file could be lost. The question names
 * the file, or says there is none, and adds whichever devices also lack the edits.
 */
#include "app/UnsavedQuestion.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vr8 {

QString UnsavedQuestion(const UnsavedEdits &edits) {
  // Edits missing only from the devices ask nothing, because the file still holds them.
  if (!edits.notInFile) return {};
  QString devices;  // the devices that lack the edits too
  // Both flags together make one combined phrase, not two separate clauses.
  if (edits.notOnPanel && edits.notOnModule)
    devices = QCoreApplication::translate("UnsavedQuestion", "w centrali ani w module");
  else if (edits.notOnPanel)
    devices = QCoreApplication::translate("UnsavedQuestion", "w centrali");
  else if (edits.notOnModule)
    devices = QCoreApplication::translate("UnsavedQuestion", "w module");

  // A configuration never saved has no name to quote.
  if (edits.fileName.isEmpty()) {
    if (devices.isEmpty())
      return QCoreApplication::translate("UnsavedQuestion", "Konfiguracja nie została zapisana w pliku. Zapisać ją?");
    return QCoreApplication::translate("UnsavedQuestion", "Konfiguracja nie została zapisana w pliku, a jej zmian nie zapisano "
                          "też %1. Zapisać ją w pliku?")
        .arg(devices);
  }
  // Only the last suffix is dropped, so "a.b.cfg" is quoted as "a.b".
  const QString name = QFileInfo(edits.fileName).completeBaseName();
  if (devices.isEmpty())
    return QCoreApplication::translate("UnsavedQuestion", "Konfiguracja „%1” ma zmiany, których nie ma w pliku. Zapisać je?")
        .arg(name);
  return QCoreApplication::translate("UnsavedQuestion", "Konfiguracja „%1” ma zmiany, których nie ma w pliku ani %2. "
                        "Zapisać je w pliku?")
      .arg(name, devices);
}

}  // namespace vr8
