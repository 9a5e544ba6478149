/*
 * Converts between the SpecifiedMajors text, a list of tags separated by ';', and the editor's
 * major slots. ApplyMajorSlots rebuilds MajorSet, that text and ChosenCapitals from the slots, and
 * it moves capitals at once. PlaceChosenCapitals places the stored capitals again later. Both rely
 * on MoveCapital, which gives the province to the nation and moves any loaded nation that held it.
 */
#include "majorslots.h"

#include <algorithm>

#include "bounds.h"

namespace tarvex {
namespace {

constexpr std::size_t kMajorFieldLimit = 99;

bool IsLoadedNation(const World& world, int n) { return n >= 1 && n <= world.LoadedNations(); }

int NationByTag(const World& world, const std::string& tag) {
  for (int n = 1; n <= world.LoadedNations(); ++n) {
    if (world.Nations[static_cast<std::size_t>(n)].Tag == tag) return n;
  }
  return 0;
}

// The fields of SpecifiedMajors: at most 8, each cut to 99 characters.
std::vector<std::string> MajorFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  // `pos <= size` yields a final empty field. For example, "FRA;ENG;" gives FRA, ENG and "", and
  // an empty text gives one empty field.
  while (static_cast<int>(fields.size()) < kMajorSlots && pos <= text.size()) {
    std::size_t end = text.find(';', pos);
    if (end == std::string::npos) end = text.size();
    fields.push_back(text.substr(pos, std::min(end - pos, kMajorFieldLimit)));
    pos = end + 1;
  }
  return fields;
}

// The next province after `after` that no nation holds (colonies count as
// unowned), wrapping round to the first; 0 when every one is held.
int NextUnowned(const World& world, int after, int count) {
  for (int step = 1; step <= count; ++step) {
    // Ids after `after` are tried in order and wrap round. With count 5 and after 4, the order is
    // 5, 1, 2, 3, 4.
    const int id = (after - 1 + step) % count + 1;
    if (world.Provinces[static_cast<std::size_t>(id)].Owner <= 0) return id;
  }
  return 0;
}

void MoveCapital(World& world, int n, int capital, int count) {
  TNation& nation = world.Nations[static_cast<std::size_t>(n)];
  const int current = nation.StartLoc();
  // The old capital is cleared only when it is a valid province that this nation still owns.
  if (current >= 1 && current <= kProvinceCapacity && world.Provinces[static_cast<std::size_t>(current)].Owner == n) {
    world.Provinces[static_cast<std::size_t>(current)].Owner = 0;
  }
  nation.Specifics |= SpecificFixedStartLoc;
  TProvince& province = world.Provinces[static_cast<std::size_t>(capital)];
  const int previous = province.Owner;
  nation.StartLoc() = static_cast<std::int16_t>(capital);
  province.Owner = static_cast<std::int16_t>(n);
  // The function stops when the province was unowned, was already this nation's, or was held by an
  // id that is not a loaded nation.
  if (previous <= 0 || previous == n || !IsLoadedNation(world, previous)) return;
  // The nation that held the province moves to the next free one after it.
  const int moved = NextUnowned(world, capital, count);
  if (moved == 0) return;
  world.Nations[static_cast<std::size_t>(previous)].StartLoc() = static_cast<std::int16_t>(moved);
  world.Provinces[static_cast<std::size_t>(moved)].Owner = static_cast<std::int16_t>(previous);
}

}  // namespace

MajorSlots SlotsFromSpecifiedMajors(const Session& session) {
  MajorSlots slots{};
  const std::vector<std::string> fields = MajorFields(session.GenSettings.SpecifiedMajors);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].empty()) continue;
    const int n = NationByTag(session.world, fields[i]);
    // Slot k takes field k-1, with no capital. An unknown tag leaves its slot unset.
    if (n != 0) slots[i + 1] = {true, n, 0};
  }
  return slots;
}

bool ChooseSlotCapital(MajorSlots& slots, int k, int p) {
  // A province already held by any slot is refused, this slot included.
  if (p == 0 || k < 1 || k > kMajorSlots) return false;
  for (int j = 1; j <= kMajorSlots; ++j) {
    if (slots[static_cast<std::size_t>(j)].capital == p) return false;
  }
  slots[static_cast<std::size_t>(k)].capital = p;
  return true;
}

// Only the first three characters are compared with the tags.
int NationByTypedText(const World& world, const std::string& text) { return NationByTag(world, text.substr(0, 3)); }

std::string ApplyMajorSlots(Session& session, const MajorSlots& slots) {
  World& world = session.world;
  std::string& specified = session.GenSettings.SpecifiedMajors;
  const int count = LandProvinceCount(session.GenSettings);
  world.MajorSet.reset();
  specified.clear();
  std::vector<std::pair<std::string, int>> chosen;
  for (int k = 1; k <= kMajorSlots; ++k) {
    const MajorSlot& slot = slots[static_cast<std::size_t>(k)];
    if (!slot.enabled || !IsLoadedNation(world, slot.nation)) continue;
    const TNation& nation = world.Nations[static_cast<std::size_t>(slot.nation)];
    // MajorSet was reset above, so a nation already set here came from an earlier slot. That error
    // is returned as text; an empty string means success.
    if (world.IsMajor(slot.nation)) return nation.Tag + " : " + nation.Name + " is selected more than once!";
    world.MajorSet.set(static_cast<std::size_t>(slot.nation));
    specified += nation.Tag + ";";
    // A capital outside 1..count is neither moved nor remembered.
    if (slot.capital >= 1 && slot.capital <= count) {
      MoveCapital(world, slot.nation, slot.capital, count);
      chosen.emplace_back(nation.Tag, slot.capital);
    }
  }
  session.ChosenCapitals = std::move(chosen);
  return {};
}

void PlaceChosenCapitals(Session& session) {
  World& world = session.world;
  const int count = LandProvinceCount(session.GenSettings);
  const std::vector<std::string> majors = MajorFields(session.GenSettings.SpecifiedMajors);
  for (const auto& [tag, capital] : session.ChosenCapitals) {
    // A nation the user has since taken off the majors text keeps no capital.
    if (std::find(majors.begin(), majors.end(), tag) == majors.end()) continue;
    const int n = NationByTag(world, tag);
    if (n != 0 && capital >= 1 && capital <= count) MoveCapital(world, n, capital, count);
  }
}

}  // namespace tarvex
