#include "commandline.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>

#include "backup.h"
#include "consoleui.h"
#include "gamepaths.h"
#include "generationrun.h"
#include "inspect.h"
#include "readers.h"
#include "session.h"
#include "settings.h"

namespace tarvex {
namespace {

constexpr const char* kProgram = "TarvexGenerator";

struct Options {
  bool batch = false;
  std::string gameDir;  // empty: the executable's directory
  std::string seed;     // empty: seeded from the clock
  std::vector<std::string> sets;
  std::string backup = "yes";
  std::string inspect;  // empty: no dump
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

std::unique_ptr<CLI::App> BuildParser(Options& options) {
  auto app = std::make_unique<CLI::App>(
      "Tarvex Scenario Generator: generates a random world for the game in the game folder.",
      kProgram);
  app->add_flag("--batch", options.batch,
                "Run without windows: load the game folder and generate once in the settings' mode");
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
  app->add_option("--set", options.sets,
                  "Replace a key's value of the settings file (repeatable; the last value given "
                  "for a key counts)")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  app->add_option("--backup", options.backup,
                  "Answer to the first-run backup question (default: yes)")
      ->type_name("yes|no")
      ->check(CLI::IsMember({"yes", "no"}).description(""));
  app->add_option("--inspect", options.inspect,
                  "Write what was loaded as JSON to FILE ('-': standard output) and stop")
      ->type_name("FILE")
      ->check(CLI::Validator(
          [](std::string& text) { return text.empty() ? std::string("expected a file name or '-'") : std::string(); },
          "", "file"));
  app->footer(
      "Exit status: 0 no error was shown, 1 an error was shown or the JSON could not be\n"
      "written, 2 the command line was wrong.");
  return app;
}

void Parse(CLI::App& app, const std::vector<std::string>& args) {
  // CLI11 takes its arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  app.parse(reversed);
}

std::vector<std::pair<std::string, std::string>> SplitOverrides(const std::vector<std::string>& sets) {
  std::vector<std::pair<std::string, std::string>> overrides;
  for (const std::string& set : sets) {
    const std::size_t equals = set.find('=');
    if (equals == std::string::npos) throw UsageError{"--set: expected KEY=VALUE, got \"" + set + "\""};
    std::string key = set.substr(0, equals);
    if (FindSettingKeyInfo(key) == nullptr) {
      throw UsageError{"--set: \"" + key + "\" is not a settings key"};
    }
    overrides.emplace_back(std::move(key), set.substr(equals + 1));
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

const char* ModeName(int mode) {
  switch (mode) {
    case 0: return "Generate scenario with new map";
    case 1: return "Generate map only";
    case 2: return "Generate scenario only / restore orig. map";
    default: return "unknown";
  }
}

// The mode, the seed that repeats the run, and every file written or copied
// with its size.
void PrintRunSummary(const Session& session, const RunReport& report, std::ostream& out) {
  const int mode = session.GenSettings.GeneratorMode;
  out << "Mode " << mode << ": " << ModeName(mode) << "\n";
  out << "Seed " << report.seed << "\n";
  for (const std::string& fragment : report.files) {
    const std::filesystem::path path = GamePath(session.GameDir, fragment);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    out << "Wrote " << path.lexically_relative(session.GameDir).string() << " (" << (ec ? 0 : size) << " bytes)\n";
  }
}

}  // namespace

std::string Usage() {
  Options options;
  return BuildParser(options)->help();
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::filesystem::path& executableDir) {
  Options options;
  const auto parser = BuildParser(options);
  std::vector<std::pair<std::string, std::string>> overrides;
  std::optional<std::uint32_t> seed;
  try {
    try {
      Parse(*parser, args);
    } catch (const CLI::CallForHelp&) {
      out << parser->help();
      return kExitOk;
    } catch (const CLI::ParseError& e) {
      throw UsageError{e.what()};
    }
    if (!options.batch) throw UsageError{"the windows are not built yet; use --batch"};
    overrides = SplitOverrides(options.sets);
    if (!options.seed.empty()) seed = ParseSeed(options.seed);
  } catch (const UsageError& e) {
    err << kProgram << ": " << e.message << "\n" << parser->help();
    return kExitUsage;
  }

  ConsoleUi ui(err);
  ui.SetAnswer({Button::Yes, Button::No}, options.backup == "yes" ? Button::Yes : Button::No);
  Session session(ui);
  session.GameDir = GameFolder(options.gameDir.empty() ? executableDir : std::filesystem::path(options.gameDir));
  // Every run of this session starts its sequence from the seed.
  session.FixedSeed = seed;
  for (const auto& [key, value] : overrides) session.OverrideSetting(key, value);

  // What the main window's creation does, without the windows.
  RunFirstRunBackup(session);
  LoadSettings(session, true);

  if (!options.inspect.empty()) {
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
  const RunReport report = RunGeneration(session);
  PrintRunSummary(session, report, out);
  return ui.ErrorCount() > 0 ? kExitErrorShown : kExitOk;
}

}  // namespace tarvex
