// The adjacency index table (binary, every byte counts) with the demo's
// border data, on the loaded demo world.
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvex;
  const fuzz::DemoFiles& demo = fuzz::Demo();
  Session& session = fuzz::FreshSession(0);
  const std::string_view index(reinterpret_cast<const char*>(data), size);
  ParseAdjacency(session, index, demo.adjDataOrig, demo.adjIndexPath, demo.adjDataOrigPath);
  fuzz::CheckLoadedTables(session, "loading the adjacency index");
  return 0;
}
