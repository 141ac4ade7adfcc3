#include <QCoreApplication>
#include <gmock/gmock.h>

// Widget tests link their own main (they need a QApplication); every other
// test gets a core application so that timers and sockets run.
int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
