#pragma once
#include "cid/CodeList.h"
#include "images/ConfigCompare.h"
#include "images/DeviceModel.h"
#include "images/Field.h"
#include "images/ImageEdit.h"

#include <QString>
#include <functional>

class QWidget;

namespace vr8 {

// What an editor page takes from the program: the images, the Contact ID
// descriptions, the mode, and the way every user edit reaches the images.
// The desktop program fills in the hooks; tests may leave them empty.
class PageServices {
public:
  PageServices(DeviceModel &model, const CodeList &cidCodes) : model(model), cidCodes(cidCodes) {}

  DeviceModel &model;
  const CodeList &cidCodes;
  bool serviceMode = false;
  QWidget *mainWindow = nullptr;  // parent of the pages' own windows and questions

  // Says a refusal or a result to the user (the status bar).
  std::function<void(const QString &)> showMessage;
  // Runs after every stored user edit, with the images as they were before it.
  std::function<void(const EditSnapshot &before)> edited;

  // A user edit: stores the value as the control's store step does. On a
  // refusal nothing is changed and the reason is shown; returns whether it
  // was stored.
  bool store(const Field &field, const QString &value);
  bool store(const QString &key, const QString &value);
  // A change typed into a control: stored as `store` does, but a refusal is
  // returned (in Polish, without the caption) instead of said, since the
  // typing may go on to a text that is taken.
  QString storeTyped(const Field &field, const QString &value);
  // Puts the working images back as they were in `before` (a typed edit
  // whose last text was refused); reported as part of the same edit.
  void revert(const EditSnapshot &before);
  // Says a refusal or a result to the user.
  void say(const QString &message) {
    if (showMessage) showMessage(message);
  }
  // Values taken from another configuration (the compare dialog): one user
  // edit of them all, named `what`; returns the refusals (see ApplyDifferences).
  QStringList apply(const std::vector<FieldDifference> &chosen, const QString &what);
  // A byte typed into a raw view of a working image: stored as it is.
  void storeByte(Device device, int offset, quint8 value);

private:
  // Calls `edited` when the working images differ from `before`.
  void reportEdit(const EditSnapshot &before);
};

}  // namespace vr8
