#include "app/PolishTranslation.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

// Widget tests run offscreen, with the settings key and the data folder in a
// scratch folder so that no test touches the user's own.
int main(int argc, char **argv) {
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vr8::InstallPolishTranslation(app);  // as the program does: the tests see what a user sees
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
