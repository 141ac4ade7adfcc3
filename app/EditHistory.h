#pragma once
#include "images/ImageEdit.h"

#include <QObject>
#include <QUndoStack>

namespace vr8 {

// Undo and redo of the user's edits: one step per edit (the letters typed
// into one setting are one step), holding only the bytes it changed. Undo and
// redo write those bytes back into the working images, never the baselines.
class EditHistory : public QObject {
  Q_OBJECT
public:
  EditHistory(DeviceModel &model, QObject *parent = nullptr);

  QUndoStack *stack() { return &stack_; }
  // An edit was stored: `before` holds the images before it, the model after it.
  void record(const EditSnapshot &before);
  // A read or a loaded file: what was edited before is gone.
  void clear() { stack_.clear(); }

Q_SIGNALS:
  // Undo or redo changed the working images: the page on view shows them again.
  void imagesRestored();

private:
  friend class ImageEditCommand;
  DeviceModel &model_;
  QUndoStack stack_;
};

}  // namespace vr8
