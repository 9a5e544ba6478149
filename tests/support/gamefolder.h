// A small game folder in a temporary directory: six land provinces, two sea
// zones, three nations and their borders, enough for every reader to load
// without a message. Tests change one file to show one fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "recordingui.h"
#include "session.h"

namespace tarvex::testing {

// A new empty folder under the system's temporary folder, named from `prefix`
// and a random part: never one that exists already, so runs side by side and
// folders left over by a crashed run cannot collide.
std::filesystem::path MakeFreshTempDir(const std::string& prefix);

// A fresh temporary folder, removed with everything in it at scope end.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix) : path_(MakeFreshTempDir(prefix)) {}
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The eight database files of the game, under DB\ and in a backup.
extern const std::vector<std::string> kDatabaseFiles;

// Lines joined with CR LF, each line ended by CR LF.
std::string CrLf(const std::vector<std::string>& lines);
// A text cut at its CR LFs; text after the last CR LF becomes a last line
// marked "<no line end>", so a missing final line end shows in a comparison.
std::vector<std::string> SplitCrLf(const std::string& text);
// The demo game folder copied to `game` (a new or empty folder), with its
// province table backed up, so that every generator mode can run on it.
void CopyDemoWithBackedUpMap(const std::filesystem::path& game);
// The bytes of a file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);
// 32-bit little-endian entries, as the adjacency tables store them.
std::string Table(const std::vector<std::int32_t>& entries);

class GameFolder {
 public:
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  std::filesystem::path Path(const std::string& relative) const { return dir_ / relative; }

  void Write(const std::string& relative, const std::string& bytes) const;
  void WriteLines(const std::string& relative, const std::vector<std::string>& lines) const;
  std::string Read(const std::string& relative) const;
  void Remove(const std::string& relative) const;

  // The files of the default world, as lines (without line ends).
  static std::vector<std::string> SettingsLines();
  static std::vector<std::string> ProvinceLines();  // 6 + 5 records after the heading
  static std::vector<std::string> SeaLines();
  static std::vector<std::string> NationLines();
  // Neighbour lists of provinces 1..6 in the map's own table.
  static std::vector<std::vector<std::int32_t>> Borders();
  void WriteAdjacency(const std::vector<std::vector<std::int32_t>>& borders,
                      const std::string& dataFile = "Config/TarvexGenerProvinceAdjDataOrig.tbl") const;

 private:
  std::filesystem::path dir_;
};

// A session on a folder, with a recorder as its user interface.
struct TestSession {
  explicit TestSession(const std::filesystem::path& gameDir);
  RecordingUi ui;
  std::unique_ptr<Session> session;
  Session& operator*() { return *session; }
  Session* operator->() { return session.get(); }
  World& world() { return session->world; }
  TGenSettings& settings() { return session->GenSettings; }
};

}  // namespace tarvex::testing
