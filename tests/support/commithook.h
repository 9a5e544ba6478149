// Test helpers around the commit's test hook: the list of its steps as one
// commit passes them, a failure at one of them, and a crash (the process
// killed with SIGKILL) at one of them in a child process.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "filecommit.h"

namespace tarvex::testing {

using CommitPoint = std::pair<CommitStep, std::size_t>;

std::string Describe(const CommitPoint& point);

// Sets the hook for the scope and clears it at the end.
class HookGuard {
 public:
  explicit HookGuard(CommitHook hook) { SetCommitHookForTests(std::move(hook)); }
  ~HookGuard() { SetCommitHookForTests({}); }
  HookGuard(const HookGuard&) = delete;
  HookGuard& operator=(const HookGuard&) = delete;
};

// The steps `action` passes, in order.
std::vector<CommitPoint> RecordCommitPoints(const std::function<void()>& action);

// Runs `action` with the step numbered `failing` (0-based, in the order of
// RecordCommitPoints) made to fail.
void FailAt(std::size_t failing, const std::function<void()>& action);

// Runs `action` in a child process that kills itself with SIGKILL right
// before the step numbered `crashing`; true when the child died so.
bool CrashAt(std::size_t crashing, const std::function<void()>& action);

}  // namespace tarvex::testing
