// The compare dialog in the main window: rows of differing settings,
// filters, and ticked rows applied as pending edits that undo takes back.
#include "ShellFixture.h"

#include "../support/TempDir.h"
#include "app/CompareDialog.h"
#include "app/EditHistory.h"
#include "app/NavigationNodes.h"
#include "app/NavigationTree.h"
#include "images/ConfigFile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QUndoStack>

namespace vr8::test {
namespace {

class CompareDialogTest : public ShellFixture {
protected:
  void SetUp() override {
    ShellFixture::SetUp();
    DeviceModel other = model;
    ASSERT_EQ(StoreField(other, *FindField("panel.input1.name"), "Drzwi"), "");
    ASSERT_EQ(StoreField(other, *FindField("module.gprs.apn"), "internet"), "");
    otherPath = temp.path(QStringLiteral("other.r8j"));
    ASSERT_TRUE(SaveImages(other, otherPath));
    open(false).show();
  }

  // The keys of the rows on view.
  static QStringList shownKeys(const CompareDialog &d) {
    QStringList keys;
    for (int i = 0; i < d.rows()->topLevelItemCount(); ++i)
      if (!d.rows()->topLevelItem(i)->isHidden()) keys << d.rows()->topLevelItem(i)->text(5);
    return keys;
  }
  static void choose(QComboBox *box, const QString &text) {
    box->setCurrentIndex(box->findText(text));
    Q_EMIT box->activated(box->currentIndex());
  }

  TempDir temp;
  QString otherPath;
};

TEST_F(CompareDialogTest, FiltersAndAppliesTheTickedRowsAsOneUndoableEdit) {
  CompareDialog *dialog = window->showCompare();
  EXPECT_TRUE(shownKeys(*dialog).isEmpty());  // first: the devices' state, nothing pending
  ASSERT_TRUE(dialog->compareWithFile(otherPath));
  EXPECT_EQ(shownKeys(*dialog), (QStringList{"panel.input1.name", "module.gprs.apn"}));
  const QTreeWidgetItem *first = dialog->rows()->topLevelItem(0);
  EXPECT_EQ(first->text(2), FindField("panel.input1.name")->caption);
  EXPECT_EQ(first->text(4).trimmed(), QStringLiteral("Drzwi"));
  EXPECT_EQ(first->text(1), QStringLiteral("Wejścia"));

  choose(dialog->deviceFilter(), QStringLiteral("Q2+"));
  EXPECT_EQ(shownKeys(*dialog), QStringList{"module.gprs.apn"});
  EXPECT_EQ(dialog->pageFilter()->count(), 2);  // "Wszystkie" and the one page with rows
  choose(dialog->deviceFilter(), QStringLiteral("Wszystkie"));
  choose(dialog->pageFilter(), QStringLiteral("Telefon GSM"));
  EXPECT_EQ(shownKeys(*dialog), QStringList{"module.gprs.apn"});

  EXPECT_FALSE(dialog->applyButton()->isEnabled());
  dialog->tickShown(true);
  ASSERT_TRUE(dialog->applyButton()->isEnabled());
  dialog->applyButton()->click();
  const Field &apn = *FindField("module.gprs.apn");
  EXPECT_EQ(ShowField(model, apn), QStringLiteral("internet"));
  EXPECT_TRUE(FieldDiffers(model, apn));  // a pending edit, the baseline as it was
  EXPECT_NE(ShowField(model, *FindField("panel.input1.name")), QStringLiteral("Drzwi"));
  choose(dialog->pageFilter(), QStringLiteral("Wszystkie"));
  EXPECT_EQ(shownKeys(*dialog), QStringList{"panel.input1.name"});
  EXPECT_EQ(window->tree()->imageIndex(kNodeModule), NavigationTree::kImageModified);

  // Against the devices' state the applied value is now a pending edit.
  dialog->compareWithBaselines();
  EXPECT_EQ(shownKeys(*dialog), QStringList{"module.gprs.apn"});
  EXPECT_EQ(dialog->rows()->headerItem()->text(4), QStringLiteral("W urządzeniu"));

  ASSERT_EQ(window->editHistory()->stack()->count(), 1);
  window->undoItem()->trigger();
  EXPECT_FALSE(FieldDiffers(model, apn));
  dialog->close();
}

TEST_F(CompareDialogTest, AFileThatCannotBeLoadedIsRefusedWithItsReason) {
  CompareDialog *dialog = window->showCompare();
  EXPECT_FALSE(dialog->compareWithFile(temp.path(QStringLiteral("missing.r8j"))));
  EXPECT_EQ(dialogs.messages.size(), 1);
  dialog->close();
}

// However long the name of the file or backup compared with, the dialog
// fits a 1024x768 screen: the name is cut and its tooltip holds all of it.
TEST_F(CompareDialogTest, ALongNameIsCutToFitASmallScreenWithTheWholeNameInItsTooltip) {
  const QString longName = QStringLiteral("budynek-biurowy-ul-dluga-") + QString(150, u'x') +
                           QStringLiteral("-koniec.r8j");
  ASSERT_TRUE(QFile::copy(otherPath, temp.path(longName)));
  CompareDialog *dialog = window->showCompare();
  ASSERT_TRUE(dialog->compareWithFile(temp.path(longName)));
  EXPECT_LE(dialog->minimumSizeHint().width(), 1024);
  EXPECT_LE(dialog->sizeHint().width(), 1024);
  dialog->resize(1000, 700);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_LE(dialog->width(), 1024);
  auto *source = dialog->findChild<QLabel *>(QStringLiteral("compareSource"));
  ASSERT_NE(source, nullptr);
  EXPECT_LE(source->geometry().right(), dialog->width());
  EXPECT_TRUE(source->toolTip().endsWith(longName));
  // The columns of values are capped too (the last one takes what is left).
  for (int c = 0; c + 1 < dialog->rows()->columnCount(); ++c)
    EXPECT_LE(dialog->rows()->columnWidth(c), 320) << c;
}

}  // namespace
}  // namespace vr8::test
