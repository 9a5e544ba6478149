// Paths inside the game folder. Every file the tool touches is the game
// directory plus a fragment written the game's way ("\Config\TarvexGener.csv").
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvex {

// The game's files a run writes or copies over.
inline constexpr const char* kProvinceTableFile = "\\DB\\Province.csv";
inline constexpr const char* kGoodsTableFile = "\\DB\\Goods.csv";
inline constexpr const char* kTaxStabilityFile = "\\DB\\tax_stab.csv";
inline constexpr const char* kColonistsFile = "\\DB\\Colonists.csv";
inline constexpr const char* kTradersFile = "\\DB\\Traders.csv";
inline constexpr const char* kDiplomaticMatrixFile = "\\DB\\DiplomaticMatrix.csv";
inline constexpr const char* kRevoltTableFile = "\\DB\\Revolt.csv";
inline constexpr const char* kRevoltDefinitionsFile = "\\DB\\Revolt.txt";
// The scenario file of that name.
inline std::string ScenarioFileFragment(const std::string& name) { return "\\Scenarios\\" + name + ".eug"; }

// GameDir + fragment, with the fragment's '\' turned into native separators.
// Each part that exists in another case only (a game folder kept on a
// case-sensitive file system) takes the spelling it has on disk, so a file is
// read and replaced under its own name; a part that does not exist yet keeps
// the fragment's spelling, so new files and folders get the tool's names.
std::filesystem::path GamePath(const std::filesystem::path& gameDir, std::string_view fragment);

// What makes a folder a game folder: the tool's settings file
// Config\TarvexGener.csv and the game's database folder DB\.
bool IsGameFolder(const std::filesystem::path& dir);
// The same in words, for the user who must choose one.
inline constexpr const char* kGameFolderDescription =
    "The game folder is the folder the game is installed in: it holds the game's database folder DB and the "
    "generator's Config folder with TarvexGener.csv.";

// The absolute form shown in messages.
std::string DisplayPath(const std::filesystem::path& path);

}  // namespace tarvex
