// Colonists per year for every nation, DB\Colonists.csv.
// Draws: with RandomizeDynamism, a trend and then a curve (Random(21) each) per
// nation in nation order, from the run's sequence; the game file needs them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fileio.h"
#include "gamepaths.h"
#include "steps.h"
#include "writers.h"

namespace tarvex {
namespace {

// The reference years of periods -3..3.
constexpr std::array<int, 7> kPeriodYears = {1520, 1560, 1615, 1665, 1700, 1760, 1792};

// numerator / denominator to the nearest integer, a half to the even
// neighbour; denominator > 0.
std::int64_t DivideRoundingHalfToEven(std::int64_t numerator, std::int64_t denominator) {
  std::int64_t quotient = numerator / denominator;
  std::int64_t remainder = numerator % denominator;
  if (remainder < 0) {  // step down to the floor so the remainder is 0..denominator-1
    --quotient;
    remainder += denominator;
  }
  if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0)) ++quotient;
  return quotient;
}

struct Offsets {
  int trend = 0;
  int curve = 0;
};

}  // namespace

int ColonistsPerYear(int dynamism, int period, int trend, int curve) {
  const int t = (2 * std::abs(period) - 3) * curve + period * trend;
  const int u = (period + 5) * t / 5 + 60;  // integer division truncates toward zero
  // u x (dynamism / 100) / 60 is exactly u x dynamism / 6000; integers keep
  // the halves exact, so they go to the even neighbour as they should.
  const std::int64_t w = DivideRoundingHalfToEven(std::int64_t{u} * dynamism, 6000);
  return static_cast<int>(std::clamp<std::int64_t>(w * 100, 1, 600));
}

std::string BuildColonistsTable(Session& session) {
  const World& world = session.world;
  const TGenSettings& s = session.GenSettings;
  const int count = world.LoadedNations();

  // All offsets are drawn before any row, trend then curve, nation by nation.
  std::vector<Offsets> offsets(static_cast<std::size_t>(count) + 1);
  if (s.RandomizeDynamism) {
    for (int j = 1; j <= count; ++j) {
      Offsets& o = offsets[static_cast<std::size_t>(j)];
      o.trend = session.rng.Random(21) - 10;
      o.curve = session.rng.Random(21) - 10;
    }
  }

  std::string out = "NUMBER OF COLONISTS PER YEAR DATABASE;\r\nPERIOD;MIN;NAT";
  for (int j = 1; j <= count; ++j) out += ";" + world.Nations[j].Tag;
  out += ";END\r\n";
  for (int period = -3; period <= 3; ++period) {
    out += std::to_string(kPeriodYears[static_cast<std::size_t>(period + 3)]) + ";1;1;";
    for (int j = 1; j <= count; ++j) {
      const int dynamism = s.IsNationSpecifDynamism ? world.Nations[j].Dynamism : s.CommonNationDynamism;
      const Offsets& o = offsets[static_cast<std::size_t>(j)];
      out += std::to_string(ColonistsPerYear(dynamism, period, o.trend, o.curve)) + ";";
    }
    out += "\r\n";
  }
  return out;
}

WrittenFile WriteColonistsTable(Session& session) {
  return WriteGameFile(session, kColonistsFile, BuildColonistsTable(session));
}

}  // namespace tarvex
