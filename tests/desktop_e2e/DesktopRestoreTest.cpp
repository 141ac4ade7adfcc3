// The installer reads the panel (a backup is taken), changes settings and
// writes them; then puts the backup back: "Przywróć…" compares it with every
// difference ticked, "Zastosuj zaznaczone" takes them, Write sends them. The
// panel then holds again exactly what it held at the first read.
#include "app/CompareDialog.h"
#include "app/TransferGuard.h"
#include "events/StatusColours.h"
#include "events/StatusStripWidget.h"
#include "images/DeviceBackups.h"
#include "images/Field.h"
#include "panel/PanelMap.h"
#include "tests/desktop_e2e/DesktopE2eSupport.h"

#include <QPushButton>
#include <QTreeWidget>

using namespace vr8;
using namespace vr8::test;

namespace {


using DesktopRestore = DesktopE2e;

TEST_F(DesktopRestore, ABackupRestoredThroughCompareAndApplyReachesThePanelByteForByte) {
  SimProcess panel;
  ASSERT_NO_FATAL_FAILURE(startPanel(panel, 83));
  ASSERT_NO_FATAL_FAILURE(startWithSiteFile(DeviceModel{}));
  MainWindow &window = program->window();
  ASSERT_NO_FATAL_FAILURE(connectToPanelAndRead(panel));

  // The backup the read left: the panel as it was.
  const QString folder = window.transferGuard()->backupFolder();
  QString readBackup;
  for (const BackupEntry &b : ListBackups(folder))
    if (b.device == Device::Panel && b.kind == BackupKind::AfterRead) {
      readBackup = b.path;
      break;
    }
  ASSERT_FALSE(readBackup.isEmpty());

  // Settings of several pages changed and written.
  DeviceModel &model = program->model();
  int changed = 0;  // the settings whose shown value changed
  const auto change = [&](const char *key, const QString &value) {
    const Field &f = *FindField(QLatin1String(key));
    const QString before = ShowField(model, f);
    ASSERT_EQ(StoreField(model, f, value), QString()) << key;
    changed += ShowField(model, f) != before;
  };
  change("panel.input1.name", QStringLiteral("Zmieniona nazwa"));
  change("panel.options.quickarm",
         ShowField(model, *FindField(QStringLiteral("panel.options.quickarm"))) == u"1" ? "0" : "1");
  change("panel.station1.phone", QStringLiteral("0221234567"));
  change("panel.output2.time", QStringLiteral("40"));
  change("panel.monitoring.panelid", QStringLiteral("7B3C"));
  finished.clear();
  ASSERT_TRUE(program->press(kWriteHint));
  ASSERT_TRUE(RunUntil([this] { return finished.contains(kWritePanel); }, 15000)) << panel.stop().toStdString();
  ASSERT_NE(model.PanelBaseline, device.PanelImage);

  // "Przywróć…" on the backup: everything that differs is ticked.
  CompareDialog *compare = window.showCompare();
  ASSERT_TRUE(compare->restoreBackup(readBackup, Device::Panel));
  ASSERT_GE(changed, 4);
  ASSERT_EQ(compare->rows()->topLevelItemCount(), changed);
  for (int i = 0; i < compare->rows()->topLevelItemCount(); ++i)
    EXPECT_EQ(compare->rows()->topLevelItem(i)->checkState(0), Qt::Checked);
  compare->applyButton()->click();
  compare->close();

  writeAndExpectPanelHolds(panel, device.PanelImage);
}

}  // namespace
