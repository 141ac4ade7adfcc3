/*
 * Builds the remote update page from three group boxes: the server and SMS trigger, when to check,
 * and the three outcome texts. Each control is created from its field key and an object name. The
 * server edit's tooltip follows its text through AddressHint. Caption enablement is computed by
 * showEnabledState at construction and is also registered as the binder's extra refresh step.
 */
#include "module/RemoteUpdatePage.h"

#include "images/ShownTexts.h"
#include "module/ModuleAddress.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vr8 {

RemoteUpdatePage::RemoteUpdatePage(PageServices &services, QWidget *parent) : EditorPage(services, parent) {
  setObjectName(QStringLiteral("remoteUpdatePage"));
  auto *update = new QGroupBox(QCoreApplication::translate("RemoteUpdatePage", "Zdalna aktualizacja"), this);
  auto *updateForm = new QFormLayout(update);
  QLineEdit *server = lineEdit("module.update.server", "Edit_serwer");
  addRow(updateForm, "module.update.server", server);
  addRow(updateForm, "module.update.port", spinBox("module.update.port", "SE_port"));
  QLineEdit *sms = lineEdit("module.update.sms", "Edit_SMSakt");
  // Sized to about eight wide characters plus a margin, to match the 8-byte SMS text.
  sms->setMaximumWidth(sms->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWW")) + 12);
  addRow(updateForm, "module.update.sms", sms);
  updateForm->addRow(checkBox("module.update.serverfromsms", "CB_serwerSMS"));

  auto *check = new QGroupBox(QCoreApplication::translate("RemoteUpdatePage", "Sprawdzaj aktualizację"), this);
  auto *checkRow = new QHBoxLayout(check);
  checkRow->addWidget(checkBox("module.update.afterrestart", "CB_restart"));
  checkRow->addSpacing(16);
  // The caption comes from the period field itself, passed through ShownText, rather than from a
  // separate translation.
  checkRow->addWidget(new QLabel(ShownText(RequireField("module.update.period").caption), check));
  checkRow->addWidget(spinBox("module.update.period", "SE_dni", QStringLiteral("dni")));
  checkRow->addStretch();

  auto *reports = new QGroupBox(QCoreApplication::translate("RemoteUpdatePage", "Komunikaty SMS"), this);
  auto *reportForm = new QFormLayout(reports);
  const std::pair<const char *, const char *> texts[] = {{"module.update.oktext", "Edit_udana"},
                                                         {"module.update.nonetext", "Edit_brak"},
                                                         {"module.update.failedtext", "Edit_nieudana"}};
  for (const auto &[key, name] : texts) addRow(reportForm, key, lineEdit(key, name));

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->addWidget(heading(QCoreApplication::translate("RemoteUpdatePage", "Zdalna aktualizacja")));
  // The boxes are kept in groups_ so that showEnabledState can reach every label on the page.
  for (QGroupBox *box : {update, check, reports}) {
    box->setMaximumWidth(520);
    layout->addWidget(box);
    groups_.push_back(box);
  }
  layout->addStretch();
  // Says whether the text is an IPv4 address or a name.
  connect(server, &QLineEdit::textChanged, server,
          [server](const QString &text) { server->setToolTip(AddressHint(text)); });
  // textChanged fires only on later edits, so the hint for the text already present is set here.
  server->setToolTip(AddressHint(server->text()));
  binder_->setExtraRefresh([this] { showEnabledState(); });
  showEnabledState();
}

// Captions grey with their controls when the module's firmware has no
// remote update; the controls follow their fields' own rule.
void RemoteUpdatePage::showEnabledState() {
  // Only the server field is tested. Its result is applied to every label found in the three
  // groups, including the period caption added by hand.
  const bool enabled = FieldEditable(services_.model, RequireField("module.update.server"));
  for (QGroupBox *box : groups_)
    for (QLabel *label : box->findChildren<QLabel *>()) label->setEnabled(enabled);
}

}  // namespace vr8
