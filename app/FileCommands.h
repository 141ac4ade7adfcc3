#pragma once
#include "images/ConfigFile.h"

#include <QObject>

#include <array>

class QWidget;

namespace vr8 {

class ShellLink;

// The open and save dialogs and the message box, behind one small interface
// so that tests can answer them.
class FileDialogs {
public:
  virtual ~FileDialogs() = default;
  // The chosen file, or empty when cancelled.
  virtual QString openFile(QWidget *owner, const QString &folder) = 0;
  virtual QString saveFile(QWidget *owner, const QString &folder, const QString &fileName) = 0;
  // Where the configuration report goes (.pdf or .html); empty when cancelled.
  virtual QString saveReportFile(QWidget *owner, const QString &folder, const QString &fileName) {
    return saveFile(owner, folder, fileName);
  }
  // A message box centred on the owner.
  virtual void showError(QWidget *owner, const QString &text) = 0;
  // Unsaved changes: "Zapisz", "Nie zapisuj" or "Anuluj". `question` names
  // where the edits are missing (UnsavedQuestion).
  enum class UnsavedAnswer { Save, Discard, Cancel };
  virtual UnsavedAnswer askToSave(QWidget *owner, const QString &question) = 0;
};

// QFileDialog with the filter "r8j" and the default extension; QMessageBox.
class QtFileDialogs : public FileDialogs {
public:
  QString openFile(QWidget *owner, const QString &folder) override;
  QString saveFile(QWidget *owner, const QString &folder, const QString &fileName) override;
  QString saveReportFile(QWidget *owner, const QString &folder, const QString &fileName) override;
  void showError(QWidget *owner, const QString &text) override;
  UnsavedAnswer askToSave(QWidget *owner, const QString &question) override;
};

// Load, Save and Save as of the "Plik" menu and the two leftmost buttons.
class FileCommands : public QObject {
  Q_OBJECT
public:
  FileCommands(DeviceModel &model, ConfigFile &file, ShellLink &link, FileDialogs &dialogs,
               QWidget *owner);

  // Each asks first about unsaved changes (confirmUnsaved).
  void open();
  // Loads a file without a question. As a copy (a backup), the file stays
  // as it is: the configuration gets no current file name, so Save asks for one.
  bool openPath(const QString &path, bool asCopy = false);
  // Opens a backup of one device (LoadBackup): the other device's images,
  // the current file and its name stay, so the configuration now differs
  // from its file. No question first (confirmUnsaved is the caller's).
  bool openBackup(const QString &path, Device device);
  // True when the images were written to a file.
  bool save();
  bool saveAs();

  // Whether the images differ from what was last saved or loaded.
  bool unsaved() const;
  // The question confirmUnsaved asks now; empty when it would ask none.
  QString unsavedQuestion() const;
  // Before the images are replaced or the program ends: when something is
  // unsaved, asks whether to save it. False when the user cancelled, or
  // chose to save and the save did not happen.
  bool confirmUnsaved();

Q_SIGNALS:
  // A configuration was loaded: the page on view shows it afresh.
  void loaded();
  // A file was loaded or saved: for the list of recent files.
  void fileUsed(const QString &path);

private:
  bool saveTo(const QString &path);
  QString saveDialogFolder() const;
  void rememberSaved(const QString &path);

  DeviceModel &model_;
  ConfigFile &file_;
  ShellLink &link_;
  FileDialogs &dialogs_;
  QWidget *owner_;
  QString saveFolder_;  // where the save dialog opens; empty: the data folder
  QString saveName_;    // the file it proposes
  // The four images as last saved or loaded (blank at start-up).
  std::array<Image, 4> saved_;
};

}  // namespace vr8
