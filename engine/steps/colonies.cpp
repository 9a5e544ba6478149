// The coastal colony a land-locked nation is given for the scenario, found by a
// short walk from its capital over land no other nation holds.
#include <vector>

#include "bounds.h"
#include "steps.h"

namespace tarvex {
namespace {

constexpr std::size_t kColonySearchLimit = 40;

void SettleColony(TProvince& p) {
  p.Owner = -1;
  if (p.ColonDifficulty > 5) p.ColonDifficulty = 5;
  p.NativCombat = 0;
  p.NativPresent = false;
  p.NativPopulation = 0;
}

}  // namespace

int FindColonySite(const Session& session, int start) {
  const World& world = session.world;
  const int provinces = LandProvinceCount(session.GenSettings);
  if (start < 1 || start > provinces) return 0;
  // Provinces of other nations and colonies already given are out of reach;
  // the nation's own provinces can be walked through.
  const int owner = world.Provinces[static_cast<std::size_t>(start)].Owner;
  std::vector<bool> closed(static_cast<std::size_t>(provinces) + 1, false);
  for (int p = 1; p <= provinces; ++p) {
    const int o = world.Provinces[static_cast<std::size_t>(p)].Owner;
    closed[static_cast<std::size_t>(p)] = o != 0 && o != owner;
  }
  std::vector<int> queue{start};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const std::int16_t id : world.Provinces[static_cast<std::size_t>(queue[next])].Adjacent) {
      if (id == 0) break;
      if (id < 1 || id > provinces || closed[static_cast<std::size_t>(id)]) continue;
      queue.push_back(id);
      closed[static_cast<std::size_t>(id)] = true;
      if (queue.size() > kColonySearchLimit) return 0;
      if (world.HasPort(id)) return id;
    }
  }
  return 0;
}

void GiveColonies(Session& session) {
  World& world = session.world;
  for (int n = 1; n <= world.LoadedNations(); ++n) world.Nations[static_cast<std::size_t>(n)].Colony = 0;
  if (session.GenSettings.FantasyMode) return;
  // Block order matters: a colony given to one nation is closed to the next.
  for (const int n : ScenarioNations(session)) {
    TNation& nation = world.Nations[static_cast<std::size_t>(n)];
    // A nation that holds a port of its own is not land-locked, even when its
    // list of known ids was too full to record the sea zone: a colony search
    // would otherwise take one of its own provinces a second time.
    bool ownsPort = false;
    ForEachListed(nation.OwnedProvinces, [&](int, int id) { ownsPort = ownsPort || world.HasPort(id); });
    if (ownsPort) nation.SeaAccess = true;
    if (nation.SeaAccess) continue;
    const int colony = FindColonySite(session, nation.StartLoc());
    if (colony == 0) continue;
    SettleColony(world.Provinces[static_cast<std::size_t>(colony)]);
    nation.Colony = static_cast<std::int16_t>(colony);
    nation.SeaAccess = true;
  }
}

}  // namespace tarvex
