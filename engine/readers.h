// The readers that fill the settings record and the world tables from the
// tool's configuration files under GameDir\Config.
#pragma once

#include <string>

#include "session.h"

namespace tarvex {

// Reads the settings file into GenSettings (group 1 keys on a full load only)
// and then reloads the world tables: adjacency (full load), statistics, nations.
void LoadSettings(Session& session, bool fullLoad);

// The settings text as the load sees it: the overrides stand right after the
// heading line, so they are found before the file's own key lines.
std::string ApplySettingOverrides(const std::string& fileText, const Session& session);

// Reads one key of the settings text into its field (its fallback value when
// the text lacks it); false when the text lacks it.
bool ReadSettingKey(const SettingKey& key, std::string_view settingsText, TGenSettings& settings);

// The nations file chosen by NationStats.
void ReadNations(Session& session);

// Province and sea statistics; with a keep flag set only that region's records
// are stored (the protected-region restore of a run).
void ReadProvinceStats(Session& session, bool keepEurope, bool keepAsia);

// Neighbour lists from the index file and the map's own (useOrigData) or the
// generation data file.
void ReadAdjacency(Session& session, bool useOrigData);

}  // namespace tarvex
