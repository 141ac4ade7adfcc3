// Undo and redo of the installer's edits in the main window: every page's
// edits and the raw byte views go through one history; a read or a loaded
// file clears it.
#include "ShellFixture.h"

#include "../support/TempDir.h"
#include "app/EditHistory.h"
#include "app/NavigationNodes.h"
#include "app/NavigationTree.h"
#include "app/PageArea.h"
#include "images/ConfigFile.h"
#include "binding/FieldBinder.h"
#include "binding/RawImageView.h"
#include "link/LinkSequencer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

namespace vr8::test {
namespace {

class EditHistoryTest : public ShellFixture {
protected:
  MainWindow &start(bool serviceMode = false) {
    MainWindow &w = open(serviceMode);
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    return w;
  }

  template <class W>
  W *control(int node, const char *name) {
    window->tree()->selectNode(node);
    QCoreApplication::processEvents();
    QWidget *page = window->pages()->page(node);
    auto *w = page->objectName() == QLatin1String(name) ? qobject_cast<W *>(page)
                                                         : page->findChild<W *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  int marker(int node) const { return window->tree()->imageIndex(node); }
  QUndoStack *stack() const { return window->editHistory()->stack(); }

  TempDir temp;
};

TEST_F(EditHistoryTest, UndoAndRedoRestoreBytesAndMarksAcrossPages) {
  start();
  const Image panelBefore = model.PanelImage, moduleBefore = model.ModuleImage;

  // One click on the options page, then letters typed on the monitoring
  // page; the panel identifier also writes the module's station identifiers.
  QCheckBox *box = control<QCheckBox>(kNodeOptions, "CB6_0");
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  ASSERT_TRUE(box->isChecked());
  const Image panelAfterClick = model.PanelImage;
  QLineEdit *id = control<QLineEdit>(kNodeMonitoring, "Edit_id");
  id->setFocus();
  id->selectAll();
  QTest::keyClicks(id, QStringLiteral("12AB"));
  ASSERT_NE(model.ModuleImage, moduleBefore);
  const Image panelAfterTyping = model.PanelImage, moduleAfterTyping = model.ModuleImage;
  EXPECT_EQ(stack()->count(), 2) << "the letters typed into one setting are one step";
  EXPECT_EQ(marker(kNodeModule), NavigationTree::kImageModified);

  // Ctrl+Z in the focused text box undoes the program's edit, not the box's text alone.
  QTest::keyClick(id, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(model.PanelImage, panelAfterClick);
  EXPECT_EQ(model.ModuleImage, moduleBefore);
  EXPECT_EQ(id->text(), ShowField(model, *FindField(QStringLiteral("panel.monitoring.panelid"))));
  EXPECT_FALSE(IsPaintedChanged(id));
  EXPECT_EQ(marker(kNodeModule), NavigationTree::kImagePlain);

  window->undoItem()->trigger();
  EXPECT_EQ(model.PanelImage, panelBefore);
  EXPECT_EQ(marker(kNodePanel), NavigationTree::kImagePlain);
  EXPECT_FALSE(window->undoItem()->isEnabled());
  box = control<QCheckBox>(kNodeOptions, "CB6_0");
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(IsPaintedChanged(box));

  window->redoItem()->trigger();
  EXPECT_TRUE(box->isChecked());  // the page on view shows the images again
  EXPECT_TRUE(IsPaintedChanged(box));
  QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(model.PanelImage, panelAfterTyping);
  EXPECT_EQ(model.ModuleImage, moduleAfterTyping);
  EXPECT_EQ(marker(kNodePanel), NavigationTree::kImageModified);
  EXPECT_EQ(model.PanelBaseline, Image{});  // the baselines are never touched
  EXPECT_EQ(model.ModuleBaseline, Image{});
}

TEST_F(EditHistoryTest, ByteTypedIntoTheRawViewIsOneStep) {
  start(true);
  auto *view = control<PanelHexView>(kNodePanelHex, "StringGrid1");
  ASSERT_NE(view, nullptr);
  view->model()->setData(view->gridCell(2, 3), QStringLiteral("4"));
  view->model()->setData(view->gridCell(2, 3), QStringLiteral("4f"));  // the second digit
  ASSERT_EQ(model.PanelImage[0x012], 0x4F);
  ASSERT_EQ(stack()->count(), 1);
  EXPECT_EQ(window->undoItem()->text(), QStringLiteral("Cofnij bajt 0012"));
  window->undoItem()->trigger();
  EXPECT_EQ(model.PanelImage[0x012], 0x00);
  EXPECT_EQ(view->model()->data(view->gridCell(2, 3)).toString(), QStringLiteral("00"));
}

TEST_F(EditHistoryTest, ReadAndLoadClearTheHistory) {
  start();
  const QString path = temp.path(QStringLiteral("site.r8j"));
  ASSERT_TRUE(SaveImages(model, path));

  const auto edit = [&] {
    QCheckBox *box = control<QCheckBox>(kNodeOptions, "CB6_0");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    ASSERT_EQ(stack()->count(), 1);
  };
  edit();
  dialogs.answers = {path};
  window->files()->open();
  EXPECT_EQ(stack()->count(), 0);

  edit();
  Q_EMIT link.operationFinished(kReadEvents);  // the event log is not the configuration
  EXPECT_EQ(stack()->count(), 1);
  Q_EMIT link.operationFinished(kReadPanel);
  EXPECT_EQ(stack()->count(), 0);
  EXPECT_FALSE(window->undoItem()->isEnabled());
}

}  // namespace
}  // namespace vr8::test
