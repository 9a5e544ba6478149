// The scenario file: header, global data, centres of trade, province
// religions and the country blocks.
// Draws: the centres of trade left to chance draw their nations (Random(nations),
// redrawn on a repeat) from the run's sequence; the game file needs them.
#include "writers.h"

#include <array>
#include <vector>

#include "fileio.h"
#include "gamepaths.h"
#include "steps.h"
#include "bounds.h"
#include "textlines.h"

namespace tarvex {
namespace {

// Returns a reference, so the empty fallback is a function-local static that outlives the call. An
// id outside 1..kProvinceCapacity reads as an empty name rather than indexing the province table.
const std::string& ProvinceName(const World& world, int id) {
  static const std::string kNone;
  return id >= 1 && id <= kProvinceCapacity ? world.Provinces[static_cast<std::size_t>(id)].Name : kNone;
}

// Gives the nation's own gold when gold is nation-specific, otherwise the major's share of the
// common funds. Both callers, the header entry and the preview, pass majors only.
std::int64_t Funds(const TGenSettings& s, const TNation& nation) {
  return s.IsNationSpecifGold ? nation.Gold : MajorFunds(s);
}

// Planned size less what placement could not give, in the game's 8-bit field.
int Cities(const TGenSettings& s, const TNation& nation) {
  // A StartingCountrySize of 0 takes each nation's own size. For example, a planned size of 5 with
  // a shortfall of 2 writes 3. The header's numcities and the preview show the same number because
  // both come from here.
  const int planned = s.StartingCountrySize > 0 ? s.StartingCountrySize : nation.Size;
  return static_cast<std::int8_t>(planned - nation.Shortfall);
}

// The specifics the preview lists, in the order a player reads them.
constexpr TNationSpecific kListedSpecifics[] = {
    SpecificPort,       SpecificFortress, SpecificCoT,      SpecificBailiff,        SpecificCourthouse,
    SpecificCityrights, SpecificShipyard, SpecificPopulation, SpecificBarrack,      SpecificLuxury,
    SpecificRefinery,   SpecificGoods,    SpecificWeapons,  SpecificNavalEquipment, SpecificBank,
};

// The description a player reads when choosing the nation; ends with a line end
// so the closing quote stands on its own line.
std::string NationPreview(const Session& session, const TNation& nation) {
  const TGenSettings& s = session.GenSettings;
  std::string out;
  if (s.EditorEnabled) Line(out, "! ! ! PREVIEW IS ENABLED ! ! !");
  Line(out, "Capital province:     " + ProvinceName(session.world, nation.StartLoc()));
  // Same number as the header's numcities, since both use Cities.
  Line(out, "Size:                                 " + Num(Cities(s, nation)));
  Line(out, "Religion:                       " + ReligionName(s, nation.Religion));
  // In fantasy mode dynamism shows as a fixed 6, whatever the nation or the common setting holds.
  if (s.FantasyMode) {
    Line(out, "Dynamism:                  6");
  } else {
    // Dynamism is kept in hundredths, so 150 shows as 1.5 and 100 as 1.
    const int dynamism = s.IsNationSpecifDynamism ? nation.Dynamism : s.CommonNationDynamism;
    Line(out, "Dynamism:                  " + FormatHundredths(dynamism));
  }
  // Nation gold or MajorFunds, always labelled for normal difficulty.
  Line(out, "Gold:                                " + Num(Funds(s, nation)) + " (normal dif.)");
  Line(out,
       "Research group:        " + TechGroupName(s, s.IsNationSpecifTechGroup ? nation.TechGroup : s.CommonTechGroup));
  // Without nation-specific tech every nation previews 2 for infra and trade and 1 for land and
  // naval.
  if (s.IsNationSpecifTech) {
    Line(out, "Infra tech level:         " + Num(nation.InfraTech));
    Line(out, "Trade tech level:       " + Num(nation.TradeTech));
    Line(out, "Land tech level:          " + Num(nation.LandTech));
    Line(out, "Naval tech level:        " + Num(nation.NavalTech));
  } else {
    Line(out, "Infra tech level:         2");
    Line(out, "Trade tech level:       2");
    Line(out, "Land tech level:          1");
    Line(out, "Naval tech level:        1");
  }
  // Shows 3 unless each nation has its own stability.
  Line(out, "Stability:                        " + (s.IsNationSpecifStabil ? Num(nation.Stability) : "3"));

  // The preview is written for majors only.
  const Army army = StartingArmyOf(s, nation, true);
  // Printed as infantry/cavalry/artillery. With the common army artillery stays 0, for example
  // 12000/6000/0.
  Line(out, "Army strength:         " + Num(army.infantry) + "/" + Num(army.cavalry) + "/" + Num(army.artillery));

  const Fleet fleet = StartingFleet(s, nation);
  // Printed as warships/galleys/transports. With the common navy galleys are always 0.
  Line(out, "Navy strength:           " + Num(fleet.warships) + "/" + Num(fleet.galleys) + "/" + Num(fleet.transports));

  Line(out, "Other nation specifics:");
  // Walks kListedSpecifics, so the lines keep that array's order whatever the bit values are.
  for (const TNationSpecific bit : kListedSpecifics) {
    // With ForceCoTtoMajor set, AppendCentresOfTrade writes a centre for each major. The preview
    // therefore lists CoT for it even when the nation lacks the bit.
    const bool forcedCoT = bit == SpecificCoT && s.ForceCoTtoMajor;
    if (nation.Has(bit) || forcedCoT) Line(out, std::string("   ") + SpecificKeywordOf(bit));
  }
  return out;
}

// Writes the scenario's name and years, then one selection entry per major in id order. A closing
// brace and a blank line follow.
void AppendHeader(std::string& out, const Session& session) {
  const TGenSettings& s = session.GenSettings;
  Line(out, "header = {");
  Line(out, "    name = \"" + s.ScenarioName + "\"");
  Line(out, "    desc = \"scenarios\\data\\fantasia.txt\\fantasy_histdesc.txt\"");
  Line(out, "    picture = \"scenarios\\data\\Fantasy.bmp\"");
  Line(out, "    startyear = " + Num(s.StartYear));
  Line(out, "    endyear = " + Num(s.EndYear));
  Line(out, "    id = { type = 4712 id = 11001 }");
  Line(out, "    set_rand_events = 1");
  Line(out, "    set_basevp = 1");
  Line(out, "");
  const World& world = session.world;
  // Walks nations 1..LoadedNations. Non-majors get no selection entry.
  for (int n = 1; n <= world.LoadedNations(); ++n) {
    if (!world.IsMajor(n)) continue;
    const TNation& nation = world.Nations[static_cast<std::size_t>(n)];
    Line(out, nation.Tag + " = {");
    Line(out, "  desc = \"ALL_F_HISTDESC\"");
    // Appended without Line, so the preview starts on the same line as the opening quote. The
    // preview ends with its own line end, so the quote written next stands alone.
    out += "  scenariotactics = \"" + NationPreview(session, nation);
    Line(out, "\"");
    Line(out, "  countrytactics = \"ALL_F_VPTACTIC\"");
    Line(out, "  picture = \"scenarios\\data\\FANTASY.bmp\"");
    Line(out, "  missioncountry = \"(none)\"");
    Line(out, "  missiontactics = \"(none)\"");
    Line(out, "  countrydifficulty = 3");
    Line(out, "  countryeconomy = 3");
    Line(out, "  countrymilitary = 3");
    Line(out, "  countrydiplomacy = 3");
    Line(out, "  missiontype = 6");
    Line(out, "  numcities = " + Num(Cities(s, nation)));
    Line(out, "  numcolonies = 0");
    Line(out, "  numtradingposts = 0");
    Line(out, "  numgold = " + Num(Funds(s, nation)));
    Line(out, "}");
    Line(out, "");
  }
  Line(out, "}");
  Line(out, "");
}

void AppendGlobalData(std::string& out, const TGenSettings& s) {
  Line(out, "globaldata = {");
  Line(out, "    startdate = { year = " + Num(s.StartYear) + " month = january day = 0 }");
  Line(out, "    enddate = { year = " + Num(s.EndYear) + " month = december day = 29 }");
  // The flags list is written only with AdvancedReligStart, and EdictOfTolerance adds 4 to it.
  // Both on gives "flags = { 0 1 2 3 4 }". EdictOfTolerance alone writes no flags line.
  if (s.AdvancedReligStart) Line(out, std::string("    flags = { 0 1 2 3 ") + (s.EdictOfTolerance ? "4 " : "") + "}");
  if (s.FantasyMode) Line(out, "    desc = fantasy");
  Line(out, "    }");
  Line(out, "");
}

// Redrawing while the drawn nation is marked ends in practice; past this many
// misses in a row the lowest unmarked nation is taken, so it ends for certain.
constexpr int kCentreRedraws = 10000;

// Writes one cot line per chosen nation, placed at its start location. Every nation the force
// options name comes first. Random draws then add centres until the target is reached, with at
// most one centre per nation. Each draw consumes session.rng, so the number of redraws here shifts
// every later draw of the run.
void AppendCentresOfTrade(std::string& out, Session& session) {
  const TGenSettings& s = session.GenSettings;
  const World& world = session.world;
  const int nations = NationsTakingPart(session);
  // Indexed by nation id 1..nations, so slot 0 is never set. A mark keeps a nation from getting a
  // second centre.
  std::vector<bool> marked(static_cast<std::size_t>(nations) + 1, false);
  int written = 0;
  auto write = [&](int k) {
    const TNation& nation = world.Nations[static_cast<std::size_t>(k)];
    Line(out,
         "cot = {\tlocation = " + Num(nation.StartLoc()) + " merchant = { TAG = " + nation.Tag + " level = 1  } }");
    marked[static_cast<std::size_t>(k)] = true;
    ++written;
  };
  for (int k = 1; k <= nations; ++k) {
    const TNation& nation = world.Nations[static_cast<std::size_t>(k)];
    // Both force options may name the same nation, but write runs at most once per k here, so that
    // nation is marked and counted once.
    if ((s.ForceCoTtoMajor && world.IsMajor(k)) || (s.ForceCoTtoTrade && nation.Has(SpecificCoT))) write(k);
  }
  // Every written centre marks a distinct nation, so while fewer than
  // `target` <= `nations` are written an unmarked nation remains.
  const int target = MinOf(s.CoTCount, nations);
  // If the forced pass already reached the target, nothing is drawn, so forced centres can
  // outnumber CoTCount. Example: with 5 nations and CoTCount 8 the target is 5, and every nation
  // ends with a centre.
  while (written < target) {
    // The draw plus one is used as a nation id, the same 1-based ids the forced pass uses.
    int k = session.rng.Random(nations) + 1;
    for (int misses = 0; marked[static_cast<std::size_t>(k)]; ++misses) {
      // After kCentreRedraws misses in a row, the lowest unmarked id is taken. The invariant above
      // the loop guarantees that one exists, so the scan stops inside marked.
      if (misses >= kCentreRedraws) {
        k = 1;
        while (marked[static_cast<std::size_t>(k)]) ++k;
        break;
      }
      // Each miss draws again from the same sequence, so every repeat changes which numbers later
      // steps receive.
      k = session.rng.Random(nations) + 1;
    }
    write(k);
  }
  Line(out, "");
}

// Writes the religion of each land province, ids 1..LandProvinceCount in order, one line each. It
// is only called in generator mode 2.
void AppendProvinceReligions(std::string& out, const Session& session) {
  const TGenSettings& s = session.GenSettings;
  const int provinces = LandProvinceCount(s);
  for (int id = 1; id <= provinces; ++id) {
    const int religion = session.world.Provinces[static_cast<std::size_t>(id)].Religion;
    // The game knows its first religion only by this name.
    const std::string name = religion == ReligionPagan ? std::string("pagan") : ReligionName(s, religion);
    Line(out, "province = { id = " + Num(id) + " religion = " + name + " }");
  }
  Line(out, "");
}

}  // namespace

// Example: MajorAdvantage 25 and StartingFunds 200 give 125 × 200 / 100 = 250. Advantage 33 with
// funds 10 gives 1330 / 100 = 13. The sum is widened first, so the multiply happens in 64 bits.
std::int64_t MajorFunds(const TGenSettings& s) {
  // Integer division truncates toward zero, as the whole part does.
  return (100 + std::int64_t{s.MajorAdvantage}) * s.StartingFunds / 100;
}

Army StartingArmyOf(const TGenSettings& s, const TNation& nation, bool major) {
  Army army;
  if (s.IsNationSpecifArmy) {
    // Nation-specific infantry and cavalry count in thousands of men and artillery in tens. For
    // example, 10/5/2 gives 10000/5000/20.
    army.infantry = std::int64_t{nation.Infantry} * 1000;
    army.cavalry = std::int64_t{nation.Cavalry} * 1000;
    army.artillery = std::int64_t{nation.Artillery} * 10;
    return army;
  }
  // Common army: each MajorAdvantage point adds 1% for a major. StartingArmy 10 with advantage 20
  // gives infantry 10000 + 2000 = 12000 and cavalry 5000 + 1000 = 6000. A minor gets 10000 and
  // 5000, and artillery stays 0 in both cases.
  const std::int64_t men = s.StartingArmy;
  const std::int64_t advantage = major ? s.MajorAdvantage : 0;
  army.infantry = men * 1000 + men * advantage * 10;
  army.cavalry = men * 500 + men * advantage * 5;
  return army;
}

Fleet StartingFleet(const TGenSettings& s, const TNation& nation) {
  Fleet fleet;
  if (!s.IsNationSpecifNavy) {
    // Integer halving drops an odd ship, so StartingNavy 5 gives 2 warships and 2 transports.
    // Galleys stay 0.
    fleet.warships = fleet.transports = s.StartingNavy / 2;
    return fleet;
  }
  fleet.warships = nation.Warships;
  fleet.galleys = nation.Galleys;
  fleet.transports = nation.Transports;
  // With RandomStartLoc above 4 and galleys not allowed anywhere, galleys are folded into
  // warships: 3 warships and 1 galley become 4 and 0.
  if (s.RandomStartLoc > 4 && !s.UseGalleysAnywhere) {
    fleet.warships += fleet.galleys;
    fleet.galleys = 0;
  }
  return fleet;
}

// Examples: 125 gives "1.25", 150 gives "1.5" (the trailing zero is dropped), 200 gives "2", and
// -5 gives "-0.05".
std::string FormatHundredths(int hundredths) {
  const bool negative = hundredths < 0;
  // Negated only after widening to long long, so even the most negative int has a representable
  // magnitude.
  const long long magnitude = negative ? -static_cast<long long>(hundredths) : hundredths;
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / 100);
  const int fraction = static_cast<int>(magnitude % 100);
  if (fraction != 0) {
    text += '.';
    // The tens digit is always written once there is a fraction, so 5 hundredths reads ".05".
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

std::string ScenarioFileNameProblem(std::string_view name) {
  if (name.empty()) return "The scenario file name is empty: no scenario file was written.";
  // Refuses any '/', '\\' or ':', and ".." anywhere in the name, so "a..b" is refused too.
  const bool leaves = name.find_first_of("/\\:") != std::string_view::npos || name.find("..") != std::string_view::npos;
  if (!leaves) return {};
  return "Scenario file name \"" + std::string(name) +
         "\" would leave the Scenarios folder: no scenario file was written.";
}

// Sections are appended in file order. The centres of trade are drawn here, before any country
// block is built, so their draws come at a fixed point of the run.
std::string BuildScenarioFile(Session& session) {
  const TGenSettings& s = session.GenSettings;
  std::string out;
  AppendHeader(out, session);
  AppendGlobalData(out, s);
  AppendCentresOfTrade(out, session);
  // Province religions are written only in generator mode 2.
  if (s.GeneratorMode == 2) AppendProvinceReligions(out, session);

  // Country blocks follow in the order ScenarioNations gives.
  for (const int n : ScenarioNations(session)) out += WriteCountryBlock(session, n);
  return out;
}

// Example: with 5 loaded nations, majors 2 and 4, and NationCount 3, the result is {2, 4, 1}. With
// NationCount 1 it is still {2, 4}, because majors are never cut.
std::vector<int> ScenarioNations(const Session& session) {
  const World& world = session.world;
  const int loaded = world.LoadedNations();
  std::vector<int> nations;
  for (int n = 1; n <= loaded; ++n) {
    if (world.IsMajor(n)) nations.push_back(n);
  }
  // Majors always take part; the first other nations fill up to NationCount.
  for (int n = 1; n <= loaded && static_cast<int>(nations.size()) < session.GenSettings.NationCount; ++n) {
    if (!world.IsMajor(n)) nations.push_back(n);
  }
  return nations;
}

WrittenFile WriteScenarioFile(Session& session) {
  const std::string& name = session.GenSettings.ScenarioFileName;
  // A shared settings file must not make the run overwrite files elsewhere.
  if (const std::string problem = ScenarioFileNameProblem(name); !problem.empty()) {
    ShowError(session.ui, problem);
    // The fragment comes back with written false, so the caller can still name the file it did not
    // get.
    return {ScenarioFileFragment(name), false};
  }
  const std::string text = BuildScenarioFile(session);
  return WriteGameFile(session, ScenarioFileFragment(name), text);
}

}  // namespace tarvex
