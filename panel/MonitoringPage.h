#pragma once
#include "binding/EditorPage.h"

#include <array>

namespace vr8 {

class FieldGridView;

// "Monitorowanie": the two monitoring stations' numbers and formats, the
// panel identifier, test transmissions, delays, three options, and the three
// tables of event codes (inputs, arming and users, system events).
class MonitoringPage : public EditorPage {
  Q_OBJECT
public:
  explicit MonitoringPage(PageServices &services, QWidget *parent = nullptr);

  FieldGridView *codeGrid(int grid) const { return codeGrids_[size_t(grid)]; }

private:
  QWidget *buildStations();
  QWidget *buildOptions();
  FieldGridView *buildCodeGrid(int grid);
  void showRowLabels();

  std::array<FieldGridView *, 3> codeGrids_{};
};

}  // namespace vr8
