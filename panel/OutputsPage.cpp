/*
 * Builds the outputs page as a column of group boxes: one for the alarm output OUT1 and one each
 * for OUT2 and OUT3. Every control comes from an EditorPage helper that ties it to a field key.
 * OUT1 has its own layout with two extra options side by side. The programmable outputs share one
 * loop over a small table, whose keys are "panel.output<n>." plus a suffix.
 */
#include "panel/OutputsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vr8 {

namespace {
// Unit text shown after each time and delay spin box.
const QString kSeconds = QStringLiteral("sek.");
}

OutputsPage::OutputsPage(PageServices &services, QWidget *parent) : EditorPage(services, parent) {
  setObjectName(QStringLiteral("outputsPage"));
  auto *page = new QVBoxLayout(this);
  page->setContentsMargins(8, 8, 8, 8);

  auto *out1 = new QGroupBox(QCoreApplication::translate("OutputsPage", "Wyjście alarmowe OUT1"), this);
  auto *out1Form = new QFormLayout(out1);
  addRow(out1Form, "panel.output1.alarmtime", spinBox("panel.output1.alarmtime", "SE_TA1", kSeconds));
  addRow(out1Form, "panel.output1.delay", spinBox("panel.output1.delay", "SE_TO1", kSeconds));
  out1Form->addRow(checkBox("panel.output1.fireasalarm", "CB6_1"));
  // "tylko z we." sits beside the confirmation option and edits the same bit.
  auto *confirmation = new QHBoxLayout;
  confirmation->addWidget(checkBox("panel.output1.confirmation", "CB6_2"));
  confirmation->addWidget(checkBox("panel.output1.inputonly", "CheckBox1"));
  confirmation->addStretch();
  out1Form->addRow(confirmation);
  out1Form->addRow(checkBox("panel.output1.inverted", "CB6_3"));
  page->addWidget(out1);

  // Each entry gives an output number and the object names of its type combo box, time and delay
  // spin boxes and inverted check box.
  const struct {
    int number;
    const char *type, *time, *delay, *inverted;
  } programmable[] = {{2, "ComboBox_O2", "SE_TA2", "SE_TO2", "CB7_3"}, {3, "ComboBox_O3", "SE_TA3", "SE_TO3", "CB7_4"}};
  for (const auto &out : programmable) {
    // For example, number 2 gives "panel.output2.", so the keys become "panel.output2.type",
    // "panel.output2.time", "panel.output2.delay" and "panel.output2.inverted".
    const QString group = QStringLiteral("panel.output%1.").arg(out.number);
    auto *box = new QGroupBox(QCoreApplication::translate("OutputsPage", "Wyjście programowalne OUT%1").arg(out.number), this);
    auto *form = new QFormLayout(box);
    addRow(form, group + "type", comboBox(group + "type", out.type));
    addRow(form, group + "time", spinBox(group + "time", out.time, kSeconds));
    addRow(form, group + "delay", spinBox(group + "delay", out.delay, kSeconds));
    form->addRow(checkBox(group + "inverted", out.inverted));
    page->addWidget(box);
  }
  // The stretch keeps the three groups packed at the top of the page.
  page->addStretch();
}

}  // namespace vr8
