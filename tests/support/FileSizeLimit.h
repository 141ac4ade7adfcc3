#pragma once
// A full disk without root: the system's limit on the size of a file this
// process writes. Writes beyond it fail with EFBIG ("File too large"), as they
// would fail with ENOSPC on a full disk, and SIGXFSZ is ignored so that the
// failure is an error the program sees, not the end of the process.
#include <QProcess>

#include <csignal>
#include <sys/resource.h>

namespace vr8::test {

// Lowers the limit in this process for its lifetime (the soft limit only, so
// it can be restored).
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
  }
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
  rlimit saved_{};
  void (*savedHandler_)(int) = SIG_DFL;
};

// The same limit for a child process only: set between fork and exec.
inline void LimitChildFileSize(QProcess &process, rlim_t bytes) {
  process.setChildProcessModifier([bytes] {
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
  });
}

}  // namespace vr8::test
