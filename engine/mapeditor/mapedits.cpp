/*
 * Repaints land provinces and records each change as snapshots of its fields before and after.
 * Paint changes the world immediately through PaintProvince and returns the PaintEdit. Apply and
 * Revert then only copy snapshots back, so random mine values are never drawn again. Absorb
 * appends a later edit's changes, which lets a run of clicks revert as one step.
 */
#include "mapedits.h"

#include <algorithm>

#include "bounds.h"

namespace tarvex {

PaintedFields FieldsOf(const TProvince& p) { return {p.Terrain, p.Climate, p.Religion, p.Goods, p.MineValue}; }

void RestoreFields(TProvince& p, const PaintedFields& f) {
  p.Terrain = f.Terrain;
  p.Climate = f.Climate;
  p.Religion = f.Religion;
  p.Goods = f.Goods;
  p.MineValue = f.MineValue;
}

void PaintProvince(Session& session, int id, PaintField field, int value) {
  // Ids outside 1..land count are ignored. The value is narrowed to int8 below.
  if (id < 1 || id > LandProvinceCount(session.GenSettings)) return;
  TProvince& p = session.world.Provinces[static_cast<std::size_t>(id)];
  const auto v = static_cast<std::int8_t>(value);
  switch (field) {
    case PaintField::Terrain: p.Terrain = v; break;
    case PaintField::Climate: p.Climate = v; break;
    case PaintField::Religion: p.Religion = v; break;
    case PaintField::Goods: {
      p.Goods = v;
      const TGenSettings& s = session.GenSettings;
      // The mine value is drawn once, here. Apply later restores that same drawn value instead of
      // drawing again.
      p.MineValue = GoodsName(s, value) == "Gold"
                        ? static_cast<std::int8_t>(s.MineValueGenerator[static_cast<std::size_t>(session.rng.Random(7))])
                        : std::int8_t{0};
      break;
    }
  }
}

PaintEdit PaintEdit::Paint(Session& session, const std::vector<int>& ids, PaintField field, int value) {
  PaintEdit edit;
  edit.field_ = field;
  edit.value_ = value;
  const int count = LandProvinceCount(session.GenSettings);
  for (const int id : ids) {
    // Out-of-range ids are skipped. A repeated id is skipped too, so its first snapshot is the one
    // kept.
    if (id < 1 || id > count) continue;
    const bool seen = std::any_of(edit.changes_.begin(), edit.changes_.end(),
                                  [id](const ProvinceChange& c) { return c.id == id; });
    if (seen) continue;
    TProvince& province = session.world.Provinces[static_cast<std::size_t>(id)];
    // The before snapshot is taken before painting, and the after snapshot is read back from the
    // province. That way it holds the drawn mine value as well.
    ProvinceChange change{id, FieldsOf(province), {}};
    PaintProvince(session, id, field, value);
    change.after = FieldsOf(province);
    edit.changes_.push_back(change);
  }
  return edit;
}

std::vector<int> PaintEdit::Put(World& world, bool after) const {
  std::vector<int> ids;
  ids.reserve(changes_.size());
  // Reverting walks back, so a province painted twice in one run of clicks
  // ends with its very first fields.
  auto put = [&](const ProvinceChange& change) {
    RestoreFields(world.Provinces[static_cast<std::size_t>(change.id)], after ? change.after : change.before);
    ids.push_back(change.id);
  };
  if (after) {
    // Forward order: after Absorb, a province painted twice ends with its last fields.
    std::for_each(changes_.begin(), changes_.end(), put);
  } else {
    std::for_each(changes_.rbegin(), changes_.rend(), put);
  }
  return ids;
}

std::vector<int> PaintEdit::Apply(World& world) const { return Put(world, true); }
std::vector<int> PaintEdit::Revert(World& world) const { return Put(world, false); }

void PaintEdit::Absorb(const PaintEdit& later) {
  // Duplicates are not merged, and field_ and value_ stay those of the first edit. Text therefore
  // names the first field and counts one entry per change.
  changes_.insert(changes_.end(), later.changes_.begin(), later.changes_.end());
}

std::string PaintEdit::Text() const {
  // Indexed in the enum's order: Terrain, Climate, Religion, Goods.
  static constexpr const char* kFields[] = {"terrain", "climate", "religion", "goods"};
  return std::string("Paint ") + kFields[static_cast<int>(field_)] + " of " + std::to_string(changes_.size()) +
         " province(s)";
}

}  // namespace tarvex
