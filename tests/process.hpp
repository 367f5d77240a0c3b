// Runs a program of the build as a process (POSIX: fork, exec, poll,
// rlimit), with standard input from /dev/null and standard output and
// standard error captured apart.  In a cross build the emulator that the
// build names in PELVARIN_LAUNCHER starts it.

#ifndef PELVARIN_PROCESS_HPP
#define PELVARIN_PROCESS_HPP

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace pelvarin_process {

struct Limits {
  rlim_t address_space = RLIM_INFINITY;
  bool stdout_to_dev_full = false;
  // Standard output on a new pseudo-terminal instead of a pipe.
  bool stdout_to_terminal = false;
  int stdout_file = -1;              // a descriptor for standard output
  rlim_t file_size = RLIM_INFINITY;  // the most a file written may hold
  // The reader of standard output leaves once it has this many bytes.
  std::size_t read_at_most = static_cast<std::size_t>(-1);
  // NAME=VALUE entries that replace or add to the environment.
  std::vector<std::string> environment;
};

struct Outcome {
  std::string out;
  std::string err;
  bool exited = false;  // false: ended by a signal
  int status = -1;
  int signal = 0;
};

inline std::string describe(Outcome const& outcome) {
  std::string text = outcome.exited
                         ? "exit status " + std::to_string(outcome.status)
                         : "signal " + std::to_string(outcome.signal);
  text += "\nstderr: " + testing::PrintToString(outcome.err);
  text += "\nstdout (first 300 bytes): " +
          testing::PrintToString(outcome.out.substr(0, 300));
  return text;
}

// The process's environment with `changes` (NAME=VALUE) put in.
inline std::vector<std::string> environment_with(
    std::vector<std::string> const& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string const text = *entry;
    bool replaced = false;
    for (std::string const& change : changes)
      if (text.compare(0, change.find('=') + 1, change, 0,
                       change.find('=') + 1) == 0)
        replaced = true;
    if (!replaced) entries.push_back(text);
  }
  entries.insert(entries.end(), changes.begin(), changes.end());
  return entries;
}

// `err` without the line that qemu-user adds when the program it runs dies
// of a signal ("qemu: uncaught target signal 6 (Aborted) - core dumped").
inline std::string without_emulator_notes(std::string const& err) {
  std::string kept;
  std::size_t start = 0;
  while (start < err.size()) {
    std::size_t end = err.find('\n', start);
    end = end == std::string::npos ? err.size() : end + 1;
    std::string const line = err.substr(start, end - start);
    if (line.rfind("qemu: uncaught target signal", 0) != 0) kept += line;
    start = end;
  }
  return kept;
}

// Runs `program` with `args`.
inline Outcome run(char const* program, std::vector<std::string> const& args,
                   Limits const& limits = {}) {
#ifdef PELVARIN_LAUNCHER
  // An emulator with its options, then the program.
  std::vector<std::string> words{PELVARIN_LAUNCHER, program};
#else
  std::vector<std::string> words{program};
#endif
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  std::vector<std::string> environment = environment_with(limits.environment);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(&entry[0]);
  envp.push_back(nullptr);

  int out_pipe[2];
  int err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe2: " << std::strerror(errno);
    return {};
  }
  // A terminal: the parent reads its controlling side where it would read
  // the pipe; the child's output goes to the other side.
  std::string terminal_name;
  if (limits.stdout_to_terminal) {
    int const controller = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller < 0 || grantpt(controller) != 0 ||
        unlockpt(controller) != 0 || ptsname(controller) == nullptr) {
      ADD_FAILURE() << "pseudo-terminal: " << std::strerror(errno);
      return {};
    }
    terminal_name = ptsname(controller);
    close(out_pipe[0]);
    out_pipe[0] = controller;
  }
  pid_t const pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    return {};
  }
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.  A program that
    // crashes leaves no core file behind.
    rlimit const no_core{0, 0};
    if (setrlimit(RLIMIT_CORE, &no_core) != 0) _exit(125);
    if (limits.address_space != RLIM_INFINITY) {
      rlimit const limit{limits.address_space, limits.address_space};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(125);
    }
    // A write past the file size limit then fails (EFBIG) instead of
    // ending the process.
    if (limits.file_size != RLIM_INFINITY) {
      rlimit const limit{limits.file_size, limits.file_size};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
      if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR) _exit(125);
    }
    // As a shell starts a command, whatever this process inherited.
    if (signal(SIGPIPE, SIG_DFL) == SIG_ERR) _exit(125);
    int const in = open("/dev/null", O_RDONLY);
    if (in < 0 || dup2(in, 0) < 0) _exit(125);
    int const out = limits.stdout_to_dev_full ? open("/dev/full", O_WRONLY)
                    : limits.stdout_to_terminal
                        ? open(terminal_name.c_str(), O_RDWR | O_NOCTTY)
                    : limits.stdout_file >= 0 ? limits.stdout_file
                                              : out_pipe[1];
    if (out < 0 || dup2(out, 1) < 0 || dup2(err_pipe[1], 2) < 0) _exit(125);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(out_pipe[1]);
  close(err_pipe[1]);

  Outcome outcome;
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&outcome.out, &outcome.err};
  int open_count = 2;
  while (open_count > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      ADD_FAILURE() << "poll: " << std::strerror(errno);
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      ssize_t const n = read(fds[i].fd, buffer, sizeof buffer);
      bool const reader_leaves =
          n > 0 && i == 0 &&
          outcome.out.size() + static_cast<std::size_t>(n) >=
              limits.read_at_most;
      if (n > 0) sinks[i]->append(buffer, static_cast<std::size_t>(n));
      // A terminal whose other side is closed reads as EIO: its end.
      if (reader_leaves || n == 0 || (n < 0 && errno != EINTR)) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_count;
      }
    }
  }
  for (pollfd const& fd : fds)
    if (fd.fd >= 0) close(fd.fd);

  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR) {
      ADD_FAILURE() << "waitpid: " << std::strerror(errno);
      return outcome;
    }
  }
  outcome.exited = WIFEXITED(wait_status);
  if (outcome.exited) outcome.status = WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) outcome.signal = WTERMSIG(wait_status);
  return outcome;
}

}  // namespace pelvarin_process

#endif  // PELVARIN_PROCESS_HPP
