// The goods price table and the tax-by-stability table, from the settings.
// Draws: with RandomizeGoodsValues, one Random(11) per goods price but gold, in
// goods order, from the run's sequence; the game file needs them.
#include "fileio.h"
#include "gamepaths.h"
#include "bounds.h"
#include "writers.h"

namespace tarvex {
namespace {

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

std::string BuildGoodsTable(Session& session) {
  const TGenSettings& s = session.GenSettings;
  std::string out = "Goods;Base Resource Value;Mine;TradePost;NumOfSlaves\r\n";
  for (int g = 1; g <= kGoodsCount; ++g) {
    const auto i = static_cast<std::size_t>(g - 1);
    int value = s.GoodsValues[i];
    // Gold keeps its price exactly as set.
    if (g != kGoldGoods) {
      if (s.RandomizeGoodsValues) value += session.rng.Random(11) - 5;
      value = ClampInt(value * s.GoodsValueModifier / 3, 3, 25);
    }
    out += UpperCase(s.GoodsNames[i]) + ";" + std::to_string(value) + ";" + std::to_string(s.GoodsMine[i]) + ";" +
           std::to_string(s.GoodsTradePost[i]) + ";" + std::to_string(s.GoodsSlaves[i]) + "\r\n";
  }
  out += "NOTHING;0;0;0;0\r\n";
  return out;
}

std::string BuildTaxStabilityTable(const TGenSettings& s) {
  // The window keeps the list choice within 1..5; a file value outside takes
  // the nearest list rather than reading past the table.
  const auto& list = s.TaxStab[static_cast<std::size_t>(ClampInt(s.TaxStabilImpact, 1, 5))];
  std::string out = "Stability;Modifier(%)\r\n";
  for (int stability = 3; stability >= -3; --stability) {
    const int modifier = list[static_cast<std::size_t>(stability + 3)] + (s.TaxValue - 3) * 10;
    out += std::to_string(stability) + ";" + std::to_string(modifier) + "\r\n";
  }
  return out;
}

WrittenFile WriteGoodsTable(Session& session) {
  return WriteGameFile(session, kGoodsTableFile, BuildGoodsTable(session));
}

WrittenFile WriteTaxStabilityTable(Session& session) {
  return WriteGameFile(session, kTaxStabilityFile, BuildTaxStabilityTable(session.GenSettings));
}

}  // namespace tarvex
