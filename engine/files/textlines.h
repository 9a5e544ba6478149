// Building the game's text files: every line ends with CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvex {

inline void Line(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

inline std::string Num(std::int64_t value) { return std::to_string(value); }

}  // namespace tarvex
