/*
 * Implements the Qt dialogs behind FileDialogs and the file commands built on them. Each command
 * that replaces the images first calls confirmUnsaved, which compares the current images with
 * saved_, a copy that rememberSaved takes after each successful load or save. Save writes straight
 * to the current file while that file exists; otherwise it falls back to the save dialog. Loading
 * and writing go through ConfigFile. A failure is shown through the dialogs interface and leaves
 * saved_ unchanged.
 */
#include "app/FileCommands.h"

#include "app/ShellLink.h"
#include "app/UnsavedQuestion.h"
#include "images/WriteSafety.h"
#include "images/DeviceBackups.h"
#include "panel/PanelMap.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace vr8 {
namespace {

// The four images as the unsaved-changes question compares them. The TCP/IP
// server port that the program keeps in the panel image (block 3, never
// sent to the panel) is a setting of the program, changed by the port
// dialog: it alone is no unsaved configuration.
std::array<Image, 4> comparedImages(const DeviceModel &model) {
  // The order only has to match between saved_ and the current copy, since both come from this
  // function.
  std::array<Image, 4> images{model.PanelImage, model.PanelBaseline, model.ModuleBaseline,
                              model.ModuleImage};
  // Both bytes of the port are zeroed in the copy only, so a change of the server port alone
  // compares equal; the model keeps its value.
  images[0][kServerPort] = images[0][kServerPort + 1] = 0;
  return images;
}

const QString kFilter = QCoreApplication::translate("FileCommands", "r8j (*.r8j)");
const QString kExtension = QStringLiteral("r8j");

QString runDialog(QWidget *owner, QFileDialog::AcceptMode mode, const QString &folder,
                  const QString &fileName, const QString &filter = kFilter,
                  const QString &extension = kExtension) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(extension);
  // The program's save dialogs of configurations take the chosen name as the
  // user's answer and never ask again before replacing a file.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, filter == kFilter);
  dialog.setDirectory(folder);
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  // A cancelled dialog, or an accepted one with no selection, yields empty, which callers treat as
  // cancelled.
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

QString QtFileDialogs::saveReportFile(QWidget *owner, const QString &folder,
                                     const QString &fileName) {
  return runDialog(owner, QFileDialog::AcceptSave, folder, fileName,
                   QCoreApplication::translate("FileCommands", "PDF (*.pdf);;HTML (*.html *.htm)"), QStringLiteral("pdf"));
}

void QtFileDialogs::showError(QWidget *owner, const QString &text) {
  // Without an owner the box has an empty title.
  QMessageBox::warning(owner, owner ? owner->windowTitle() : QString(), text);
}

FileDialogs::UnsavedAnswer QtFileDialogs::askToSave(QWidget *owner, const QString &question) {
  QMessageBox box(QMessageBox::Question, owner ? owner->windowTitle() : QString(), question,
                  QMessageBox::NoButton, owner);
  QPushButton *save = box.addButton(QCoreApplication::translate("FileCommands", "&Zapisz"), QMessageBox::AcceptRole);
  QPushButton *discard = box.addButton(QCoreApplication::translate("FileCommands", "&Nie zapisuj"), QMessageBox::DestructiveRole);
  QPushButton *cancel = box.addButton(QCoreApplication::translate("FileCommands", "&Anuluj"), QMessageBox::RejectRole);
  save->setObjectName(QStringLiteral("saveButton"));
  discard->setObjectName(QStringLiteral("discardButton"));
  cancel->setObjectName(QStringLiteral("cancelButton"));
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  // Escape clicks the cancel button, and any button other than save or discard counts as cancel.
  if (box.clickedButton() == save) return UnsavedAnswer::Save;
  if (box.clickedButton() == discard) return UnsavedAnswer::Discard;
  return UnsavedAnswer::Cancel;
}

FileCommands::FileCommands(DeviceModel &model, ConfigFile &file, ShellLink &link,
                           FileDialogs &dialogs, QWidget *owner)
    : model_(model), file_(file), link_(link), dialogs_(dialogs), owner_(owner) {
  // The start-up images count as saved; the empty path means no fileUsed signal goes out.
  rememberSaved({});
}

void FileCommands::rememberSaved(const QString &path) {
  saved_ = comparedImages(model_);
  if (!path.isEmpty()) Q_EMIT fileUsed(path);  // empty: not a file of the user's
}

bool FileCommands::unsaved() const {
  return saved_ != comparedImages(model_);
}

QString FileCommands::unsavedQuestion() const {
  return UnsavedQuestion({unsaved(), HasUnwrittenEdits(model_, Device::Panel),
                          HasUnwrittenEdits(model_, Device::Module), file_.currentFileName});
}

bool FileCommands::confirmUnsaved() {
  const QString question = unsavedQuestion();
  // An empty question means nothing is unsaved, so the caller may go ahead.
  if (question.isEmpty()) return true;
  switch (dialogs_.askToSave(owner_, question)) {
  // Save counts as yes only if the images were written; a cancelled or failed save returns false
  // and stops the caller.
  case FileDialogs::UnsavedAnswer::Save: return save();
  case FileDialogs::UnsavedAnswer::Discard: return true;
  case FileDialogs::UnsavedAnswer::Cancel: return false;
  }
  return false;
}

void FileCommands::open() {
  if (!confirmUnsaved()) return;
  // Opening always starts in the data folder, whichever file was used last.
  const QString path = dialogs_.openFile(owner_, file_.dataFolder);
  if (!path.isEmpty()) openPath(path);
}

bool FileCommands::openPath(const QString &path, bool asCopy) {
  const QString full = WithDefaultExtension(path);
  if (const FileResult result = file_.load(model_, full); !result) {
    dialogs_.showError(owner_, result.error);  // a refused file changes nothing
    return false;
  }
  if (asCopy) {
    // Clearing the name before rememberSaved means no fileUsed signal goes out, and the next Save
    // opens the dialog.
    file_.currentFileName.clear();
    saveName_.clear();
  }
  link_.configurationLoaded();
  // The page on view shows the file first: a page that normalises what it
  // loads changes nothing the installer did, so the file as shown counts as saved.
  Q_EMIT loaded();
  rememberSaved(file_.currentFileName);
  return true;
}

bool FileCommands::openBackup(const QString &path, Device device) {
  if (const FileResult result = LoadBackup(model_, device, path); !result) {
    dialogs_.showError(owner_, result.error);
    return false;
  }
  // Only a module backup tells the link that a configuration arrived. saved_ is not refreshed, so
  // the loaded device makes the configuration count as unsaved.
  if (device == Device::Module) link_.configurationLoaded();
  Q_EMIT loaded();
  return true;
}

QString FileCommands::saveDialogFolder() const {
  return saveFolder_.isEmpty() ? file_.dataFolder : saveFolder_;
}

bool FileCommands::save() {
  // Set to the data folder first, so when the current file cannot be used the dialog opens there.
  saveFolder_ = file_.dataFolder;
  const QString current = file_.currentFileName;
  // A current name whose file has since disappeared falls through to the dialog.
  if (!current.isEmpty() && QFileInfo::exists(current)) {
    const FileResult result = SaveImages(model_, current);
    // The name and folder are remembered even when the write fails, so the next Save as proposes
    // the same place.
    saveName_ = current;
    saveFolder_ = QFileInfo(current).absolutePath();
    if (!result) {
      dialogs_.showError(owner_, result.error);
      return false;
    }
    rememberSaved(current);
    return true;
  }
  const QString path = dialogs_.saveFile(owner_, saveDialogFolder(), saveName_);
  return !path.isEmpty() && saveTo(path);
}

bool FileCommands::saveAs() {
  const QString path = dialogs_.saveFile(owner_, saveDialogFolder(), saveName_);
  return !path.isEmpty() && saveTo(path);
}

bool FileCommands::saveTo(const QString &path) {
  const FileResult result = file_.saveAs(model_, WithDefaultExtension(path));
  // Taken from ConfigFile after the attempt, whether it succeeded or not.
  saveName_ = file_.currentFileName;
  saveFolder_ = QFileInfo(saveName_).absolutePath();
  if (!result) {
    dialogs_.showError(owner_, result.error);
    return false;
  }
  rememberSaved(file_.currentFileName);
  return true;
}

}  // namespace vr8
