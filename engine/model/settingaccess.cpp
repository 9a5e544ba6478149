// Settings read and changed through the key table, one generic path for every
// key instead of one per field.
#include <limits>
#include <type_traits>

#include "settings.h"

namespace tarvex {
namespace {

// The key table hands out references for reading and writing alike; reading
// through it never changes the record.
SettingFieldRef ConstField(const SettingKey& key, const TGenSettings& settings) {
  return key.field(const_cast<TGenSettings&>(settings));
}

// True when value lies within Int's range, for example -128..127 for std::int8_t; the setters
// check it before narrowing, so an out-of-range value is refused rather than wrapped.
template <typename Int>
bool Fits(std::int64_t value) {
  return value >= std::numeric_limits<Int>::min() && value <= std::numeric_limits<Int>::max();
}

// A pointer to item index, or nothing when index is at or past the end; callers unwrap it twice,
// the optional and then the pointer, as in **item.
template <typename T>
std::optional<T*> Item(std::span<T> items, std::size_t index) {
  if (index >= items.size()) return std::nullopt;
  return &items[index];
}

}  // namespace

// Widens the field to int64 through the visitor; the generic lambda catches text and list fields,
// so a key of another kind gives nothing, just as an unknown key does.
std::optional<std::int64_t> GetSettingNumber(const TGenSettings& settings, std::string_view name) {
  const SettingKey* key = FindSettingKeyInfo(name);
  if (key == nullptr) return std::nullopt;
  return std::visit(Overloaded{
                        [](std::int8_t* v) -> std::optional<std::int64_t> { return *v; },
                        [](std::int16_t* v) -> std::optional<std::int64_t> { return *v; },
                        [](bool* v) -> std::optional<std::int64_t> { return *v ? 1 : 0; },
                        [](auto) -> std::optional<std::int64_t> { return std::nullopt; },
                    },
                    ConstField(*key, settings));
}

// Each branch checks the value first and only then assigns through the comma expression, so a
// refused value leaves the field as it was: 200 for an int8 key, or 2 for a flag, gives false and
// no change.
bool SetSettingNumber(TGenSettings& settings, std::string_view name, std::int64_t value) {
  const SettingKey* key = FindSettingKeyInfo(name);
  if (key == nullptr) return false;
  return std::visit(Overloaded{
                        [&](std::int8_t* v) { return Fits<std::int8_t>(value) && (*v = static_cast<std::int8_t>(value), true); },
                        [&](std::int16_t* v) {
                          return Fits<std::int16_t>(value) && (*v = static_cast<std::int16_t>(value), true);
                        },
                        [&](bool* v) { return (value == 0 || value == 1) && (*v = value == 1, true); },
                        [](auto) { return false; },
                    },
                    key->field(settings));
}

// Only Int16List and Int8List keys answer; an index at or past the list length, such as 9 on a
// nine-item list, gives nothing.
std::optional<std::int64_t> GetSettingItem(const TGenSettings& settings, std::string_view name, std::size_t index) {
  const SettingKey* key = FindSettingKeyInfo(name);
  if (key == nullptr) return std::nullopt;
  return std::visit(Overloaded{
                        [&](std::span<std::int16_t> items) -> std::optional<std::int64_t> {
                          if (auto item = Item(items, index)) return **item;
                          return std::nullopt;
                        },
                        [&](std::span<std::int8_t> items) -> std::optional<std::int64_t> {
                          if (auto item = Item(items, index)) return **item;
                          return std::nullopt;
                        },
                        [](auto) -> std::optional<std::int64_t> { return std::nullopt; },
                    },
                    ConstField(*key, settings));
}

// The && chain stops at the first failing test, so the item is written only when both the index
// check and the range check pass.
bool SetSettingItem(TGenSettings& settings, std::string_view name, std::size_t index, std::int64_t value) {
  const SettingKey* key = FindSettingKeyInfo(name);
  if (key == nullptr) return false;
  return std::visit(Overloaded{
                        [&](std::span<std::int16_t> items) {
                          auto item = Item(items, index);
                          return item && Fits<std::int16_t>(value) && (**item = static_cast<std::int16_t>(value), true);
                        },
                        [&](std::span<std::int8_t> items) {
                          auto item = Item(items, index);
                          return item && Fits<std::int8_t>(value) && (**item = static_cast<std::int8_t>(value), true);
                        },
                        [](auto) { return false; },
                    },
                    key->field(settings));
}

// Text and RawList fields both hold a std::string, so the one get_if covers both kinds; the
// returned optional holds a copy of the string.
std::optional<std::string> GetSettingText(const TGenSettings& settings, std::string_view name) {
  const SettingKey* key = FindSettingKeyInfo(name);
  if (key == nullptr) return std::nullopt;
  const SettingFieldRef field = ConstField(*key, settings);
  if (const auto* text = std::get_if<std::string*>(&field)) return **text;
  return std::nullopt;
}

// Any string is stored as given; nothing here checks its content, not even for a RawList key.
bool SetSettingText(TGenSettings& settings, std::string_view name, const std::string& value) {
  const SettingKey* key = FindSettingKeyInfo(name);
  if (key == nullptr) return false;
  const SettingFieldRef field = key->field(settings);
  if (const auto* text = std::get_if<std::string*>(&field)) {
    **text = value;
    return true;
  }
  return false;
}

// Only StringList keys answer; other kinds and out-of-range indexes give nothing.
std::optional<std::string> GetSettingTextItem(const TGenSettings& settings, std::string_view name,
                                              std::size_t index) {
  const SettingKey* key = FindSettingKeyInfo(name);
  if (key == nullptr) return std::nullopt;
  const SettingFieldRef field = ConstField(*key, settings);
  if (const auto* items = std::get_if<std::span<std::string>>(&field)) {
    if (index < items->size()) return (*items)[index];
  }
  return std::nullopt;
}

// An out-of-range index gives false and leaves the list untouched.
bool SetSettingTextItem(TGenSettings& settings, std::string_view name, std::size_t index, const std::string& value) {
  const SettingKey* key = FindSettingKeyInfo(name);
  if (key == nullptr) return false;
  const SettingFieldRef field = key->field(settings);
  if (const auto* items = std::get_if<std::span<std::string>>(&field)) {
    if (index >= items->size()) return false;
    (*items)[index] = value;
    return true;
  }
  return false;
}

// A list's length comes from its std::array type and not from its contents, so a default-built
// record answers for every record; scalar and text keys give 0.
std::size_t SettingItemCount(std::string_view name) {
  const SettingKey* key = FindSettingKeyInfo(name);
  if (key == nullptr) return 0;
  TGenSettings probe;
  return std::visit(Overloaded{
                        [](std::span<std::string> items) { return items.size(); },
                        [](std::span<std::int16_t> items) { return items.size(); },
                        [](std::span<std::int8_t> items) { return items.size(); },
                        [](auto) { return std::size_t{0}; },
                    },
                    key->field(probe));
}

// Every alternative of SettingFieldRef has its own branch and there is no catch-all, so adding an
// alternative stops this from compiling until it is handled here.
std::string FormatSettingValue(const SettingKey& key, const TGenSettings& settings) {
  // Joins the items with ';' and no trailing separator; an empty list gives an empty string.
  auto join = [](auto items, auto text) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ";" : "") + text(items[i]);
    return out;
  };
  // Both integer widths go through int64, so they share one to_string overload and print as
  // digits; an Int8List holding 3, -1 and 0 becomes "3;-1;0".
  auto number = [](auto v) { return std::to_string(static_cast<std::int64_t>(v)); };
  return std::visit(Overloaded{
                        [&](std::int8_t* v) { return number(*v); },
                        [&](std::int16_t* v) { return number(*v); },
                        [](bool* v) { return std::string(*v ? "1" : "0"); },
                        [](std::string* v) { return *v; },
                        [&](std::span<std::string> items) { return join(items, [](const std::string& t) { return t; }); },
                        [&](std::span<std::int16_t> items) { return join(items, number); },
                        [&](std::span<std::int8_t> items) { return join(items, number); },
                    },
                    ConstField(key, settings));
}

}  // namespace tarvex
