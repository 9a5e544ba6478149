/*
 * Religion, goods and tech-group names are looked up by 1-based number in the settings' name
 * lists, and any number outside a list gives one shared empty string.
 */
#include "settings.h"

namespace tarvex {
namespace {

template <std::size_t N>
const std::string& NameOf(const std::array<std::string, N>& names, int number) {
  static const std::string kNone;
  // Number 1 is item 0; 0, negatives and numbers past N all give the static empty string, so the
  // returned reference stays valid.
  return number >= 1 && number <= static_cast<int>(N) ? names[static_cast<std::size_t>(number - 1)] : kNone;
}

}  // namespace

const std::string& ReligionName(const TGenSettings& s, int religion) { return NameOf(s.ReligNames, religion); }
const std::string& GoodsName(const TGenSettings& s, int goods) { return NameOf(s.GoodsNames, goods); }
const std::string& TechGroupName(const TGenSettings& s, int group) { return NameOf(s.TechGroupNames, group); }

}  // namespace tarvex
