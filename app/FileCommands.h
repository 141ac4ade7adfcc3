#pragma once
#include "images/ConfigFile.h"

#include <QObject>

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
  // A message box centred on the owner.
  virtual void showError(QWidget *owner, const QString &text) = 0;
};

// QFileDialog with the filter "r8j" and the default extension; QMessageBox.
class QtFileDialogs : public FileDialogs {
public:
  QString openFile(QWidget *owner, const QString &folder) override;
  QString saveFile(QWidget *owner, const QString &folder, const QString &fileName) override;
  void showError(QWidget *owner, const QString &text) override;
};

// Load, Save and Save as of the "Plik" menu and the two leftmost buttons.
class FileCommands : public QObject {
  Q_OBJECT
public:
  FileCommands(DeviceModel &model, ConfigFile &file, ShellLink &link, FileDialogs &dialogs,
               QWidget *owner);

  void open();
  void save();
  void saveAs();

Q_SIGNALS:
  // A configuration was loaded: the page on view shows it afresh.
  void loaded();

private:
  void saveTo(const QString &path);
  QString saveDialogFolder() const;

  DeviceModel &model_;
  ConfigFile &file_;
  ShellLink &link_;
  FileDialogs &dialogs_;
  QWidget *owner_;
  QString saveFolder_;  // where the save dialog opens; empty: the data folder
  QString saveName_;    // the file it proposes
};

}  // namespace vr8
