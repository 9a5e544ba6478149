// Province borders from the binary index and data tables: 32-bit little-endian
// entries of which the low 16 bits are a signed id or position.
#include "fileio.h"
#include "gamepaths.h"
#include "readers.h"
#include "bounds.h"

namespace tarvex {
namespace {

// Each table entry takes four bytes, and only the first two of them are read.
constexpr std::size_t kEntryBytes = 4;

// The two low bytes are joined little-endian and read as signed: bytes FE FF give 0xFFFE, which is
// -2. The caller must keep position inside the table.
std::int16_t Entry(std::string_view table, std::size_t position) {
  const auto lo = static_cast<unsigned char>(table[position * kEntryBytes]);
  const auto hi = static_cast<unsigned char>(table[position * kEntryBytes + 1]);
  return static_cast<std::int16_t>(lo | (hi << 8));
}

// Ids 1..count are land provinces; 1466..1470 are accepted whatever the count. Anything else,
// including 0 and negatives, is dropped from the list.
bool IsAcceptedNeighbour(int id, int provinceCount) {
  return (id >= 1 && id <= provinceCount) || (id >= kFirstSpecialId && id <= kLastSpecialId);
}

void ReportTable(Session& session, const std::filesystem::path& path, const std::string& problem) {
  ShowError(session.ui, "File \"" + DisplayPath(path) + "\" " + problem +
                            " The province borders were not changed.");
}

}  // namespace

// If either file cannot be read, nothing is parsed and the borders stay as they were.
void ReadAdjacency(Session& session, bool useOrigData) {
  const auto indexPath = GamePath(session.GameDir, "\\Config\\TarvexGenerProvinceAdjIndex.tbl");
  const auto dataPath = GamePath(session.GameDir, useOrigData
                                                      ? "\\Config\\TarvexGenerProvinceAdjDataOrig.tbl"
                                                      : "\\Config\\TarvexGenerProvinceAdjData.tbl");
  const auto index = ReadWholeFile(session.ui, indexPath, FileContent::Binary);
  if (!index) return;
  const auto data = ReadWholeFile(session.ui, dataPath, FileContent::Binary);
  if (!data) return;
  ParseAdjacency(session, *index, *data, indexPath, dataPath);
}

void ParseAdjacency(Session& session, std::string_view index, std::string_view data,
                    const std::filesystem::path& indexPath, const std::filesystem::path& dataPath) {
  const int count = LandProvinceCount(session.GenSettings);

  // Both tables are checked whole before any list changes, so a bad table
  // leaves the previous borders intact.
  const std::size_t indexEntries = index.size() / kEntryBytes;
  // Province i's neighbours run from index entry i-1 up to entry i, so count provinces need
  // count+1 entries: 10 provinces need 11.
  if (indexEntries < static_cast<std::size_t>(count) + 1) {
    ReportTable(session, indexPath,
                "holds " + std::to_string(indexEntries) + " entries; " + std::to_string(count + 1) +
                    " are needed for " + std::to_string(count) + " provinces.");
    return;
  }
  const auto dataEntries = static_cast<long>(data.size() / kEntryBytes);
  for (int i = 1; i <= count; ++i) {
    const long first = Entry(index, static_cast<std::size_t>(i - 1));
    const long end = Entry(index, static_cast<std::size_t>(i));
    // An empty or reversed range (end <= first) is allowed and gives no neighbours. Only a
    // non-empty range must lie inside the data table, which keeps every Entry call in bounds.
    if (end > first && (first < 0 || end > dataEntries)) {
      ReportTable(session, indexPath,
                  "gives province " + std::to_string(i) + " the entries " + std::to_string(first) +
                      ".." + std::to_string(end - 1) + ", outside the " + std::to_string(dataEntries) +
                      " entries of \"" + DisplayPath(dataPath) + "\".");
      return;
    }
  }

  World& world = session.world;
  for (int i = 1; i <= count; ++i) {
    auto& slots = world.Provinces[i].Adjacent;
    const long first = Entry(index, static_cast<std::size_t>(i - 1));
    const long end = Entry(index, static_cast<std::size_t>(i));
    std::size_t k = 0;
    // At most eight neighbours are stored, so the last slot stays 0 as the list's terminator;
    // further accepted ids in the range are skipped.
    for (long position = first; position < end && k < slots.size() - 1; ++position) {
      const std::int16_t id = Entry(data, static_cast<std::size_t>(position));
      if (IsAcceptedNeighbour(id, count)) slots[k++] = id;
    }
    // Clears every slot after the last neighbour, so no id from an earlier load stays in the list.
    for (; k < slots.size(); ++k) slots[k] = 0;
  }
}

}  // namespace tarvex
