// The starting relations between every pair of nations, DB\DiplomaticMatrix.csv.
// Draws: with RandomRelations, one Random(17) per pair in row order, from the
// run's sequence; the game file needs them.
#include <cstddef>
#include <vector>

#include "fileio.h"
#include "gamepaths.h"
#include "bounds.h"
#include "steps.h"
#include "writers.h"

namespace tarvex {

int RandomRelation(int draw, int modifierStep, bool sameReligion) {
  // The shared-religion bonus comes after the first clamp, so a pair pushed
  // far below the range still ends only three above its floor.
  const int value = ClampInt(draw - 8 + modifierStep, -10, 8);
  return sameReligion ? ClampInt(value + 3, -10, 8) : value;
}

std::string BuildDiplomaticMatrix(Session& session) {
  const World& world = session.world;
  const TGenSettings& s = session.GenSettings;
  const int count = world.LoadedNations();
  // Integer division truncates toward zero: -30 gives -1, not -2.
  const int step = s.NationRelationModif / 20;

  // Held as int rather than a byte: without random relations the step is
  // written unclamped, and a modifier from the settings file may exceed what a
  // signed byte holds.
  const auto side = static_cast<std::size_t>(count) + 1;
  std::vector<int> relation(side * side, 0);
  auto at = [&](int i, int j) -> int& {
    return relation[static_cast<std::size_t>(i) * side + static_cast<std::size_t>(j)];
  };
  for (int i = 1; i <= count; ++i) {
    for (int j = i + 1; j <= count; ++j) {
      const int value =
          s.RandomRelations
              ? RandomRelation(session.rng.Random(17), step, world.Nations[i].Religion == world.Nations[j].Religion)
              : step;
      at(i, j) = value;
      at(j, i) = value;
    }
  }

  std::string out;
  for (int j = 1; j <= count; ++j) out += ";" + world.Nations[j].Tag;
  out += ";END\r\n";
  for (int i = 1; i <= count; ++i) {
    out += world.Nations[i].Tag;
    for (int j = 1; j <= count; ++j) out += ";" + std::to_string(at(i, j));
    out += ";0\r\n";
  }
  out += "END;x;x;x;x;x;x;x;x;x;x;x\r\n";
  out += "x;;;;;;;;;;;\r\n";
  return out;
}

WrittenFile WriteDiplomaticMatrix(Session& session) {
  return WriteGameFile(session, kDiplomaticMatrixFile, BuildDiplomaticMatrix(session));
}

}  // namespace tarvex
