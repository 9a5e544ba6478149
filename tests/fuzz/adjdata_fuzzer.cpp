// An adjacency data table (binary, every byte counts) with the demo's index,
// on the loaded demo world. The map's own table and the one nation placement
// uses go through the same reader.
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvex;
  const fuzz::DemoFiles& demo = fuzz::Demo();
  Session& session = fuzz::FreshSession(0);
  const std::string_view table(reinterpret_cast<const char*>(data), size);
  ParseAdjacency(session, demo.adjIndex, table, demo.adjIndexPath, demo.adjDataOrigPath);
  fuzz::CheckLoadedTables(session, "loading the adjacency data");
  return 0;
}
