#pragma once
#include <QString>

namespace vr8 {

// Where the edits on hand are missing, for the question asked before they
// are closed, opened or read over.
struct UnsavedEdits {
  bool notInFile = false;    // the images differ from what was last saved or loaded
  bool notOnPanel = false;   // edits a Write would send to the panel
  bool notOnModule = false;  // likewise to the module
  QString fileName;          // the current file; empty when never saved
};

// The question, naming every place that lacks the edits: the file (by its
// name), the panel, the module. Empty when nothing would be lost, that is
// when the file holds everything.
QString UnsavedQuestion(const UnsavedEdits &edits);

}  // namespace vr8
