#pragma once
#include "images/ConfigFile.h"
#include "module/ModuleMap.h"
#include "panel/PanelMap.h"
#include "tests/support/CliRunner.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace vr8::test {

// A device memory of arbitrary bytes, image and baseline alike. The module
// has no identifier yet (eight zero bytes, as from the factory), so it
// answers whoever calls.
inline DeviceModel RandomMemory(unsigned seed) {
  std::mt19937 rng(seed);
  DeviceModel m;
  for (int i = 0; i < kImageSize; ++i) {
    m.PanelImage[i] = m.PanelBaseline[i] = quint8(rng());
    m.ModuleImage[i] = m.ModuleBaseline[i] = i < 8 ? 0 : quint8(rng());
  }
  return m;
}

inline DeviceModel LoadOrFail(const QString &path) {
  DeviceModel m;
  EXPECT_TRUE(LoadImages(m, path)) << path.toStdString();
  return m;
}

inline QString SaveOrFail(const DeviceModel &m, const QString &path) {
  EXPECT_TRUE(SaveImages(m, path)) << path.toStdString();
  return path;
}

// Bytes [from, to) of two images are the same.
inline ::testing::AssertionResult SameRange(const Image &a, const Image &b, int from, int to) {
  auto mismatch = std::mismatch(a.begin() + from, a.begin() + to, b.begin() + from);
  if (mismatch.first == a.begin() + to) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "first difference at 0x" << std::hex << (mismatch.first - a.begin());
}

// A module calling the tool's TCP/IP server on 127.0.0.1: its memory (in
// device()), a free port, and where the tool keeps what it reads and its log.
struct ServerRead {
  explicit ServerRead(unsigned seed) : memory(RandomMemory(seed)) { SaveOrFail(memory, device()); }
  QString device() const { return dir.path(QStringLiteral("device.r8j")); }
  QString file() const { return dir.path(QStringLiteral("remote.r8j")); }
  QString log() const { return dir.path(QStringLiteral("link.log")); }
  // vr8q2-cli reading into file(), appending the link log to log().
  void startTool(QProcess &tool, int timeoutSeconds, const QStringList &more = {}) const {
    tool.start(QStringLiteral(VR8Q2_BIN_DIR "/vr8q2-cli"),
               QStringList{"--listen", QString::number(port), "--bind", "127.0.0.1", "--timeout",
                           QString::number(timeoutSeconds), "--log", log()} +
                   more + QStringList{"read", file()});
  }

  TempDir dir;
  DeviceModel memory;
  int port = FreeLocalPort();
};

}  // namespace vr8::test
