#include <QCoreApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

// Widget tests link their own main (they need a QApplication); every other
// test gets a core application so that timers and sockets run. The data
// folder (and with it the backups that the tools make) is a scratch folder,
// for the tests and the programs they start alike.
int main(int argc, char **argv) {
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
