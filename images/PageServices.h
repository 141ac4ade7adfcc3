#pragma once
#include "cid/CodeList.h"
#include "images/DeviceModel.h"
#include "images/Field.h"

#include <QString>
#include <functional>

class QWidget;

namespace vr8 {

// Both working images as they were before a user edit (for undo).
struct EditSnapshot {
  Image panel;
  Image module;
};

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
  // The last refusal shown, empty after a stored edit.
  const QString &lastRefusal() const { return lastRefusal_; }

private:
  QString lastRefusal_;
};

}  // namespace vr8
