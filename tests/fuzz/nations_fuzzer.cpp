// The nations file on the loaded demo world. The first byte chooses the file
// the settings name (bit 0: NationStats 0 reads TarvexGenerNations.csv, 1
// TarvexGenerNationsZUD.csv); the rest is the file's text.
#include <cstdint>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvex;
  const int stats = size > 0 ? data[0] & 1 : 0;
  const std::string_view text = size > 0 ? fuzz::TextOf(data + 1, size - 1) : std::string_view();
  Session& session = fuzz::FreshSession(stats);
  fuzz::LoadNations(session, fuzz::Demo().nationsPath[stats], text);
  fuzz::CheckLoadedTables(session, "loading the nations");
  return 0;
}
