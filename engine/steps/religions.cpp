// Nation and province religions, drawn in blocks of neighbouring ids so that
// religions form regions, and the nations' religion carried to their lands.
#include "steps.h"

#include "bounds.h"
#include "writers.h"
#include "ticketlist.h"

namespace tarvex {
namespace {

using ReligionWeights = std::array<int, kNationReligionCount + 1>;  // items 1..8

ReligionWeights WeightsFromSettings(const TGenSettings& s) {
  ReligionWeights weights{};
  for (int r = 1; r <= kNationReligionCount; ++r) weights[static_cast<std::size_t>(r)] = s.ReligProb[static_cast<std::size_t>(r - 1)];
  return weights;
}

void GenerateNationReligions(Session& session) {
  World& world = session.world;
  ReligionWeights weights = WeightsFromSettings(session.GenSettings);
  // Pagans are rare among nations, and so are orthodox and muslim ones.
  weights[1] /= 8;
  for (const int r : {5, 6, 7}) weights[static_cast<std::size_t>(r)] = weights[static_cast<std::size_t>(r)] * 2 / 3;
  TicketList<kNationReligionCount> tickets;
  for (int n = 1; n <= world.NationsLoaded; ++n) {
    tickets.Clear();
    for (int r = 1; r <= kNationReligionCount; ++r) tickets.Add(r, ReligionTickets(weights[static_cast<std::size_t>(r)]));
    // Once no weight gives a ticket, the remaining nations keep the file's religion.
    if (tickets.Count() == 0) return;
    const int r = tickets.Draw(session.rng, 0);
    weights[static_cast<std::size_t>(r)] -= 5;
    world.Nations[n].Religion = static_cast<std::int8_t>(r);
  }
}

void GenerateProvinceReligions(Session& session) {
  const TGenSettings& s = session.GenSettings;
  World& world = session.world;
  ReligionWeights weights = WeightsFromSettings(s);
  // A dispersity below 1 would never move on to the next province.
  const int blockSize = MaxOf(1, s.ReligDispersity);
  const int provinces = LandProvinceCount(s);
  TicketList<kProvinceReligionCount> tickets;
  int p = 1;
  while (p <= provinces) {
    tickets.Clear();
    for (int r = 1; r <= kProvinceReligionCount; ++r) {
      tickets.Add(r, ProvinceReligionTickets(s, world.Provinces[p], p, r, weights[static_cast<std::size_t>(r)]));
    }
    // Once no weight gives a ticket, the remaining provinces keep the file's religion.
    if (tickets.Count() == 0) return;
    const int r = tickets.Draw(session.rng, 0);
    int& weight = weights[static_cast<std::size_t>(r)];
    for (int k = 0; k < blockSize && p <= provinces && weight != 0; ++k) {
      --weight;
      world.Provinces[p].Religion = static_cast<std::int8_t>(r);
      ++p;
    }
  }
}

}  // namespace

int ReligionTickets(int weight) { return weight <= 0 ? 0 : weight + weight % 2; }

int ProvinceReligionTickets(const TGenSettings& s, const TProvince& province, int id, int religion, int weight) {
  int t = ReligionTickets(weight);
  const bool cold = province.Climate == ClimateTundra || province.Climate == ClimateCalmCold;
  if (religion != ReligionPagan && cold) t /= 2;
  if (religion == ReligionSunni || religion == ReligionShiite) t = 2 * province.MuslimFactor * t;
  // Europe here is the range without its two ends.
  if (s.EuropeRangeMin < id && id < s.EuropeRangeMax) {
    if (religion >= ReligionCatholic && religion <= ReligionReformed) t *= 3;
    if (religion == ReligionPagan) t /= 2;
  }
  return t;
}

void GenerateReligions(Session& session) {
  if (session.GenSettings.IsRandomReligNation) GenerateNationReligions(session);
  if (session.GenSettings.IsRandomReligProv) GenerateProvinceReligions(session);
}

void ApplyNationReligions(Session& session) {
  const TGenSettings& s = session.GenSettings;
  World& world = session.world;
  for (int n = 1; n <= world.NationsLoaded; ++n) {
    const TNation& nation = world.Nations[n];
    // The nation-only religion's lands are catholic.
    const std::int8_t religion = nation.Religion == kNationReligionCount ? 2 : nation.Religion;
    for (int i = 1; i <= kOwnedProvinceSlots; ++i) {
      const int q = nation.OwnedProvinces[static_cast<std::size_t>(i)];
      if (q == 0) break;
      if (q < 1 || q > s.ProvinceCount) continue;
      TProvince& province = world.Provinces[q];
      province.Religion = religion;
      // A port id that names no sea zone of the table is passed over.
      const int sea = province.PortSeaZone - s.ProvinceCount;
      if (province.PortSeaZone != 0 && sea >= 1 && sea <= MinOf(s.SeaCount, kSeaZoneCapacity)) {
        world.SeaZones[sea].HasStorm = false;
      }
    }
  }
}

}  // namespace tarvex
