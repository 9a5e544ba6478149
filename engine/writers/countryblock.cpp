// One country block of the scenario file per nation, from the nation as the
// run left it (its colony included).
#include <vector>

#include "writers.h"
#include "textlines.h"

namespace tarvex {
namespace {

// Average of the slots a nation could not fill, given to each of its cities.
int CityBonus(const TGenSettings& s, const TNation& nation) {
  // A nonzero StartingCountrySize replaces the nation's own Size. For example, planned 5 and
  // shortfall 2 give held 3, and k = 4, 5 add 7000 + 6000 = 13000, so each of the 3 cities gets
  // 4333.
  const int planned = s.StartingCountrySize != 0 ? s.StartingCountrySize : nation.Size;
  const int held = planned - nation.Shortfall;
  if (held < 1) return 0;  // placement always leaves the capital
  int sum = 0;
  for (int k = held + 1; k <= planned; ++k) sum += 11000 - 1000 * k;
  return sum / held;
}

// The returned text closes the brace that the country block's religion line opens; the exotic name
// turns into pagan.
std::string ReligionType(const TGenSettings& s, int religion) {
  const std::string& name = ReligionName(s, religion);
  if (name == "exotic") return "pagan } ";
  const bool protestantOrOther = religion == ReligionProtestant || religion == ReligionReformed || religion == ReligionExotic;
  // Without AdvancedReligStart, protestant, reformed and exotic nations start with the catholic
  // religion.
  if (!s.AdvancedReligStart && protestantOrOther) return ReligionName(s, ReligionCatholic) + "}";
  if (s.EdictOfTolerance && religion == ReligionExotic) return ReligionName(s, ReligionCatholic) + "}";
  return name + "}";
}

// The leader's name is the nation tag followed by the title, and its movement is set by the
// caller.
void AppendLeader(std::string& out, const std::string& tag, int id, const char* title, const char* category,
                  int movement) {
  Line(out, "    leader = { id = { type = 4712 id = " + Num(id) + "}");
  Line(out, "      name = \"" + tag + " " + title + "\"  category = " + category);
  Line(out, "      location = 0 rank = 25  fire = 0 shock = 1 siege = 0 movement = " + Num(movement));
  Line(out, "      startdate = { year = 1490 month = june day = 3 }");
  Line(out, "      deathdate = { year = 1550 month = june day = 3 } }");
}

// The first match wins: luxury, then refinery, then goods. Null means no manufactory lines are
// written.
const char* ManufactoryKind(const TNation& nation) {
  if (nation.Has(SpecificLuxury)) return "luxury";
  if (nation.Has(SpecificRefinery)) return "refinery";
  if (nation.Has(SpecificGoods) || nation.Has(SpecificWeapons) || nation.Has(SpecificNavalEquipment)) return "goods";
  return nullptr;
}

}  // namespace

// An n outside 1..LoadedNations gives an empty block. The block is written as the header, the
// capital city, the other cities, the colony, the land units, the naval units and then the
// technology.
std::string WriteCountryBlock(const Session& session, int n) {
  const World& world = session.world;
  const TGenSettings& s = session.GenSettings;
  if (n < 1 || n > world.LoadedNations()) return {};
  const TNation& nation = world.Nations[static_cast<std::size_t>(n)];
  const int capital = nation.StartLoc();
  const bool major = world.IsMajor(n);
  // Most specifics pass through this gate, so they count only when IsNationSpecifics is set.
  auto has = [&](TNationSpecific k) { return s.IsNationSpecifics && nation.Has(k); };

  std::string owned;
  ForEachListed(nation.OwnedProvinces, [&](int, int id) { owned += " " + Num(id); });
  const int colony = nation.Colony;
  // The colony is appended to owned, so the owned, controlled and national lists all name it. The
  // known list starts from owned and adds KnownExtra.
  if (colony > 0) owned += " " + Num(colony);
  std::string known = owned;
  ForEachListed(nation.KnownExtra, [&](int, int id) { known += " " + Num(id); });

  std::string out;
  Line(out, "country = {");
  Line(out, "  tag = " + nation.Tag);
  // The nation's own AI file is used only when it is set and either start locations move little
  // (RandomStartLoc below 4) or one of the two flags that keep nations in place is on.
  const bool ownAi =
      !nation.AiFile.empty() && (s.RandomStartLoc < 4 || s.RandomizeUnknownsOnly || s.DontMoveEuroNations);
  Line(out, "  ai = \"" + (ownAi ? nation.AiFile : std::string("fantasia.ai")) + "\"");
  if (s.BadBoy > 0) Line(out, "  badboy = " + Num(s.BadBoy));
  Line(out, "  colonialattempts = 0");
  Line(out, "  colonialnation = yes");
  Line(out, "  major = no");
  if (has(SpecificBank)) Line(out, "  bank = yes");
  int colonists = 0;
  // In fantasy mode, colonists come only from the population specific. Otherwise a nation with sea
  // access gets 3 and a nation without it gets 6.
  if (s.FantasyMode) {
    colonists = has(SpecificPopulation) ? 2 : 0;
  } else {
    colonists = nation.SeaAccess ? 3 : 6;
  }
  Line(out, "  colonists = " + Num(colonists) + ".000000");
  Line(out, "  merchants = " + Num(has(SpecificCoT) ? 3 : 0) + ".000000");
  Line(out, "  cancelledloans = 0");
  Line(out, "  extendedloans = 0");
  // The nation's own gold takes priority, then MajorFunds for majors, then StartingFunds.
  const std::int64_t treasury = s.IsNationSpecifGold ? nation.Gold : major ? MajorFunds(s) : s.StartingFunds;
  Line(out, "  treasury = " + Num(treasury) + ".000000");
  Line(out, "  inflation = 0.000000");
  Line(out, "  religion = { type = " + ReligionType(s, nation.Religion));
  if (!s.AIChangesReligion) Line(out, "  changedreligion = { year = 1793 month = january day = 0 }");

  // Only majors in an explored world get the shared explored list. All other nations know just
  // their own provinces plus KnownExtra.
  if (s.WorldIsExplored && major) {
    Line(out, "  knownprovinces = { " + world.ExploredList + " }");
  } else {
    Line(out, "  knownprovinces = {" + known + " }");
  }
  Line(out, "  ownedprovinces = {" + owned + " }");
  Line(out, "  controlledprovinces = {" + owned + " }");
  Line(out, "  nationalprovinces = {" + owned + " }");

  const int bonus = CityBonus(s, nation);
  // The capital's fortress is 2, plus 1 with the fortress specific and plus 1 with BigFortresses.
  // Every other city is one level lower.
  const int fortress = (has(SpecificFortress) ? 3 : 2) + (s.BigFortresses ? 1 : 0);
  Line(out, "  city = {");
  Line(out, "    fortress = { level = " + Num(fortress) + ".000000 }");
  Line(out, "    population = " + Num((has(SpecificPopulation) ? 30000 : 15000) + bonus));
  if (has(SpecificBarrack)) Line(out, "    barrack = yes");
  if (has(SpecificBailiff)) Line(out, "    bailiff = yes");
  if (has(SpecificCityrights)) Line(out, "    cityrights = yes");
  if (has(SpecificCourthouse)) Line(out, "    courthouse = yes");
  if (has(SpecificShipyard) && world.HasPort(capital)) Line(out, "    shipyard = yes");
  Line(out, "    location = " + Num(capital));
  Line(out, "    capital = yes");
  // The construction line always says luxury, whatever manufactory kind is written.
  if (const char* kind = s.IsNationSpecifics ? ManufactoryKind(nation) : nullptr) {
    Line(out, std::string("    manufactory = ") + kind);
    Line(out, "    construction = luxury");
    Line(out, "    date = { year = 1480 month = january day = 7 }");
  }
  Line(out, "  }");
  Line(out, "");

  // Position 1 is the capital, which is written above. Population falls by 1000 for each later
  // position: j = 2 gives 9000 + bonus and j = 5 gives 6000 + bonus.
  ForEachListed(nation.OwnedProvinces, [&](int j, int id) {
    if (j < 2) return;
    Line(out, "  city = {");
    Line(out, "    fortress = { level = " + Num(fortress - 1) + ".000000 }");
    Line(out, "    population = " + Num((6 - j) * 1000 + 5000 + bonus));
    if (has(SpecificBailiff)) Line(out, "    bailiff = yes");
    if (has(SpecificCityrights)) Line(out, "    cityrights = yes");
    if (has(SpecificCourthouse)) Line(out, "    courthouse = yes");
    Line(out, "    location = " + Num(id));
    Line(out, "  }");
    Line(out, "");
  });

  // The colony gets a bare city with 50 people and no fortress or buildings.
  if (colony > 0) {
    Line(out, "  city = {");
    Line(out, "    population = 50");
    Line(out, "    location = " + Num(colony));
    Line(out, "  }");
    Line(out, "");
  }

  // Fantasy worlds have no conquistadors unless asked for; a nation that splits
  // its army sends the cavalry off with him.
  const bool leader = !s.FantasyMode || s.GetConquistador;
  // This check calls nation.Has directly rather than the gated has, so it does not depend on
  // IsNationSpecifics.
  const bool split = leader && nation.Has(SpecificSplitArmy);
  const Army army = StartingArmyOf(s, nation, major);
  Line(out, "  landunit = {");
  // Unit ids n*10, n*10+1, n*10+5 and n*10+6 keep each nation's units inside its own block of ten.
  // Leader ids 10800+n and 10900+n do the same for leaders.
  Line(out, "    id = { type = 9423 id = " + Num(n * 10) + "}");
  Line(out, "    name = \"1st Army\"");
  Line(out, "    location = " + Num(capital));
  // When the army is split, the conquistador leaves this unit and leads the cavalry expedition
  // instead.
  if (leader && !split) AppendLeader(out, nation.Tag, 10800 + n, "Conquistador", "conquistador", 3);
  Line(out, "    infantry = " + Num(army.infantry));
  Line(out, "    cavalry = " + Num(split ? 0 : army.cavalry));
  Line(out, "    artillery = " + Num(army.artillery));
  Line(out, "  }");

  if (split) {
    // With nation-specific armies, a nation with no cavalry of its own still sends 1000 cavalry.
    const std::int64_t expedition = s.IsNationSpecifArmy && nation.Cavalry == 0 ? 1000 : army.cavalry;
    Line(out, "  landunit = {");
    Line(out, "    id = { type = 9423 id = " + Num(n * 10 + 1) + "}");
    Line(out, "    name = \"" + nation.Tag + " Conquistador's Expedition\"");
    Line(out, "    location = " + Num(capital));
    AppendLeader(out, nation.Tag, 10800 + n, "Conquistador", "conquistador", 2);
    Line(out, "    infantry = 0");
    Line(out, "    cavalry = " + Num(expedition));
    Line(out, "    artillery = 0");
    Line(out, "  }");
  }

  // The fleet needs both the port specific and a port in the capital.
  if (has(SpecificPort) && world.HasPort(capital)) {
    const Fleet fleet = StartingFleet(s, nation);
    Line(out, "  navalunit = {");
    Line(out, "    id = { type = 9424 id = " + Num(n * 10 + 5) + "}");
    Line(out, "    name = \"1st Fleet\"");
    Line(out, "    location = " + Num(capital));
    Line(out, "    warships = " + Num(fleet.warships));
    Line(out, "    galleys = " + Num(fleet.galleys));
    Line(out, "    transports = " + Num(fleet.transports));
    Line(out, "  }");
  }

  if (leader && nation.SeaAccess) {
    // The explorer's ship is placed at the colony when there is one, otherwise at the first owned
    // province with a port in list order. With neither, no explorer is written even though the
    // nation has sea access.
    int harbour = colony;
    if (harbour == 0) {
      ForEachListed(nation.OwnedProvinces, [&](int, int id) {
        if (harbour == 0 && world.HasPort(id)) harbour = id;
      });
    }
    if (harbour != 0) {
      Line(out, "  navalunit = {");
      Line(out, "    id = { type = 9424 id = " + Num(n * 10 + 6) + "}");
      Line(out, "    name = \"" + nation.Tag + " Explorer's Expedition\"");
      Line(out, "    location = " + Num(harbour));
      AppendLeader(out, nation.Tag, 10900 + n, "Explorer", "explorer", 0);
      Line(out, "    warships = 2");
      Line(out, "    galleys = 0");
      Line(out, "    transports = 0");
      Line(out, "  }");
    }
  }

  Line(out, "  technology = {");
  // Without nation-specific values, infra and trade start at 1, land and naval at 2, and stability
  // at 3.
  const bool ownTech = s.IsNationSpecifTech;
  Line(out, "    infra = { level = " + Num(ownTech ? nation.InfraTech : 1) + " value = 0 }");
  Line(out, "    trade = { level = " + Num(ownTech ? nation.TradeTech : 1) + " value = 0 }");
  Line(out, "    land = { level = " + Num(ownTech ? nation.LandTech : 2) + " value = 0 }");
  Line(out, "    naval = { level = " + Num(ownTech ? nation.NavalTech : 2) + " value = 0 }");
  Line(out, "    stability = { level = " + Num(s.IsNationSpecifStabil ? nation.Stability : 3) + " value = 0 }");
  Line(out, "    group = " + TechGroupName(s, s.IsNationSpecifTechGroup ? nation.TechGroup : s.CommonTechGroup));
  Line(out, "  }");
  Line(out, "}");
  Line(out, "");
  return out;
}

}  // namespace tarvex
