// What every fuzz target shares: the demo world loaded once per process, a
// working session reset to it for each input, a user interface that answers
// every question, and the table checks that turn a broken promise of the
// readers into an abort libFuzzer reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "session.h"
#include "userinterface.h"

namespace tarvex::fuzz {

// Answers every question with its first button and accepts the preview, so a
// run goes from start to end without anyone at the keyboard.
class AnsweringUi : public UserInterface {
 public:
  Button ShowMessage(BoxKind kind, const std::string& text, const std::vector<Button>& buttons) override;
  void Beep() override {}
  void SetProgress(int) override {}
  PreviewAnswer ShowPreview(Session&, const PreviewWorld&) override { return PreviewAnswer::Ok; }

  int errors = 0;  // error boxes since the last reset
};

// The demo's configuration files as the readers get them, read once.
struct DemoFiles {
  std::filesystem::path dir;  // absolute
  std::filesystem::path settingsPath, provincePath, seaPath, adjIndexPath, adjDataOrigPath, adjDataPath;
  std::filesystem::path nationsPath[2];  // by NationStats: 0 and 1
  std::string settings, province, sea, adjIndex, adjDataOrig, adjData;
  std::string nations[2];
};
const DemoFiles& Demo();

// The working session, reset to the demo world as loaded with that
// NationStats (0 or 1): settings, settings text and tables copied over what
// the previous input left, so no table is allocated anew.
Session& FreshSession(int nationStats);
AnsweringUi& Ui();

// LoadSettings(session, true) on the demo folder as if its settings file held
// `settingsText`, without reading files: the working session reset to the demo
// (NationStats 0), the settings read from the text, then the world tables read
// from the demo's texts.
//
// Only the tables whose reader takes a setting that differs from the demo's
// are read again: the others would come out as the copy holds them, and
// reading the province statistics costs more than all the rest of an input.
// The last few outcomes are kept too, since libFuzzer mutates one input
// several times in a row and most mutations keep those settings. With
// TARVEX_FUZZ_FULL_LOADS=1 in the environment every load reads every table.
Session& LoadDemoWith(std::string settingsText);

// LoadSettings(session, false) with the same text, as a run ends with: the
// group 2 keys, then the tables whose settings changed.
void ReloadWith(Session& session, std::string settingsText);

// The nations part of a load: the file's records, then the doubled sizes the
// settings may ask for.
void LoadNations(Session& session, const std::filesystem::path& path, std::string_view text);

// What every later step relies on after a load, whatever the files held;
// aborts with a message naming `when` at the first broken rule.
void CheckLoadedTables(const Session& session, const char* when);

// The weaker rules that still hold after a run has placed and grown nations
// (ports taken by country blocks have owner -1).
void CheckTablesAfterRun(const Session& session, const char* when);

// Prints the message on stderr and aborts, so libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& message);

// Text files are read up to their first NUL byte, so a fuzz input is too.
std::string_view TextOf(const std::uint8_t* data, std::size_t size);

}  // namespace tarvex::fuzz
