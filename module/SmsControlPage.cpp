/*
 * Shows the six SMS control commands as a two-column grid. Column 0 holds no field and each row is
 * labelled with its command's caption. Column 1 is bound to that command's text field, keys
 * module.smscontrol1.text through module.smscontrol6.text.
 */
#include "module/SmsControlPage.h"

#include "images/ShownTexts.h"
#include "binding/FieldGrid.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace vr8 {

namespace {
constexpr int kCommandCount = 6;
}

SmsControlPage::SmsControlPage(PageServices &services, QWidget *parent) : EditorPage(services, parent) {
  setObjectName(QStringLiteral("smsControlPage"));
  auto *model = new FieldTableModel(services_, kCommandCount, 2, this);
  model->setColumnHeaders({QString(), QCoreApplication::translate("SmsControlPage", "Polecenie")});
  QStringList commands;  // each row is headed by what its command does, blanks kept
  for (int r = 1; r <= kCommandCount; ++r) {
    const QString key = QStringLiteral("module.smscontrol%1.text").arg(r);
    // Rows count from 0 while the keys count from 1, so row 0 holds module.smscontrol1.text.
    model->setKey(r - 1, 1, key);
    commands << ShownText(RequireField(key).caption);
  }
  model->setRowLabels(commands);
  commands_ = grid(model, "SG_SMSster");
  // Gives 130 to the caption column and 260 to the command column.
  commands_->setColumnWidths({130, 260});
  commands_->fitToContents();

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->addWidget(heading(QCoreApplication::translate("SmsControlPage", " Sterowanie SMS")));
  layout->addWidget(commands_);
  layout->addStretch();
}

}  // namespace vr8
