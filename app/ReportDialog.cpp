/*
 * Builds the report dialog: a wrapped explanation, a checkbox that unmasks secrets, and Save and
 * Cancel buttons. The buttons accept or reject the dialog. Afterwards the caller reads options(),
 * which turns the checkbox state into ReportOptions.
 */
#include "app/ReportDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vr8 {

ReportDialog::ReportDialog(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("reportDialog"));
  setWindowTitle(tr("Raport konfiguracji"));
  setMinimumWidth(380);
  auto *layout = new QVBoxLayout(this);
  auto *about = new QLabel(tr("Raport dla klienta: ustawienia obu urządzeń, strona po "
                              "stronie, bez pustych pozycji (PDF lub HTML)."),
                           this);
  about->setWordWrap(true);
  layout->addWidget(about);
  // The ampersand gives the checkbox a keyboard accelerator, and the object name lets it be found
  // by name.
  showSecrets_ = new QCheckBox(tr("&Pokaż hasła w raporcie"), this);
  showSecrets_->setObjectName(QStringLiteral("showSecrets"));
  showSecrets_->setToolTip(tr("Hasła, kody PIN, klucze stacji i GPRS oraz SMS inicjujący "
                              "programowanie; bez zaznaczenia raport pokazuje ••••••"));
  layout->addWidget(showSecrets_);
  auto *buttons = new QDialogButtonBox(this);
  QPushButton *save = buttons->addButton(tr("&Zapisz raport…"), QDialogButtonBox::AcceptRole);
  save->setObjectName(QStringLiteral("saveReport"));
  // Save is the default button, so Enter accepts the dialog.
  save->setDefault(true);
  buttons->addButton(tr("&Anuluj"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  // The box emits accepted or rejected according to the role each button was added with.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ReportOptions ReportDialog::options() const {
  ReportOptions options;
  // Only showSecrets is set here; every other ReportOptions field keeps its default.
  options.showSecrets = showSecrets_->isChecked();
  return options;
}

}  // namespace vr8
