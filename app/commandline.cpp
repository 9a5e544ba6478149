#include "commandline.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "backup.h"
#include "controldeclarations.h"
#include "consoleui.h"
#include "fileio.h"
#include "gamepaths.h"
#include "generationreport.h"
#include "generationrun.h"
#include "inspect.h"
#include "mapeditor.h"
#include "pathcase.h"
#include "readers.h"
#include "runplan.h"
#include "recovery.h"
#include "reportjson.h"
#include "session.h"
#include "settings.h"
#include "tarvexversion.h"
#include "textencoding.h"

namespace tarvex {
namespace {

constexpr const char* kProgram = "TarvexGenerator";

#ifdef TARVEX_HAS_WINDOWS
constexpr const char* kWindowsUsage =
    "  With windows: TarvexGenerator [--game-dir DIR] [--seed N] [--settings FILE] [--set KEY=VALUE]...\n";
constexpr const char* kBuildNote = "";
#else
constexpr const char* kWindowsUsage = "";
constexpr const char* kBuildNote =
    "\n  This build has no windows (it was built without Qt): it runs with --batch only and cannot draw maps.";
#endif

struct Options {
  bool batch = false;
  std::string gameDir;  // empty: the executable's directory
  std::string seed;     // empty: seeded from the clock
  std::vector<std::string> sets;
  std::string backup = "yes";
  bool backupGiven = false;  // --backup was on the command line
  std::string inspect;  // empty: no dump
  std::string settings;  // empty: Config\TarvexGener.csv
  std::vector<std::string> exports;  // VIEW, FILE, VIEW, FILE...
  std::string report;  // empty: no report file
};

struct UsageError {
  std::string message;
};

// Only plain decimal digits: CLI11's own conversion would also take "0x10"
// and read "010" as octal.
std::optional<std::uint32_t> ParseSeed(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// CLI11 marks an option of two values "VIEW FILE x 2", which reads as if
// it took two pairs; the descriptions say which options repeat.
class UsageFormatter : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override {
    std::string opts = CLI::Formatter::make_option_opts(option);
    const std::size_t times = opts.find(" x ");
    if (times != std::string::npos) {
      const std::size_t end = opts.find_first_not_of("0123456789", times + 3);
      opts.erase(times, (end == std::string::npos ? opts.size() : end) - times);
    }
    return opts;
  }
};

std::unique_ptr<CLI::App> BuildParser(Options& options) {
  auto app = std::make_unique<CLI::App>(
      "Tarvex Scenario Generator: generates a random world for the game in the game folder.\n" +
          std::string(kWindowsUsage) +
          "  Batch:        TarvexGenerator --batch [--game-dir DIR] [--seed N] [--settings FILE] [--set KEY=VALUE]...\n"
      "                                [--backup yes|no] [--inspect FILE | --export-map VIEW FILE... --report FILE]" +
          std::string(kBuildNote),
      kProgram);
  app->set_version_flag("--version", std::string(kProgram) + " " + kTarvexVersion, "Print the version and stop");
  app->formatter(std::make_shared<UsageFormatter>());
  app->add_flag("--batch", options.batch,
                "Run without windows: load the game folder and generate once in the settings' mode "
                "(without it the windows open)");
  app->add_option("--game-dir", options.gameDir,
                  "The game folder (default: the folder of this program)")
      ->type_name("DIR")
      ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
  app->add_option("--seed", options.seed, "Seed of the random sequence, 0..4294967295 (default: the clock)")
      ->type_name("N")
      ->check(CLI::Validator(
          [](std::string& text) {
            return ParseSeed(text) ? std::string() : "expected an unsigned 32-bit number, got \"" + text + "\"";
          },
          "", "seed"));
  // One value per --set: "--set A=1 B=2" would read B=2 as a stray argument.
  app->add_option("--set", options.sets,
                  "Use VALUE for the settings key KEY instead of the settings file's value. Repeatable: "
                  "repeat --set for each key: --set A=1 --set B=2 (the last value given for a key counts)")
      ->type_name("KEY=VALUE")
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app->add_option("--backup", options.backup,
                  "Answer to the first-run backup question (default: yes; no with --inspect)")
      ->type_name("yes|no")
      ->check(CLI::IsMember({"yes", "no"}).description(""));
  app->add_option("--settings", options.settings,
                  "Read the settings from FILE (a preset saved from the windows) instead of "
                  "Config\\TarvexGener.csv")
      ->type_name("FILE")
      ->check(CLI::Validator(CLI::ExistingFile).description(""));
  app->add_option("--inspect", options.inspect,
                  "Write what was loaded as JSON to FILE ('-': standard output) and stop")
      ->type_name("FILE")
      ->check(CLI::Validator(
          [](std::string& text) { return text.empty() ? std::string("expected a file name or '-'") : std::string(); },
          "", "file"));
  // Two values per --export-map, repeatable.
  app->add_option("--export-map", options.exports,
                  "After the run, write the map editor's picture of VIEW (terrain, climate, goods, religion or "
                  "nations) of the generated world to FILE as a 2240 x 1030 PNG (with --batch). Repeatable: one "
                  "--export-map VIEW FILE per picture")
      ->type_name("VIEW FILE")
      ->expected(2)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app->add_option("--report", options.report,
                  "After the run, write what it asked for and what came out to FILE: JSON when FILE ends in "
                  ".json (schema: docs/report-schema.json), an HTML page with charts when it ends in .html "
                  "(with --batch)")
      ->type_name("FILE");
  app->footer(
      "Exit status: 0 no error was shown, 1 an error was shown or the JSON could not be\n"
      "written, 2 the command line was wrong or --batch found no game folder.");
  return app;
}

void Parse(CLI::App& app, const std::vector<std::string>& args) {
  // CLI11 takes its arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  app.parse(reversed);
}

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// The argument as typed, with every byte that is not UTF-8 shown as \xNN so
// the message itself stays readable.
std::string Printable(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const Windows1252Text converted = Utf8ToWindows1252(text);
    if (!converted.problem) break;
    const Utf8Problem& problem = *converted.problem;
    shown.append(text.substr(0, problem.offset));
    if (problem.character) {
      shown.append(text.substr(problem.offset, problem.length));
    } else {
      for (const char byte : text.substr(problem.offset, problem.length)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
        shown += hex;
      }
    }
    text.remove_prefix(problem.offset + problem.length);
  }
  return shown.append(text);
}

// The game reads its settings as Windows-1252; the terminal hands over UTF-8.
std::string ToGameText(const std::string& set) {
  Windows1252Text converted = Utf8ToWindows1252(set);
  if (!converted.problem) return std::move(converted.bytes);
  const Utf8Problem& problem = *converted.problem;
  if (problem.character) {
    throw UsageError{"--set: \"" + set.substr(problem.offset, problem.length) + "\" (" +
                     CodePoint(*problem.character) + ") in \"" + set +
                     "\" cannot be written in the game's Windows-1252 text"};
  }
  throw UsageError{"--set: \"" + Printable(set) + "\" is not UTF-8 text (" +
                   Printable(std::string_view(set).substr(problem.offset, problem.length)) + ")"};
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Levenshtein distance, letters compared without case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const bool same = LowerAscii(a[i - 1]) == LowerAscii(b[j - 1]);
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The key of the table nearest to a mistyped one, when it is near enough to
// be what was meant: a third of the typed key's letters may differ, and at
// least two. The first key of the table wins a tie.
const SettingKey* ClosestKey(std::string_view key) {
  const SettingKey* closest = nullptr;
  std::size_t best = std::numeric_limits<std::size_t>::max();
  for (const SettingKey& candidate : SettingKeys()) {
    const std::size_t distance = EditDistance(key, candidate.name);
    if (distance < best) {
      best = distance;
      closest = &candidate;
    }
  }
  return best <= std::max<std::size_t>(2, key.size() / 3) ? closest : nullptr;
}

struct NumberRange {
  long long lo;
  long long hi;
  std::string controls;  // the window's controls that allow it, or empty
};

// The values a number key takes from the command line: those the window's
// controls allow (a value no control can set would be shown at a slider's
// end and used as typed), else its field's width; for the generator mode the
// three modes, since a run in another mode is refused only after the backup.
std::optional<NumberRange> RangeOf(const SettingKey& key) {
  if (key.name == "GeneratorMode") return NumberRange{0, 2, {}};
  switch (key.kind) {
    case SettingKind::Number8:
    case SettingKind::Number16:
    case SettingKind::Flag:
      if (const auto controls = ui::RangeOfKey(key.name)) {
        return NumberRange{controls->minimum, controls->maximum, controls->controls};
      }
      break;
    default: return std::nullopt;
  }
  switch (key.kind) {
    case SettingKind::Number8: return NumberRange{-128, 127, {}};
    case SettingKind::Number16: return NumberRange{-32768, 32767, {}};
    default: return NumberRange{0, 1, {}};
  }
}

// The value as the settings reader takes it: up to the first ';' (what
// follows is a comment, as in the file), without blanks around it; then an
// optional sign and decimal digits only.
std::optional<long long> ParseWholeNumber(std::string_view value) {
  value = value.substr(0, value.find(';'));
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  bool negative = false;
  if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
    negative = value.front() == '-';
    value.remove_prefix(1);
  }
  if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // Past this many digits the number is out of every range anyway.
  value.remove_prefix(std::min(value.find_first_not_of('0'), value.size()));
  if (value.size() > 12) return negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  long long number = 0;
  std::from_chars(value.data(), value.data() + value.size(), number);
  return negative ? -number : number;
}

std::vector<std::pair<std::string, std::string>> SplitOverrides(const std::vector<std::string>& sets) {
  std::vector<std::pair<std::string, std::string>> overrides;
  for (const std::string& set : sets) {
    const std::string text = ToGameText(set);
    // '=' is ASCII, so it splits the typed and the converted text alike.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) throw UsageError{"--set: expected KEY=VALUE, got \"" + set + "\""};
    const std::string typedKey = set.substr(0, set.find('='));
    const std::string typedValue = set.substr(set.find('=') + 1);
    std::string key = text.substr(0, equals);
    std::string value = text.substr(equals + 1);
    const SettingKey* info = FindSettingKeyInfo(key);
    if (info == nullptr) {
      std::string message = "--set: \"" + typedKey + "\" is not a settings key";
      if (const SettingKey* closest = ClosestKey(key)) message += "; did you mean " + closest->name + "?";
      throw UsageError{message};
    }
    // A settings value is one line of the file; a line end would also end a
    // line of the game file the value is written into.
    if (value.find_first_of("\r\n") != std::string::npos) {
      throw UsageError{"--set: the value of " + key + " holds a line end; a settings value is one line"};
    }
    // The reader cuts a longer line without a word.
    if (key.size() + 1 + value.size() > kSettingsLineLimit) {
      throw UsageError{"--set: the value of " + key + " is too long: a settings line holds " +
                       std::to_string(kSettingsLineLimit) + " characters, \"" + key + ";\" and the value make " +
                       std::to_string(key.size() + 1 + value.size())};
    }
    if (const std::optional<NumberRange> range = RangeOf(*info)) {
      const std::optional<long long> number = ParseWholeNumber(value);
      if (!number || *number < range->lo || *number > range->hi) {
        std::string wanted = range->lo == 0 && range->hi == 1
                                 ? std::string("0 or 1")
                                 : "a whole number from " + std::to_string(range->lo) + " to " +
                                       std::to_string(range->hi);
        if (!range->controls.empty() && !(range->lo == 0 && range->hi == 1)) wanted += " (the range of " + range->controls + " in the window)";
        throw UsageError{"--set: " + key + " takes " + wanted + ", got \"" + typedValue + "\""};
      }
    }
    overrides.emplace_back(std::move(key), std::move(value));
  }
  return overrides;
}

// Absolute, and without a trailing separator: every game path is the folder
// plus a fragment that starts with a separator.
std::filesystem::path GameFolder(const std::filesystem::path& dir) {
  std::filesystem::path folder = std::filesystem::absolute(dir).lexically_normal();
  if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  return folder;
}

int WriteInspection(const Session& session, const std::string& target, std::ostream& out,
                    std::ostream& err) {
  const std::string text = InspectSession(session).dump(2) + "\n";
  if (target == "-") {
    out << text;
    out.flush();
    return out ? kExitOk : kExitErrorShown;
  }
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  if (file) file << text;
  if (file) file.close();
  if (!file) {
    err << kProgram << ": cannot write \"" << target << "\"\n";
    return kExitErrorShown;
  }
  return kExitOk;
}

// The seed that repeats the run and every file written or copied with its
// size, each line as it happens: on a terminal that shows both streams the
// lines fall between the message boxes in the order of the run.
class ReportPrinter final : public RunObserver {
 public:
  ReportPrinter(const Session& session, std::ostream& out) : session_(session), out_(out) {}

  void Seeded(std::uint32_t seed) override {
    out_ << "Seed " << seed << "\n";
    out_.flush();
  }

  void FileWritten(const std::string& fragment) override {
    const std::filesystem::path path = GamePath(session_.GameDir, fragment);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    out_ << "Wrote " << path.lexically_relative(session_.GameDir).string() << " (" << (ec ? 0 : size)
         << " bytes)\n";
    out_.flush();
  }

 private:
  const Session& session_;
  std::ostream& out_;
};

struct MapExport {
  std::string view;
  std::string file;
};

std::vector<MapExport> SplitExports(const std::vector<std::string>& values) {
  std::vector<MapExport> exports;
  if (values.size() % 2 != 0) throw UsageError{"--export-map takes VIEW FILE: a view and a file name"};
  for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
    if (std::find(kMapViewNames.begin(), kMapViewNames.end(), values[i]) == kMapViewNames.end()) {
      throw UsageError{"--export-map: \"" + values[i] +
                       "\" is no map view; the views are terrain, climate, goods, religion and nations"};
    }
    if (values[i + 1].empty()) throw UsageError{"--export-map: expected a file name after " + values[i]};
    exports.push_back({values[i], values[i + 1]});
  }
  return exports;
}

enum class ReportFormat { None, Json, Html };

bool EndsWith(const std::string& text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    if (LowerAscii(text[text.size() - ending.size() + i]) != ending[i]) return false;
  }
  return true;
}

ReportFormat ReportFormatOf(const std::string& file) {
  if (EndsWith(file, ".json")) return ReportFormat::Json;
  if (EndsWith(file, ".html")) return ReportFormat::Html;
  throw UsageError{"--report: \"" + file + "\" must end in .json (JSON) or .html (a page with charts)"};
}

int WriteReportJson(const GenerationReport& report, const std::string& target, std::ostream& err) {
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  if (file) file << ReportToJson(report).dump(2) << "\n";
  if (file) file.close();
  if (!file) {
    err << kProgram << ": --report: cannot write \"" << target << "\"\n";
    return kExitErrorShown;
  }
  return kExitOk;
}

}  // namespace

std::string Usage() {
  Options options;
  return BuildParser(options)->help();
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::filesystem::path& executableDir, const WindowLauncher& launchWindows,
                   const MapExporter& exportMap, const ReportPageWriter& writeReportPage) {
  Options options;
  const auto parser = BuildParser(options);
  std::vector<std::pair<std::string, std::string>> overrides;
  std::vector<MapExport> exports;
  std::optional<std::uint32_t> seed;
  ReportFormat reportFormat = ReportFormat::None;
  try {
    try {
      Parse(*parser, args);
    } catch (const CLI::CallForHelp&) {
      out << parser->help();
      return kExitOk;
    } catch (const CLI::CallForVersion& e) {
      out << e.what() << "\n";
      return kExitOk;
    } catch (const CLI::ExtrasError& e) {
      std::string message = e.what();
      const auto remaining = parser->remaining();
      if (std::any_of(remaining.begin(), remaining.end(),
                      [](const std::string& arg) { return arg.find('=') != std::string::npos; })) {
        message += " (repeat --set for each key: --set A=1 --set B=2)";
      }
      throw UsageError{message};
    } catch (const CLI::ParseError& e) {
      throw UsageError{e.what()};
    }
    if (!options.batch && !launchWindows) throw UsageError{"this program has no windows; use --batch"};
    if (!options.batch && !options.inspect.empty()) throw UsageError{"--inspect goes with --batch"};
    exports = SplitExports(options.exports);
    if (!exports.empty()) {
      if (!options.batch) throw UsageError{"--export-map goes with --batch"};
      if (!options.inspect.empty()) throw UsageError{"--export-map draws a generated world; --inspect generates none"};
#ifdef TARVEX_HAS_WINDOWS
      if (!exportMap) throw UsageError{"--export-map: this program cannot draw maps"};
#else
      if (!exportMap) throw UsageError{"--export-map: this build has no Qt and cannot draw maps; use a build with windows"};
#endif
    }
    if (parser->get_option("--report")->count() > 0) {
      if (!options.batch) throw UsageError{"--report goes with --batch"};
      if (!options.inspect.empty()) throw UsageError{"--report describes a run; --inspect generates none"};
      reportFormat = ReportFormatOf(options.report);
      if (reportFormat == ReportFormat::Html && !writeReportPage) {
        throw UsageError{"--report: this program cannot draw charts; use a .json file"};
      }
    }
    options.backupGiven = parser->get_option("--backup")->count() > 0;
    overrides = SplitOverrides(options.sets);
    if (!options.seed.empty()) seed = ParseSeed(options.seed);
  } catch (const UsageError& e) {
    // The one line that matters, not buried under the whole usage.
    err << kProgram << ": " << e.message << "\nRun with --help for usage.\n";
    return kExitUsage;
  }

  const std::filesystem::path gameDir =
      GameFolder(options.gameDir.empty() ? executableDir : std::filesystem::path(options.gameDir));
  const std::filesystem::path settingsFile =
      options.settings.empty() ? std::filesystem::path() : std::filesystem::absolute(options.settings);
  if (!options.batch) {
    return launchWindows(WindowStart{gameDir, seed, overrides, settingsFile, !options.gameDir.empty()});
  }
  // An installed program does not lie in a game folder: say what is wanted
  // rather than name the first file missing.
  if (options.gameDir.empty() && !IsGameFolder(gameDir)) {
    err << kProgram << ": \"" << DisplayPath(gameDir) << "\", the folder of this program, is no game folder. "
        << kGameFolderDescription << " Give it with --game-dir DIR.\n";
    return kExitUsage;
  }

  // Inspecting only reads: it backs up only when --backup yes says so.
  const bool inspecting = !options.inspect.empty();
  const bool backUp = options.backup == "yes" && (!inspecting || options.backupGiven);
  ConsoleUi ui(err);
  ui.SetAnswer({Button::Yes, Button::No}, backUp ? Button::Yes : Button::No);
  Session session(ui);
  session.GameDir = gameDir;
  session.SettingsFile = settingsFile;
  // Every run of this session starts its sequence from the seed.
  session.FixedSeed = seed;
  for (const auto& [key, value] : overrides) session.OverrideSetting(key, value);

  if (!CheckGameFolderCase(ui, session.GameDir)) {
    err << kProgram << ": the game folder's names are ambiguous; nothing was read or generated.\n";
    return kExitErrorShown;
  }
  // What the main window's creation does, without the windows. Once the
  // Backup folder exists the backup step asks nothing and copies in the files
  // it lacks, whatever the answer: an inspection that may not back up skips it.
  RecoverInterruptedCommit(session);
  std::error_code ec;
  if (!inspecting || backUp || !std::filesystem::is_directory(GamePath(session.GameDir, "\\Backup"), ec)) {
    RunFirstRunBackup(session);
  }
  LoadSettings(session, true);

  if (inspecting) {
    const int status = ui.ErrorCount() > 0 ? kExitErrorShown : kExitOk;
    if (WriteInspection(session, options.inspect, out, err) != kExitOk) return kExitErrorShown;
    return status;
  }
  // A run on tables that did not load would overwrite the game's files with
  // an empty or partial world.
  if (ui.ErrorCount() > 0) {
    err << kProgram << ": the game folder did not load without errors; nothing was generated.\n";
    return kExitErrorShown;
  }
  // The preview closes with OK and no edits; the closing question is
  // answered OK, which ends the program.
  const int mode = session.GenSettings.GeneratorMode;
  out << "Mode " << mode << ": " << GeneratorModeName(mode) << "\n";
  out.flush();
  ReportPrinter printer(session, out);
  ReportCollector collector(session, &printer);
  const RunReport report = RunGeneration(session, &collector);
  int status = ui.ErrorCount() > 0 ? kExitErrorShown : kExitOk;
  if (reportFormat != ReportFormat::None) {
    // A refused run generated nothing to report on.
    if (!collector.report()) {
      err << kProgram << ": the run did not take place; no report was written.\n";
      return kExitErrorShown;
    }
    bool written = false;
    if (reportFormat == ReportFormat::Json) {
      written = WriteReportJson(*collector.report(), options.report, err) == kExitOk;
    } else {
      const std::string problem = writeReportPage(*collector.report(), options.report);
      if (!problem.empty()) err << kProgram << ": --report: " << problem << "\n";
      written = problem.empty();
    }
    if (written) {
      out << "Wrote report to " << options.report << "\n";
    } else {
      status = kExitErrorShown;
    }
  }
  if (exports.empty()) return status;
  // The world as the run left it; a refused run generated none.
  if (report.end == RunEnd::Refused) {
    err << kProgram << ": the run did not take place; no map was written.\n";
    return kExitErrorShown;
  }
  for (const MapExport& e : exports) {
    const std::string problem = exportMap(session, e.view, std::filesystem::path(e.file));
    if (!problem.empty()) {
      err << kProgram << ": --export-map " << e.view << ": " << problem << "\n";
      status = kExitErrorShown;
      continue;
    }
    out << "Wrote map " << e.view << " to " << e.file << "\n";
  }
  out.flush();
  return status;
}

}  // namespace tarvex
