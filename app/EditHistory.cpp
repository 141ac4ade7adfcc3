#include "app/EditHistory.h"

#include "images/Field.h"

namespace vr8 {
namespace {

// A caption as the undo and redo items name it: "Czas na wyjście", not the
// label's "Czas na wyjście:"; an ampersand shows as itself, not as a mnemonic.
QString stepName(const QString &what) { return PlainCaption(what).replace(u'&', QStringLiteral("&&")); }

}  // namespace

class ImageEditCommand : public QUndoCommand {
public:
  ImageEditCommand(EditHistory &history, const EditSnapshot &before)
      : QUndoCommand(stepName(before.what)), history_(history), mergeKey_(before.mergeKey),
        changes_(ChangesSince(before, history.model_)) {}

  int id() const override { return mergeKey_.isEmpty() ? -1 : 1; }
  bool mergeWith(const QUndoCommand *other) override {
    const auto *later = static_cast<const ImageEditCommand *>(other);
    if (later->mergeKey_ != mergeKey_) return false;
    changes_.insert(changes_.end(), later->changes_.begin(), later->changes_.end());
    // Typing that ends where it began (a refused text taken back) is no step.
    setObsolete(undoneEqualsNow());
    return true;
  }

  void undo() override {
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
      PutChange(history_.model_, *it, false);
    Q_EMIT history_.imagesRestored();
  }
  void redo() override {
    // Pushing runs redo once; the edit is in the images already then.
    if (pushed_) {
      for (const ImageChange &change : changes_) PutChange(history_.model_, change, true);
      Q_EMIT history_.imagesRestored();
    }
    pushed_ = true;
  }

private:
  bool undoneEqualsNow() const {
    DeviceModel undone = history_.model_;
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) PutChange(undone, *it, false);
    return undone.PanelImage == history_.model_.PanelImage && undone.ModuleImage == history_.model_.ModuleImage;
  }

  EditHistory &history_;
  const QString mergeKey_;
  std::vector<ImageChange> changes_;
  bool pushed_ = false;
};

EditHistory::EditHistory(DeviceModel &model, QObject *parent)
    : QObject(parent), model_(model) {}

void EditHistory::record(const EditSnapshot &before) {
  stack_.push(new ImageEditCommand(*this, before));
}

}  // namespace vr8
