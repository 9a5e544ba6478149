// Presets: settings files the user saves and loads besides the game's own.
#pragma once

#include <filesystem>
#include <string>

#include "readers.h"
#include "session.h"

namespace tarvex {

// The settings text with the settings in use: the loaded settings file's text
// with the value of each key's own line replaced by the key's current value
// (a key the text lacks is appended in a line of its own), everything else
// kept byte for byte; lines end with CR LF.
std::string BuildPresetText(const Session& session);

// Writes BuildPresetText to `path` (whole, or not at all); false after an
// error box.
bool SavePresetFile(Session& session, const std::filesystem::path& path);

// Makes `path` the settings file of the session and loads it as start-up does
// (every key, then the world tables); later loads read it too. True when the
// load showed no error box.
bool LoadPresetFile(Session& session, const std::filesystem::path& path);

}  // namespace tarvex
