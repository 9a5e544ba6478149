// What a left click on the map does, as small tool classes: look only, paint
// one field with one value, choose the capital of major slot k. The tool code
// of the Parts (0, 1..8, 10..58) is derived from the tool.
#pragma once

#include <memory>

#include "mapedits.h"

namespace tarvex {

class MapDocument;

// Tool codes of a click on the map: 0 view only, 1..8 the capital of a major
// slot, then a painting base plus the value.
inline constexpr int kTerrainToolBase = 10;
inline constexpr int kGoodsToolBase = 20;
inline constexpr int kReligionToolBase = 40;
inline constexpr int kClimateToolBase = 50;
int ToolCode(PaintField field, int value);
// The field and value a painting tool code sets; false for 0..8 and unknown codes.
bool PaintOfToolCode(int code, PaintField& field, int& value);

enum class PointerShape { Arrow, Hand, Cross };

class MapTool {
 public:
  virtual ~MapTool() = default;
  virtual int Code() const = 0;
  virtual PointerShape Pointer() const = 0;
  // A left click that found province p (0 for none); returns the province
  // the click shows, 0 when it shows none.
  virtual int Click(MapDocument& document, int p) const = 0;
};

class ViewTool final : public MapTool {
 public:
  int Code() const override { return 0; }
  PointerShape Pointer() const override { return PointerShape::Arrow; }
  int Click(MapDocument& document, int p) const override;
};

class PaintTool final : public MapTool {
 public:
  PaintTool(PaintField field, int value) : field_(field), value_(value) {}
  int Code() const override { return ToolCode(field_, value_); }
  PointerShape Pointer() const override { return PointerShape::Cross; }
  int Click(MapDocument& document, int p) const override;
  PaintField Field() const { return field_; }
  int Value() const { return value_; }

 private:
  PaintField field_;
  int value_;
};

class CapitalTool final : public MapTool {
 public:
  explicit CapitalTool(int slot) : slot_(slot) {}
  int Code() const override { return slot_; }
  PointerShape Pointer() const override { return PointerShape::Hand; }
  int Click(MapDocument& document, int p) const override;
  int Slot() const { return slot_; }

 private:
  int slot_;
};

// The tool a code stands for: view only for 0 and for unknown codes.
std::unique_ptr<MapTool> ToolOfCode(int code);

}  // namespace tarvex
