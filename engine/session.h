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
  std::string SettingsText;
  // Lines "KEY;VALUE" that count as if they stood first among the settings
  // file's key lines, at every load (the command line's --set).
  std::vector<std::pair<std::string, std::string>> SettingOverrides;
  World world;
  RandomGenerator rng;
  // A seed given by the user (the command line's --seed); without one every
  // run seeds from the clock.
  std::optional<std::uint32_t> FixedSeed;

  // Adds or replaces an override; the last value given for a key counts.
  void OverrideSetting(const std::string& key, const std::string& value);
};

}  // namespace tarvex
