// Colonisation, trade and native values, then manpower and income.
#include "steps.h"

namespace tarvex {
namespace {

// ClampInt(Random(modifier + 9) + 1, 1, 9): the modifier widens or narrows the
// range of values drawn.
std::int8_t DrawOneToNine(RandomGenerator& rng, int modifier) {
  return static_cast<std::int8_t>(ClampInt(rng.Random(modifier + 9) + 1, 1, 9));
}

// trunc(value x (modifier + 5) / 5), exact in integers: no product that is
// whole comes out one too low.
int ScaleByModifier(int value, int modifier) { return value * (modifier + 5) / 5; }

// Walks land provinces 1..LandProvinceCount in id order, so each step draws its numbers in that
// order.
template <typename Step>
void ForEachProvince(Session& session, Step step) {
  const int provinces = LandProvinceCount(session.GenSettings);
  for (int p = 1; p <= provinces; ++p) step(session.world.Provinces[p]);
}

}  // namespace

void GenerateProvinceValues(Session& session) {
  const TGenSettings& s = session.GenSettings;
  RandomGenerator& rng = session.rng;
  if (s.IsRandomColonDiff) {
    ForEachProvince(session, [&](TProvince& p) { p.ColonDifficulty = DrawOneToNine(rng, s.ColonDifficultyModif); });
  }
  if (s.IsRandomTradeNegotiation) {
    ForEachProvince(session, [&](TProvince& p) { p.TradeNegotiation = DrawOneToNine(rng, s.TradeNegotiationModif); });
  }
  if (s.IsRandomNativTolerance) {
    ForEachProvince(session, [&](TProvince& p) { p.NativTolerance = DrawOneToNine(rng, s.NativToleranceModif); });
  }
  if (s.IsRandomNativPopulation) {
    ForEachProvince(session, [&](TProvince& p) {
      // Random(20) times (modifier + 5): with modifier 0 that is 0..95 in fives, raised to at
      // least 5; larger modifiers are cut at 127.
      p.NativPopulation = static_cast<std::int16_t>(ClampInt(rng.Random(20) * (s.NativPopulationModif + 5), 5, 127));
      // A province given a population is given natives.
      if (!p.NativPresent) p.NativPresent = true;
      if (p.NativCombat == 0) p.NativCombat = 1;
    });
  }
  // Runs after the population step, so a combat of 0 clears the natives and population that step
  // gave.
  if (s.IsRandomNativCombat) {
    ForEachProvince(session, [&](TProvince& p) {
      // With modifier 0 the draw plus 5 is 5..24, which divided by 6 gives 0..4, kept to 0..3;
      // only a draw of 0 gives no natives.
      const int v = ClampInt((rng.Random(2 * s.NativCombatModif + 20) + 5) / 6, 0, 3);
      p.NativCombat = static_cast<std::int8_t>(v);
      p.NativPresent = v != 0;
      if (v == 0) p.NativPopulation = 0;
    });
  }
}

void GenerateManpowerAndIncome(Session& session) {
  const TGenSettings& s = session.GenSettings;
  RandomGenerator& rng = session.rng;
  if (s.IsRandomManpower) {
    ForEachProvince(session, [&](TProvince& p) {
      // Owned provinces all take item 5 of the terrain table; only unowned ones use their own
      // terrain.
      int base = s.TerainManpowerModif[5];
      if (p.Owner == 0) {
        base = p.Terrain >= 0 && p.Terrain < kTerrainCount ? s.TerainManpowerModif[static_cast<std::size_t>(p.Terrain)] : 0;
      }
      // Example: base 4 and modifier 0 give Random(8), unchanged by the scale, plus 2, so manpower
      // is 2..9.
      p.Manpower = static_cast<std::int8_t>(ScaleByModifier(rng.Random(2 * base), s.ManpowerModif) + 2);
    });
  }
  if (s.IsRandomIncome) {
    ForEachProvince(session, [&](TProvince& p) {
      const int m = p.Manpower;
      // Built on Manpower, so it must follow the manpower step: manpower 4 with modifier 0 gives
      // income 4..7.
      p.Income = static_cast<std::int8_t>(ScaleByModifier(rng.Random(m) + m, s.IncomeModif));
    });
  }
}

}  // namespace tarvex
