// The configuration files are single-byte Windows-1252 text; JSON and the
// terminal want UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

// Every byte becomes one character: ASCII as is, 0x80-0x9F by the Windows-1252
// table, 0xA0-0xFF as U+00A0-U+00FF. The five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control of the same
// number, so the conversion never loses a byte.
std::string Windows1252ToUtf8(std::string_view bytes);

// Where a UTF-8 text stops converting to Windows-1252.
struct Utf8Problem {
  std::size_t offset = 0;  // of the sequence in the UTF-8 text
  std::size_t length = 0;  // its bytes: the whole character, or the bytes that are not UTF-8
  // The character Windows-1252 has no byte for; empty when the bytes are not
  // UTF-8 at all (a stray or missing continuation byte, an overlong form, a
  // surrogate, beyond U+10FFFF).
  std::optional<char32_t> character;
};

struct Windows1252Text {
  std::string bytes;                   // the whole text converted; empty when `problem` is set
  std::optional<Utf8Problem> problem;  // the first character that did not convert
};

// The inverse of Windows1252ToUtf8: exactly the characters it produces come
// back as their byte, including the five C1 controls of the undefined bytes.
Windows1252Text Utf8ToWindows1252(std::string_view utf8);

}  // namespace tarvex
