/*
 * Maps each nation specific bit to its keyword in the nations file. The table lists the twenty-one
 * keywords in bit order; the nations reader scans it to set bits from words, and SpecificKeywordOf
 * scans it the other way to spell a bit.
 */
#include "world.h"

namespace tarvex {

const std::array<SpecificKeyword, 21> kSpecificKeywords = {{
    {"Port", SpecificPort},
    {"CoT", SpecificCoT},
    {"Bailiff", SpecificBailiff},
    {"Cityrights", SpecificCityrights},
    {"Courthouse", SpecificCourthouse},
    {"Shipyard", SpecificShipyard},
    {"Fortress", SpecificFortress},
    {"Colonist", SpecificColonist},
    {"Merchant", SpecificMerchant},
    {"Population", SpecificPopulation},
    {"Barrack", SpecificBarrack},
    {"Luxury", SpecificLuxury},
    {"Refinery", SpecificRefinery},
    {"Goods", SpecificGoods},
    {"Weapons", SpecificWeapons},
    {"NavalEquipment", SpecificNavalEquipment},
    {"Bank", SpecificBank},
    {"StartSiberia", SpecificStartSiberia},
    {"FixedStartLoc", SpecificFixedStartLoc},
    {"SplitArmy", SpecificSplitArmy},
    {"Unknown", SpecificUnknown},
}};

const char* SpecificKeywordOf(TNationSpecific bit) {
  for (const SpecificKeyword& k : kSpecificKeywords) {
    // The whole value is compared, so a mask with two bits ORed together matches no entry and
    // falls through to the final return.
    if (k.bit == bit) return k.keyword;
  }
  return "";
}

}  // namespace tarvex
