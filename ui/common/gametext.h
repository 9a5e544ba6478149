// The game's texts are Windows-1252; the windows show and take Unicode.
#pragma once

#include <string>

#include <QString>

namespace tarvex::ui {

QString FromGameText(const std::string& bytes);
// A character Windows-1252 cannot hold becomes '?'.
std::string ToGameText(const QString& text);

}  // namespace tarvex::ui
