#include "app/FileCommands.h"

#include "app/ShellLink.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace vr8 {
namespace {

const QString kFilter = QStringLiteral("r8j (*.r8j)");
const QString kExtension = QStringLiteral("r8j");

QString runDialog(QWidget *owner, QFileDialog::AcceptMode mode, const QString &folder,
                  const QString &fileName) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilter(kFilter);
  dialog.setDefaultSuffix(kExtension);
  // The program's save dialogs take the chosen name as the user's answer and
  // never ask again before replacing a file.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDirectory(folder);
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString QtFileDialogs::openFile(QWidget *owner, const QString &folder) {
  return runDialog(owner, QFileDialog::AcceptOpen, folder, {});
}

QString QtFileDialogs::saveFile(QWidget *owner, const QString &folder, const QString &fileName) {
  return runDialog(owner, QFileDialog::AcceptSave, folder, fileName);
}

void QtFileDialogs::showError(QWidget *owner, const QString &text) {
  QMessageBox::warning(owner, owner ? owner->windowTitle() : QString(), text);
}

FileCommands::FileCommands(DeviceModel &model, ConfigFile &file, ShellLink &link,
                           FileDialogs &dialogs, QWidget *owner)
    : model_(model), file_(file), link_(link), dialogs_(dialogs), owner_(owner) {}

void FileCommands::open() {
  // Opening always starts in the data folder, whichever file was used last.
  const QString path = dialogs_.openFile(owner_, file_.dataFolder);
  if (path.isEmpty()) return;
  if (const FileResult result = file_.load(model_, WithDefaultExtension(path)); !result) {
    dialogs_.showError(owner_, result.error);  // a refused file changes nothing
    return;
  }
  link_.configurationLoaded();
  Q_EMIT loaded();
}

QString FileCommands::saveDialogFolder() const {
  return saveFolder_.isEmpty() ? file_.dataFolder : saveFolder_;
}

void FileCommands::save() {
  saveFolder_ = file_.dataFolder;
  const QString current = file_.currentFileName;
  if (!current.isEmpty() && QFileInfo::exists(current)) {
    if (const FileResult result = SaveImages(model_, current); !result)
      dialogs_.showError(owner_, result.error);
    saveName_ = current;
    saveFolder_ = QFileInfo(current).absolutePath();
    return;
  }
  const QString path = dialogs_.saveFile(owner_, saveDialogFolder(), saveName_);
  if (!path.isEmpty()) saveTo(path);
}

void FileCommands::saveAs() {
  const QString path = dialogs_.saveFile(owner_, saveDialogFolder(), saveName_);
  if (!path.isEmpty()) saveTo(path);
}

void FileCommands::saveTo(const QString &path) {
  const FileResult result = file_.saveAs(model_, WithDefaultExtension(path));
  saveName_ = file_.currentFileName;
  saveFolder_ = QFileInfo(saveName_).absolutePath();
  if (!result) dialogs_.showError(owner_, result.error);
}

}  // namespace vr8
