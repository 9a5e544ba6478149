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

// The name a preset is saved under: ".csv" added when the name has no
// extension, so that the load dialog lists it.
std::filesystem::path WithSettingsExtension(std::filesystem::path path);

// Why `text` (read from `path`) is no settings file: empty, no heading line,
// most keys missing, or one of the game's own tables; empty when it is one.
std::string PresetProblem(const Session& session, const std::filesystem::path& path, std::string_view text);

// Makes `path` the settings file of the session and loads it as start-up does
// (every key, then the world tables); later loads read it too. A file that is
// no settings file is refused with one error box and changes nothing; keys
// the preset lacks (and a generator mode it gives that is none) keep their
// current values and are named in one information box. A load that shows an
// error leaves the settings and tables as they were. True when it loaded.
bool LoadPresetFile(Session& session, const std::filesystem::path& path);

}  // namespace tarvex
