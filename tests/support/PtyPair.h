#pragma once
#include "tests/support/WaitFor.h"

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace vr8::test {

// A pseudo-terminal: the test holds the master side and plays the far end of
// a serial line; the code under test opens slavePath() as its port.
class PtyPair {
public:
  PtyPair() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) return;
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
      closeMaster();
      return;
    }
    slave_ = QString::fromLocal8Bit(ptsname(master_));
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  }
  ~PtyPair() { closeMaster(); }
  PtyPair(const PtyPair &) = delete;
  PtyPair &operator=(const PtyPair &) = delete;

  bool ok() const { return master_ >= 0; }
  QString slavePath() const { return slave_; }
  int masterFd() const { return master_; }

  bool writeMaster(const QByteArray &bytes) {
    return ::write(master_, bytes.constData(), size_t(bytes.size())) == bytes.size();
  }

  // Collects what the far end sent until `count` bytes are in or the time runs out.
  QByteArray readMaster(int count, int timeoutMs = 3000) {
    QByteArray got;
    WaitFor([&] {
      char buffer[4096];
      pollfd pfd{master_, POLLIN, 0};
      while (got.size() < count && poll(&pfd, 1, 0) > 0 && (pfd.revents & POLLIN)) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, n);
      }
      return got.size() >= count;
    }, timeoutMs);
    return got;
  }

  // The line format the slave side was given (the termios of a pseudo-
  // terminal pair is shared, so the master sees it).
  bool lineSettings(termios &settings) const { return tcgetattr(master_, &settings) == 0; }

  void closeMaster() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }

private:
  int master_ = -1;
  QString slave_;
};

}  // namespace vr8::test
