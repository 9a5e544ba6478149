// The configuration files are single-byte Windows-1252 text; JSON and the
// terminal want UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tarvex {

// Every byte becomes one character: ASCII as is, 0x80-0x9F by the Windows-1252
// table, 0xA0-0xFF as U+00A0-U+00FF. The five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control of the same
// number, so the conversion never loses a byte.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace tarvex
