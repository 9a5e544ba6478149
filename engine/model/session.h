// Everything one running tool holds from start-up to exit: the game folder, the
// settings and their text, the world tables and the random sequence, and the
// user interface through which the engine speaks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "random.h"
#include "settings.h"
#include "userinterface.h"
#include "world.h"

namespace tarvex {

struct Session {
  explicit Session(UserInterface& userInterface) : ui(userInterface) {}

  UserInterface& ui;
  std::filesystem::path GameDir;
  TGenSettings GenSettings;
  // The settings file a load reads; empty: GameDir\Config\TarvexGener.csv.
  // A preset chosen by the user, or given on the command line.
  std::filesystem::path SettingsFile;
  // The settings file's text as the last load read it.
  std::string SettingsText;
  // Values that count before the settings file's own line of their key, at
  // every load (the command line's --set).
  std::vector<std::pair<std::string, std::string>> SettingOverrides;
  // Keys the loaded preset lacks, with the values they kept when it was
  // loaded: every later load of that preset reads them where it has no line
  // (after a run too), so they never fall back to their defaults.
  std::vector<std::pair<std::string, std::string>> PresetKeptValues;
  World world;
  RandomGenerator rng;
  // A seed given by the user (the command line's --seed); without one every
  // run seeds from the clock.
  std::optional<std::uint32_t> FixedSeed;
  // The capitals the user chose for majors in Select Majors, as nation tag
  // and province id in slot order; every reload of the nations places them
  // again, so each run honours them until the user chooses anew.
  std::vector<std::pair<std::string, int>> ChosenCapitals;

  // The settings file a load reads.
  std::filesystem::path SettingsPath() const;

  // Adds or replaces an override; the last value given for a key counts.
  void OverrideSetting(const std::string& key, const std::string& value);
};

}  // namespace tarvex
