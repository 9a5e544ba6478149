// The province statistics file on the loaded demo world.
#include <cstdint>

#include "fuzz_support.h"
#include "readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvex;
  Session& session = fuzz::FreshSession(0);
  ParseProvinceRecords(session, fuzz::Demo().provincePath, fuzz::TextOf(data, size), false, false);
  fuzz::CheckLoadedTables(session, "loading the province statistics");
  return 0;
}
