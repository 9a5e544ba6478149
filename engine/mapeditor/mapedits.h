// Repainting provinces as edit values: each holds the fields of every
// province it changed, before and after, and applies or reverts them exactly
// (the drawn mine values included), reporting the provinces it touched.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session.h"

namespace tarvex {

// What a legend pick or a painting click sets.
enum class PaintField { Terrain, Climate, Religion, Goods };

// A province's fields that painting can change.
struct PaintedFields {
  std::int8_t Terrain = 0;
  std::int8_t Climate = 0;
  std::int8_t Religion = 0;
  std::int8_t Goods = 0;
  std::int8_t MineValue = 0;
  bool operator==(const PaintedFields&) const = default;
};
PaintedFields FieldsOf(const TProvince& province);
void RestoreFields(TProvince& province, const PaintedFields& fields);

// Sets the field of land province `id` to `value`. Goods follow the mine rule:
// a province whose new goods are named exactly "Gold" draws its mine value
// from MineValueGenerator with Random(7), any other gets 0.
void PaintProvince(Session& session, int id, PaintField field, int value);

struct ProvinceChange {
  int id = 0;
  PaintedFields before;
  PaintedFields after;
  bool operator==(const ProvinceChange&) const = default;
};

class PaintEdit {
 public:
  // Paints the provinces now (the world changes, mine values are drawn) and
  // keeps what changed; land provinces only, each once.
  static PaintEdit Paint(Session& session, const std::vector<int>& ids, PaintField field, int value);

  // Puts the after or the before fields back; the ids touched, in order.
  std::vector<int> Apply(World& world) const;
  std::vector<int> Revert(World& world) const;
  // A later edit of the same run of clicks joins this one: one undo step.
  void Absorb(const PaintEdit& later);

  PaintField Field() const { return field_; }
  int Value() const { return value_; }
  const std::vector<ProvinceChange>& Changes() const { return changes_; }
  bool Empty() const { return changes_.empty(); }
  // "Paint terrain of 4 province(s)", for the undo history.
  std::string Text() const;

 private:
  std::vector<int> Put(World& world, bool after) const;

  PaintField field_ = PaintField::Terrain;
  int value_ = 0;
  std::vector<ProvinceChange> changes_;
};

}  // namespace tarvex
