// The game's province table: the columns the generator decides, followed on
// each line by the columns the template keeps for that record.
#include <optional>

#include "fileio.h"
#include "gamepaths.h"
#include "bounds.h"
#include "writers.h"

namespace tarvex {
namespace {

// Appends each value followed by ';'.
class Fields {
 public:
  // The object holds only a reference, so the target string must outlive it. Each value ends with
  // ';', so the template's suffix can follow directly.
  explicit Fields(std::string& out) : out_(out) {}
  Fields& operator<<(int value) {
    out_ += std::to_string(value);
    out_ += ';';
    return *this;
  }
  Fields& operator<<(std::string_view text) {
    out_ += text;
    out_ += ';';
    return *this;
  }

 private:
  std::string& out_;
};

void AppendProvinceFields(std::string& out, int id, const TProvince& p, const TGenSettings& s) {
  Fields f(out);
  // Positions 6..9 hold the climate and three zeros, which line up with the climate, ice, storm
  // and galley columns of the sea rows. The mine flag comes from MineValue, and the carried flag
  // is cleared for gold.
  f << id << p.Name << (p.IsCoastal ? "coastal" : "inland") << ReligionName(s, p.Religion) << p.CarriedValue1
    << p.Climate << 0 << 0 << 0 << p.Manpower << p.Income << p.Terrain << (p.MineValue > 0 ? 1 : 0) << p.MineValue
    << GoodsName(s, p.Goods) << (p.CarriedFlag && p.Goods != kGoldGoods ? 1 : 0) << p.CarriedValue2
    << p.ColonDifficulty << p.NativPopulation << p.NativCombat << (p.NativPresent ? 1 : 0) << p.TradeNegotiation
    << p.NativTolerance;
}

// Sea ids continue after ProvinceCount. The fixed tail fills the columns that only provinces use,
// so both kinds of row have the same width.
void AppendSeaFields(std::string& out, int id, const TSeaZone& z, const TGenSettings& s) {
  Fields f(out);
  f << id << z.Name << "inland" << 0 << 0 << z.Climate << (z.HasIce ? 1 : 0) << (z.HasStorm ? 1 : 0)
    << (s.UseGalleysAnywhere || z.GalleysAllowed ? 1 : 0);
  out += "0;0;5;0;0;nothing;0;-3;0;0;0;0;0;0;";
}

}  // namespace

// The template is consumed one line per output row: two header lines, then one line for each
// province and one for each sea zone. A missing or unreadable template yields nothing.
std::optional<std::string> BuildProvinceDatabase(Session& session) {
  const auto templatePath = GamePath(session.GameDir, "\\Config\\TarvexGenerFixedProvince.csv");
  std::error_code ec;
  if (!std::filesystem::exists(templatePath, ec)) return std::nullopt;
  session.ui.SetProgress(8);
  const auto templateText = ReadWholeFile(session.ui, templatePath);
  if (!templateText) return std::nullopt;

  const TGenSettings& s = session.GenSettings;
  const World& world = session.world;
  const int provinces = LandProvinceCount(s);
  // The clamp keeps the SeaZones indexing within kSeaZoneCapacity, whatever SeaCount the settings
  // give.
  const int seas = ClampInt(s.SeaCount, 0, kSeaZoneCapacity);
  std::string out;
  // The size is only a reserve estimate; the string grows beyond it as needed.
  out.reserve(templateText->size() + static_cast<std::size_t>(provinces + seas) * 96);
  LineCursor cursor{*templateText};
  // A template shorter than the table gives empty suffixes and no trailer.
  for (int header = 0; header < 2; ++header) {
    out += ReadLine(cursor);
    out += "\r\n";
  }
  for (int id = 1; id <= provinces; ++id) {
    AppendProvinceFields(out, id, world.Provinces[id], s);
    out += ReadLine(cursor);
    out += "\r\n";
  }
  session.ui.SetProgress(9);
  for (int i = 1; i <= seas; ++i) {
    AppendSeaFields(out, s.ProvinceCount + i, world.SeaZones[i], s);
    out += ReadLine(cursor);
    out += "\r\n";
  }
  // Template lines left over after the last sea zone are kept unchanged as the trailer.
  if (!AtEnd(cursor)) out += cursor.text.substr(cursor.pos);
  return out;
}

WrittenFile WriteProvinceDatabase(Session& session) {
  const auto text = BuildProvinceDatabase(session);
  // Without a template no write is attempted, and the result reports the file as not written.
  if (!text) return {kProvinceTableFile, false};
  return WriteGameFile(session, kProvinceTableFile, *text);
}

}  // namespace tarvex
