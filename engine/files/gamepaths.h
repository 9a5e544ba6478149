// Paths inside the game folder. Every file the tool touches is the game
// directory plus a fragment written the game's way ("\Config\TarvexGener.csv").
#pragma once

#include <filesystem>
#include <string_view>

namespace tarvex {

// GameDir + fragment, with the fragment's '\' turned into native separators.
std::filesystem::path GamePath(const std::filesystem::path& gameDir, std::string_view fragment);

// The absolute form shown in messages.
std::string DisplayPath(const std::filesystem::path& path);

}  // namespace tarvex
