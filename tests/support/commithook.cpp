/*
 * Drives the commit's test hook in three ways: it records the (step, file) pairs a run passes, it
 * fails one of them by number, or it kills a forked child right before one.
 */
#include "commithook.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvex::testing {

std::string Describe(const CommitPoint& point) {
  static const char* const names[] = {"WriteJournal", "WriteNew",  "MarkReplacing", "KeepOld",
                                      "PutNew",       "RemoveOld", "RemoveJournal", "PutBack"};
  // names is indexed by the step's integer value, so its order has to follow CommitStep's.
  return std::string(names[static_cast<int>(point.first)]) + " " + std::to_string(point.second);
}

std::vector<CommitPoint> RecordCommitPoints(const std::function<void()>& action) {
  std::vector<CommitPoint> points;
  HookGuard guard([&](CommitStep step, std::size_t file) {
    points.emplace_back(step, file);
    return true;
  });
  action();
  return points;
}

void FailAt(std::size_t failing, const std::function<void()>& action) {
  std::size_t count = 0;
  // Only the call numbered failing returns false; for example, failing 2 lets calls 0 and 1 pass,
  // fails call 2, and then passes again.
  HookGuard guard([&](CommitStep, std::size_t) { return count++ != failing; });
  action();
}

bool CrashAt(std::size_t crashing, const std::function<void()>& action) {
  const pid_t child = fork();
  if (child == 0) {
    std::size_t count = 0;
    SetCommitHookForTests([&](CommitStep, std::size_t) {
      if (count++ == crashing) kill(getpid(), SIGKILL);
      return true;
    });
    action();
    // Not reached when the crash came; _exit skips the parent's handlers.
    _exit(0);
  }
  int status = 0;
  // A failed fork or wait counts as no crash.
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace tarvex::testing
