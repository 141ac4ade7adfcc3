#pragma once
#include "binding/EditorPage.h"

class QLabel;

namespace vr8 {

class FieldGridView;

// "Wejścia": the five inputs in one grid (name, line type, sensitivity,
// reaction, entry time and ten option flags), with the caption "Opcje" over
// the flag columns. A flag cell is toggled by Space or a double click.
class InputsPage : public EditorPage {
  Q_OBJECT
public:
  explicit InputsPage(PageServices &services, QWidget *parent = nullptr);

  FieldGridView *inputs() const { return inputs_; }
  // Toggles the flag of a cell in the flag columns; false elsewhere.
  bool toggleFlag(const QModelIndex &cell);

protected:
  void showEvent(QShowEvent *event) override;

private:
  void placeOptionsCaption();

  FieldGridView *inputs_;
  QLabel *optionsCaption_;
};

}  // namespace vr8
