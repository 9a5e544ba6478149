#include "textencoding.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tarvex {
namespace {

// Code points of 0x80..0x9F. The undefined bytes map to themselves, as Windows'
// own conversion does: a name read back from the dump keeps every byte of the
// file, where U+FFFD would merge five different bytes into one.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    // Windows-1252 reaches no further than U+2122.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// One character decoded from the front of `text`; length 0 when its bytes
// are not well-formed UTF-8 (RFC 3629: no overlong forms, no surrogates,
// nothing past U+10FFFF), and then `bad` the bytes to blame.
struct Decoded {
  char32_t character = 0;
  std::size_t length = 0;
  std::size_t bad = 0;
};

Decoded DecodeUtf8(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1, 0};
  std::size_t length = 0;
  char32_t c = 0;
  char32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
    lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    lowest = 0x10000;
  } else {
    return {0, 0, 1};  // a continuation byte, or a lead byte no character starts with
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    if ((next & 0xC0) != 0x80) return {0, 0, i};
    c = (c << 6) | (next & 0x3F);
  }
  if (c < lowest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return {0, 0, length};
  return {c, length, 0};
}

std::optional<char> Windows1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    const char32_t c = byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char32_t{byte};
    AppendUtf8(out, c);
  }
  return out;
}

Windows1252Text Utf8ToWindows1252(std::string_view utf8) {
  Windows1252Text result;
  result.bytes.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Decoded decoded = DecodeUtf8(utf8.substr(pos));
    if (decoded.length == 0) {
      result.problem = Utf8Problem{pos, decoded.bad, std::nullopt};
      break;
    }
    const std::optional<char> byte = Windows1252Byte(decoded.character);
    if (!byte) {
      result.problem = Utf8Problem{pos, decoded.length, decoded.character};
      break;
    }
    result.bytes.push_back(*byte);
    pos += decoded.length;
  }
  if (result.problem) result.bytes.clear();
  return result;
}

}  // namespace tarvex
