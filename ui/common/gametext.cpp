/*
 * Converts between the game's Windows-1252 bytes and Qt's Unicode strings, in both directions,
 * through the shared encoding helpers.
 */
#include "common/gametext.h"

#include <QList>

#include "textencoding.h"

namespace tarvex::ui {

QString FromGameText(const std::string& bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }

std::string ToGameText(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  // Converting one code point at a time lets a single unmappable character become one '?' while
  // the rest of the text survives.
  for (const char32_t c : text.toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    const Windows1252Text converted = Utf8ToWindows1252(one.toStdString());
    bytes += converted.problem ? std::string("?") : converted.bytes;
  }
  return bytes;
}

}  // namespace tarvex::ui
