// Plik > Raport…: the report dialog, then where the file goes. Passwords and
// PINs are masked unless "Pokaż hasła w raporcie" is ticked.
#include "ShellFixture.h"

#include "../support/TempDir.h"
#include "app/ReportDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

namespace vr8::test {
namespace {

class ReportDialogTest : public ShellFixture {
protected:
  void SetUp() override {
    ShellFixture::SetUp();
    ASSERT_EQ(StoreField(model, *FindField(QStringLiteral("module.gsm.pin")), QStringLiteral("2468")), "");
    open(false).show();
  }

  // Saves the report as HTML, the dialog answered with `keys` typed into it.
  QString reportTyping(const std::function<void(QWidget *)> &keys) {
    const QString path = temp.path(QStringLiteral("raport.html"));
    QFile::remove(path);
    dialogs.answers = {path};
    QObject goesWithThisCall;
    QTimer::singleShot(0, &goesWithThisCall, [&] {
      auto *dialog = qobject_cast<ReportDialog *>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->activateWindow();  // its mnemonics answer once it is the active window
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      keys(dialog);
      QTest::keyClick(dialog, Qt::Key_Return);
    });
    window->saveReport();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  TempDir temp;
};

TEST_F(ReportDialogTest, SecretsAreMaskedUnlessTheInstallerTicksShowPasswords) {
  const QString masked = reportTyping([](QWidget *) {});
  ASSERT_FALSE(masked.isEmpty());
  EXPECT_FALSE(masked.contains(QStringLiteral("2468")));

  const QString shown = reportTyping([](QWidget *dialog) {
    auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("showSecrets"));
    EXPECT_EQ(box->text(), QStringLiteral("&Pokaż hasła w raporcie"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(dialog->findChild<QCheckBox *>(QStringLiteral("showSecrets"))->isChecked());
  });
  EXPECT_TRUE(shown.contains(QStringLiteral("2468")));

  // Cancelled: nothing is written, the file dialog is not asked.
  dialogs.answers = {temp.path(QStringLiteral("never.html"))};
  QObject goesWithThisCall;
  QTimer::singleShot(0, &goesWithThisCall, [] {
    if (QWidget *dialog = QApplication::activeModalWidget()) QTest::keyClick(dialog, Qt::Key_Escape);
  });
  window->saveReport();
  EXPECT_FALSE(QFile::exists(temp.path(QStringLiteral("never.html"))));
  EXPECT_EQ(dialogs.answers.size(), 1);
}

}  // namespace
}  // namespace vr8::test
