// The provinces each nation can reappear in through a revolt, DB\Revolt.txt.
#include "fileio.h"
#include "gamepaths.h"
#include "steps.h"
#include "writers.h"

namespace tarvex {
std::string BuildRevoltDefinitions(const World& world, const TGenSettings& settings) {
  std::string out;
  const int count = world.LoadedNations();
  for (int n = 1; n <= count; ++n) {
    const TNation& nation = world.Nations[n];
    // Items 1..11 up to the first 0, as the country block reads them, so its
    // owned, controlled and national lists agree with this block; the colony
    // it may add is never in the list.
    const auto owned = OwnedProvinceEntries(nation);
    const std::string capital = owned.empty() ? "0" : std::to_string(owned.front());
    std::string extra;
    if (!owned.empty()) {
      for (const std::int16_t id : owned.subspan(1)) extra += std::to_string(id) + " ";
    }
    out += nation.Tag + " = {\r\n";
    out += "\tdate = { day = 1 month = january year = 1492 }\r\n";
    out += "\texpirydate = { day = 31 month = december year = 1792 }\r\n";
    out += "\tminimum = {" + capital + " }\r\n";
    out += "\textra = { " + extra + "}\r\n";
    out += "\tcapital = " + capital + "\r\n";
    // The nation's own group, whatever the scenario's common group is.
    out += "\tgroup = " + TechGroupName(settings, nation.TechGroup) + "\r\n";
    out += "\t}\r\n";
  }
  return out;
}

WrittenFile WriteRevoltDefinitions(Session& session) {
  return WriteGameFile(session, kRevoltDefinitionsFile, BuildRevoltDefinitions(session.world, session.GenSettings));
}

}  // namespace tarvex
