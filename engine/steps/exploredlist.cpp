/*
 * When the world is explored, lists every land and sea id and then the special ids, each followed
 * by a space; otherwise the list stays empty.
 */
#include "steps.h"

namespace tarvex {

void BuildExploredList(Session& session) {
  std::string& list = session.world.ExploredList;
  list.clear();
  if (!session.GenSettings.WorldIsExplored) return;
  const int ids = session.GenSettings.ProvinceCount + session.GenSettings.SeaCount;
  for (int id = 1; id <= ids; ++id) {
    list += std::to_string(id);
    list += ' ';
  }
  for (int id = kFirstSpecialId; id <= kLastSpecialId; ++id) {
    list += std::to_string(id);
    list += ' ';
  }
}

}  // namespace tarvex
