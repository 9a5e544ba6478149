// The readers that fill the settings record and the world tables from the
// tool's configuration files under GameDir\Config.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "session.h"

namespace tarvex {

// Reads the settings file into GenSettings (group 1 keys on a full load only)
// and then reloads the world tables: adjacency (full load), statistics, nations.
// True when the load showed no error box.
bool LoadSettings(Session& session, bool fullLoad);

// The settings part of a load from text already in memory: keys (a value the
// session overrides counts before the text's own line), the missing-keys
// message and the count checks; the world tables are not touched. The text is
// kept as SettingsText. True when no error box was shown.
bool ReadSettingsText(Session& session, std::string text, bool fullLoad);


// Reads one key of the settings text into its field (its fallback value when
// the text lacks it); false when the text lacks it.
bool ReadSettingKey(const SettingKey& key, std::string_view settingsText, TGenSettings& settings);
// The same from the key's line (empty: the text lacks the key).
bool ReadSettingLine(const SettingKey& key, std::string_view line, TGenSettings& settings);

// The nations file chosen by NationStats.
void ReadNations(Session& session);
// The same from the file's text; `path` names the file in messages.
void ParseNations(Session& session, const std::filesystem::path& path, std::string_view text);

// Province and sea statistics; with a keep flag set only that region's records
// are stored (the protected-region restore of a run).
void ReadProvinceStats(Session& session, bool keepEurope, bool keepAsia);
// The records of each file from its text; `path` names the file in messages.
void ParseProvinceRecords(Session& session, const std::filesystem::path& path, std::string_view text,
                          bool keepEurope, bool keepAsia);
void ParseSeaRecords(Session& session, const std::filesystem::path& path, std::string_view text,
                     bool keepEurope);

// Neighbour lists from the index file and the map's own (useOrigData) or the
// generation data file.
void ReadAdjacency(Session& session, bool useOrigData);
// The same from the two tables' bytes; the paths name them in messages.
void ParseAdjacency(Session& session, std::string_view index, std::string_view data,
                    const std::filesystem::path& indexPath, const std::filesystem::path& dataPath);

}  // namespace tarvex
