// A whole generation: any text as the settings file, loaded on the demo
// world, then RunGeneration in a copy of the demo folder, with every question
// answered by its first button and the preview accepted.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "fuzz_support.h"
#include "generationrun.h"

namespace {

using namespace tarvex;
namespace fs = std::filesystem;

constexpr const char* kFolderPrefix = "tarvex-fuzz-run-";

// Memory-backed when the machine has it: a run writes every database file.
fs::path TempBase() {
  std::error_code ec;
  if (fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

// A crash ends the process without running exit handlers, so its folder
// stays; the next process removes the folders of processes that are gone.
void RemoveFoldersOfEndedProcesses(const fs::path& base) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(base, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kFolderPrefix, 0) != 0) continue;
    const std::string rest = name.substr(std::char_traits<char>::length(kFolderPrefix));
    const pid_t pid = static_cast<pid_t>(std::strtol(rest.c_str(), nullptr, 10));
    if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
  }
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The demo folder copied once per process, with a backup so that mode 2
// (which restores the backed-up map) can run; removed at exit.
class GameCopy {
 public:
  GameCopy() {
    const fs::path base = TempBase();
    RemoveFoldersOfEndedProcesses(base);
    std::string name = (base / (kFolderPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
    if (mkdtemp(name.data()) == nullptr) fuzz::Fail("cannot make a folder under " + base.string());
    dir_ = name;
    for (const char* folder : {"Config", "DB", "Scenarios"}) {
      fs::copy(fuzz::Demo().dir / folder, dir_ / folder, fs::copy_options::recursive);
    }
    fs::copy(dir_ / "DB", dir_ / "Backup", fs::copy_options::recursive);
    for (const char* folder : {"DB", "Scenarios"}) delivered_[folder] = Names(dir_ / folder);
  }
  ~GameCopy() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  GameCopy(const GameCopy&) = delete;
  GameCopy& operator=(const GameCopy&) = delete;

  const fs::path& dir() const { return dir_; }

  // Each input names its own scenario file: drop what the delivered folder
  // did not hold, so thousands of runs do not fill the folder.
  void Tidy() const {
    for (const auto& [folder, names] : delivered_) {
      for (const fs::directory_entry& entry : fs::directory_iterator(dir_ / folder)) {
        if (!names.contains(entry.path().filename().string())) fs::remove_all(entry.path());
      }
    }
  }

 private:
  fs::path dir_;
  std::map<std::string, std::set<std::string>> delivered_;
};

// The seed follows from the input, so a saved input repeats its run.
std::uint32_t SeedOf(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += " " + item;
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const GameCopy game;
  Session& session = fuzz::LoadDemoWith(std::string(fuzz::TextOf(data, size)));
  session.GameDir = game.dir();
  fuzz::CheckLoadedTables(session, "loading the settings for a run");
  session.FixedSeed = SeedOf(data, size);

  const RunReport report = RunGeneration(session);
  switch (report.end) {
    case RunEnd::Quit:
      break;
    case RunEnd::Refused:
      if (!report.files.empty()) fuzz::Fail("a refused run wrote" + Joined(report.files));
      break;
    default:
      // The preview is accepted and the closing question answered OK.
      fuzz::Fail("the run did not end with the answers given (end " + std::to_string(static_cast<int>(report.end)) +
                 ")");
  }
  // The game folder is a writable copy: every file the run meant to write can be.
  if (!report.failed.empty()) fuzz::Fail("the run could not write" + Joined(report.failed));
  fuzz::CheckTablesAfterRun(session, "after the run");
  game.Tidy();
  return 0;
}
