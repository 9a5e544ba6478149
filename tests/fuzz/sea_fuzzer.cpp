// The sea zone statistics file on the loaded demo world.
#include <cstdint>

#include "fuzz_support.h"
#include "readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvex;
  Session& session = fuzz::FreshSession(0);
  ParseSeaRecords(session, fuzz::Demo().seaPath, fuzz::TextOf(data, size), false);
  fuzz::CheckLoadedTables(session, "loading the sea statistics");
  return 0;
}
