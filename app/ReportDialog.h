#pragma once
#include "report/ReportRows.h"

#include <QDialog>

class QCheckBox;

namespace vr8 {

// "Raport…": what the report shows, before the file dialog asks where it
// goes. Passwords, PINs and keys are masked unless the installer ticks
// "Pokaż hasła w raporcie".
class ReportDialog : public QDialog {
  Q_OBJECT
public:
  explicit ReportDialog(QWidget *parent = nullptr);

  ReportOptions options() const;
  QCheckBox *showSecrets() const { return showSecrets_; }

private:
  QCheckBox *showSecrets_;
};

}  // namespace vr8
