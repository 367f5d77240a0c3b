// A scratch file for the tests that hand a child process a descriptor to
// write to (POSIX).

#ifndef PELVARIN_SCRATCH_FILE_HPP
#define PELVARIN_SCRATCH_FILE_HPP

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <string>

namespace pelvarin_test {

// A file without a name, in the temporary directory that TEST_TMPDIR or
// TMPDIR names, so that a check of that directory would see it: its name is
// removed as soon as it is made, and the file goes when it is closed or
// when the process ends, however it ends.
class ScratchFile {
 public:
  ScratchFile() {
    std::string path = testing::TempDir() + "pelvarin-scratch-XXXXXX";
    descriptor_ = mkstemp(&path[0]);
    if (descriptor_ != -1) unlink(path.c_str());
  }
  ScratchFile(ScratchFile const&) = delete;
  ScratchFile& operator=(ScratchFile const&) = delete;
  ~ScratchFile() {
    if (descriptor_ != -1) close(descriptor_);
  }
  int descriptor() const { return descriptor_; }
  // What was written through descriptor(), by this process or a child.
  std::string contents() const {
    std::string text;
    char buffer[4096];
    off_t at = 0;
    for (ssize_t n; (n = pread(descriptor_, buffer, sizeof buffer, at)) > 0;
         at += n)
      text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }

 private:
  int descriptor_ = -1;
};

}  // namespace pelvarin_test

#endif  // PELVARIN_SCRATCH_FILE_HPP
