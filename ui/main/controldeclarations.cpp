/*
 * Describes each control of the five settings tabs as data: its name, kind, tab, caption, settings
 * key and list item, value range and scale, hint rule, and the controls it shows, hides or
 * enables. The five lists are joined once, in tab order, into one static list. FindControl
 * searches that list by name and RangeOfKey scans it per key. CheckDeclarations tests any such
 * list against the settings keys, so a misspelt key, a wrong field kind or a range too wide for
 * its field comes back as text. ValueHint turns a control and its current value into the tooltip
 * text that the control's hint rule asks for.
 */
#include "controldeclarations.h"

#include <algorithm>
#include <limits>

#include "settings.h"

namespace tarvex::ui {
namespace {

using K = ControlKind;
using T = SettingsTab;
using Test = ChoiceTest::Test;

// Scale text shown under the four world sliders, whose range is -4..4.
constexpr const char* kWorldScale = " -4        -2         0        2         4";
// Shared by every modifier slider; the Prefix hint rule appends the current value to it.
constexpr const char* kModifierHint = "left = less, righ = more: ";
// Scale text under the six balanced religion sliders.
constexpr const char* kReligionScale = "  1                  100                200";

// Every plain check box is made here with no range, and CheckDeclarations later requires its key
// to be a Flag. shows defaults to none, as for the boxes that make nothing visible.
ControlDeclaration Box(const char* name, T tab, const char* caption, const char* key, const char* hint,
                       std::vector<const char*> shows = {}) {
  return {.name = name, .kind = K::CheckBox, .tab = tab, .caption = caption, .key = key, .hint = hint,
          .shows = std::move(shows)};
}

// All four world sliders share the range -4..4, the scale text and the Prefix hint on the
// Provinces tab, so Temperature at -2 shows its prefix followed by -2.
ControlDeclaration WorldSlider(const char* name, const char* caption, const char* key, const char* hintPrefix) {
  return {.name = name, .kind = K::Slider, .tab = T::Provinces, .caption = caption, .key = key, .minimum = -4,
          .maximum = 4, .scaleWords = kWorldScale, .hintRule = HintRule::Prefix, .hintPrefix = hintPrefix};
}

// The -5..5 modifier sliders carry no caption; at value 3 their shared hint reads "left = less,
// righ = more: 3".
ControlDeclaration ModifierSlider(const char* name, const char* key) {
  return {.name = name, .kind = K::Slider, .tab = T::Provinces, .key = key, .minimum = -5, .maximum = 5,
          .hintRule = HintRule::Prefix, .hintPrefix = kModifierHint};
}

// Each religion slider writes one item of the ReligProb list (items 1 to 6 here, with item 0 kept
// for the pagan display) and carries the BalanceReligion rule. CheckDeclarations requires the item
// to lie below the list's item count.
ControlDeclaration ReligionSlider(const char* name, const char* caption, int item, const char* hintPrefix) {
  return {.name = name, .kind = K::Slider, .tab = T::Religion, .caption = caption, .key = "ReligProb",
          .item = item, .minimum = 0, .maximum = kReligionSliderMax, .tick = 20, .scaleWords = kReligionScale,
          .hintRule = HintRule::Prefix, .hintPrefix = hintPrefix, .rule = ControlRule::BalanceReligion};
}

// "Equal" (the flag 0) shows the slider, "Individual" (the flag 1) hides it.
ControlDeclaration EqualOrIndividual(const char* name, const char* key, const char* equalName,
                                     const char* equalHint, const char* individualName,
                                     const char* individualHint, const char* slider) {
  // Only Equal has a checked test (key equal to 0). Individual has none, and CheckDeclarations
  // requires the last button to carry the Always test, so it is the button checked otherwise.
  return {.name = name, .kind = K::Choice, .tab = T::NationsAdvanced, .key = key,
          .buttons = {{equalName, "Equal", equalHint, {Test::Equals, key, 0}, {{key, 0}}, {slider}},
                      {individualName, "Individual", individualHint, {}, {{key, 1}}, {}}}};
}

// The order within each list is the order the controls take in ControlDeclarations; each Random
// box names the sliders it shows, which follow right after it.
std::vector<ControlDeclaration> Provinces() {
  return {
      Box("CheckBoxRandomClimate", T::Provinces, "Random Climate", "IsRandomClimate",
          "If enabled the climate in provinces is generated according to temperature and humidity you set.",
          {"TrackBarTemperature", "TrackBarHumidity", "CheckBoxClimateAffectsSeas"}),
      WorldSlider("TrackBarTemperature", "Temperature", "Temperature",
                  "Temperature of the world: left = cold (snow), righ = warm (tropical): "),
      WorldSlider("TrackBarHumidity", "Humidity", "Humidity",
                  "Humidity of the world: left = dry (desert), righ = wet (marsh): "),
      Box("CheckBoxClimateAffectsSeas", T::Provinces, "Climate affects seas", "ClimateAffectsSeas",
          "If enabled the climate you set affects also seas: low temperature => ice, high humidity => storms."),
      Box("CheckBoxUseGalleysAnywhere", T::Provinces, "Use galleys in all seas", "UseGalleysAnywhere",
          "If enabled the galleys can sail via all seas without penalty."),
      Box("CheckBoxRandomTerain", T::Provinces, "Random Terrain", "IsRandomTerain",
          "If enabled the terrain in provinces is generated according to province climate, if it is coastal or "
          "inland, and the age you set.",
          {"TrackBarAge", "TrackBarDiversity"}),
      WorldSlider("TrackBarAge", "Age", "Age", "Age of the world: left = young (mountainous), right = old (flat): "),
      WorldSlider("TrackBarDiversity", "Diversity", "Diversity",
                  "Probability that adjacent provinces have the same terrain, left = large areas of the same "
                  "terrain,  right = completely random terrain: "),
      Box("CheckBoxChangeEurope", T::Provinces, "Don't change Europe / Mediterranean", "DontChangeEurope",
          "If enabled the provinces in Europe, Near East, North Africa and sea zones in Mediterranean have orig. "
          "stats: (climate, terrain, goods ..). Usefull if you want to use generated map in the Grand Campaign."),
      Box("CheckBoxChangeAsia", T::Provinces, "Don't change Asia", "DontChangeAsia",
          "If enabled the provinces in Asia have orig. stats: (climate, terrain, goods ..)."),
      Box("CheckBoxRandomManpower", T::Provinces, "Random manpower", "IsRandomManpower",
          "If enabled the amount of soldiers recruitable in provinces is generated using province terrain and "
          "presence of capital.",
          {"TrackBarManpower"}),
      ModifierSlider("TrackBarManpower", "ManpowerModif"),
      Box("CheckBoxRandomIncome", T::Provinces, "Random income", "IsRandomIncome",
          "If enabled the income in provinces is generated using province terrain and presence of capital "
          "(non-fantasy mode).",
          {"TrackBarIncome"}),
      ModifierSlider("TrackBarIncome", "IncomeModif"),
      Box("CheckBoxRandomColonDiff", T::Provinces, "Random colonization difficulty", "IsRandomColonDiff",
          "If enabled the probability of succesful building of colony in provinces is random (non-fantasy mode).",
          {"TrackBarColonDiff"}),
      ModifierSlider("TrackBarColonDiff", "ColonDifficultyModif"),
      Box("CheckBoxRandomTradeNegot", T::Provinces, "Random trading post difficulty", "IsRandomTradeNegotiation",
          "If enabled the probability of succesful building of trade post in provinces is random (non-fantasy "
          "mode).",
          {"TrackBarTradeNegot"}),
      ModifierSlider("TrackBarTradeNegot", "TradeNegotiationModif"),
      Box("CheckBoxRandomNativToler", T::Provinces, "Random native aggressivness", "IsRandomNativTolerance",
          "If enabled the aggresivnes of natives in provinces is random (non-fantasy mode).",
          {"TrackBarNativToler"}),
      ModifierSlider("TrackBarNativToler", "NativToleranceModif"),
      Box("CheckBoxRandomNativPopulation", T::Provinces, "Random native population", "IsRandomNativPopulation",
          "If enabled the population of natives in provinces is random (non-fantasy mode).",
          {"TrackBarNativPopulation"}),
      ModifierSlider("TrackBarNativPopulation", "NativPopulationModif"),
      Box("CheckBoxRandomNativCombat", T::Provinces, "Random native combat values", "IsRandomNativCombat",
          "If enabled the native combat ferocity and efficiency values in provinces are random (non-fantasy "
          "mode).",
          {"TrackBarNativCombat"}),
      ModifierSlider("TrackBarNativCombat", "NativCombatModif"),
  };
}

// The Economy tab holds random goods with its dependents, centres of trade, the three 1..5 tax and
// price sliders, and price randomising.
std::vector<ControlDeclaration> Economy() {
  constexpr const char* kTaxHint = "Left: low taxes, Right: high taxes.";
  constexpr const char* kStabilityHint = "How much low stability affects taxes.";
  constexpr const char* kPriceHint = "Left: basic prices of goods are low, Right: basic prices of goods are high.";
  // The gold mines slider writes one item of GoodsProb, index kGoldGoods - 1, with ticks every 21
  // up to 105, and its hint shows GoldMinesShown of the value rather than the value itself. Random
  // CoTs is disabled, and the goods value slider has no caption.
  return {
      Box("CheckBoxRandomGoods", T::Economy, "Random Goods", "IsRandomGoods",
          "If enabled the trade goods in provinces are generated according to province climate, terrain, if it is "
          "coastal or inland, and optionally the province's continent.",
          {"CheckBoxContinentSpecifs", "CheckBoxGoodsTerrainDependency", "TrackBarGoldMines"}),
      Box("CheckBoxContinentSpecifs", T::Economy, "Continent specifics", "IsContinentSpecifs",
          "If enabled the continents will provide 'historically correct' goods (e.g. in America: cotton, sugar, "
          "tobacco;  in Asia: chinaware, spices ...)"),
      Box("CheckBoxGoodsTerrainDependency", T::Economy, "Terrain / Climate dependency", "IsGoodsTerrainDependency",
          "If disabled the goods doesn't depend on province terrain, climate and if it is coastal or inland (e.g. "
          "sugar in arctic, wood in desert...)."),
      {.name = "TrackBarGoldMines", .kind = K::Slider, .tab = T::Economy, .caption = "Gold Mines",
       .key = "GoodsProb", .item = kGoldGoods - 1, .minimum = 0, .maximum = 105, .tick = 21,
       .scaleWords = "  0       20      40       60      80     100", .hintRule = HintRule::GoldMines,
       .hintPrefix = "How many provinces will get gold mine: "},
      // Shows the loaded value only: the user cannot change it.
      {.name = "CheckBoxRandomCoTs", .kind = K::CheckBox, .tab = T::Economy, .caption = "Random CoTs",
       .key = "IsRandomCots", .shows = {"SpinEditCoTCount", "CheckBoxFCoTMajor", "CheckBoxFCoTTrade"},
       .enabled = false},
      {.name = "SpinEditCoTCount", .kind = K::NumberBox, .tab = T::Economy, .caption = "CoTs Count",
       .key = "CoTCount", .minimum = 8, .maximum = 30, .hint = "Minimal number of CoTs."},
      Box("CheckBoxFCoTMajor", T::Economy, "Force CoT to major nation", "ForceCoTtoMajor",
          "If enabled each major nation gets Center of trade."),
      Box("CheckBoxFCoTTrade", T::Economy, "Force CoT to 'trade' nation", "ForceCoTtoTrade",
          "If enabled nations with CoT specific (Venice, Genoa ...) get Center of Trade."),
      {.name = "TrackBarTaxValue", .kind = K::Slider, .tab = T::Economy, .caption = "Tax. value", .key = "TaxValue",
       .minimum = 1, .maximum = 5, .scaleWords = "Low Normal High", .hint = kTaxHint},
      {.name = "TrackBarStabilityImpact", .kind = K::Slider, .tab = T::Economy, .caption = "Stability impact",
       .key = "TaxStabilImpact", .minimum = 1, .maximum = 5, .scaleWords = "Low High", .hint = kStabilityHint},
      {.name = "TrackBarGoodsValue", .kind = K::Slider, .tab = T::Economy, .key = "GoodsValueModifier",
       .minimum = 1, .maximum = 5, .scaleWords = "Low Normal High", .hint = kPriceHint},
      Box("CheckBoxRandomizeGoodsValues", T::Economy, "Randomize prices", "RandomizeGoodsValues",
          "If enabled the basic prices of goods are randomized."),
  };
}

std::vector<ControlDeclaration> NationsBasic() {
  constexpr const char* kDynamismHint =
      "How many colonists nations gets per year (non-fantasy mode, without religion and shipyard bonus)";
  // Nation count carries NationsLoadedEnd, so RangeOfKey lets NationCount reach kNationCapacity
  // when that exceeds 90. The fantasy box is inverted against its FantasyMode key. The relations
  // choice has no key of its own: each of its three buttons stores both UseHistDiplMatrix and
  // RandomRelations, and Equal, storing 0 and 0, comes last as the button checked when neither
  // test holds. The dynamism slider's scale 100 makes its 1..6 store as 100..600. The start
  // location slider enables the four placement boxes.
  return {
      {.name = "TrackBarNatCount", .kind = K::Slider, .tab = T::NationsBasic, .caption = "Nations Count",
       .key = "NationCount", .minimum = 1, .maximum = 90, .tick = 10,
       .scaleWords = "  1              20              40             60               80    ",
       .hintRule = HintRule::Prefix, .hintPrefix = "How many nations is to be generated: ",
       .rule = ControlRule::NationsLoadedEnd},
      {.name = "CheckBoxNonfantasyMode", .kind = K::InvertedCheckBox, .tab = T::NationsBasic,
       .caption = "Don't use FANTASIA mode", .key = "FantasyMode",
       .hint = "If enabled generated scenario doesn't use 'fantasy' flag, the rules are just like in the Grand "
               "Capaign (harder colonization, all restrictions enabled).",
       .shows = {"GroupBoxDynamism"}, .hides = {"CheckBoxGetConquistador"}},
      Box("CheckBoxWorldIsExplored", T::NationsBasic, "Explored world", "WorldIsExplored",
          "If enabled the whole map will be visible on start (for major nations only)."),
      Box("CheckBoxGetConquistador", T::NationsBasic, "Free Conquistador / Explorer on start", "GetConquistador",
          "If enabled each nation gets conquisator and explorer on start => easier colonization."),
      {.name = "ChoiceMajors", .kind = K::Choice, .tab = T::NationsBasic, .key = "IsRandomMajor",
       .buttons = {{"RadioButtonRandomMajors", "Random", "If enabled, the major nations are to be chosen at random.",
                    {Test::Equals, "IsRandomMajor", 1}, {{"IsRandomMajor", 1}}, {"SpinEditMajorCount"}},
                   {"RadioButtonSpecifiedMajors", "Specified", "If enabled, the major nations are specified by you.",
                    {}, {{"IsRandomMajor", 0}}, {"EditMajors", "SpeedButtonMajorsMap"}}}},
      {.name = "SpinEditMajorCount", .kind = K::NumberBox, .tab = T::NationsBasic, .caption = "Major count:",
       .key = "MajorCount", .minimum = 1, .maximum = 8, .hint = "How many major nations is to be generated."},
      {.name = "EditMajors", .kind = K::Text, .tab = T::NationsBasic, .key = "SpecifiedMajors",
       .hint = "Which major nations are to be generated (semicolon separated list of nation tags).",
       .rule = ControlRule::MajorsText},
      {.name = "ChoiceDynamism", .kind = K::Choice, .tab = T::NationsBasic, .key = "IsNationSpecifDynamism",
       .buttons = {{"RadioButtonEqualDynamism", "Equal", "If enabled nations colon. dynamism is equal.",
                    {Test::Equals, "IsNationSpecifDynamism", 0}, {{"IsNationSpecifDynamism", 0}},
                    {"TrackBarDynamism"}},
                   {"RadioButtonIndivDynamism", "Individual",
                    "If enabled nations colon. dynamism corresponds historical (scaled down). See file "
                    "TarvexGenerNations.csv for details.",
                    {}, {{"IsNationSpecifDynamism", 1}}, {}}}},
      {.name = "TrackBarDynamism", .kind = K::Slider, .tab = T::NationsBasic, .key = "CommonNationDynamism",
       .minimum = 1, .maximum = 6, .scale = 100, .scaleWords = "1     2     3      4     5     6 ",
       .hint = kDynamismHint},
      Box("CheckBoxRandomDynamism", T::NationsBasic, "Randomize dynamism", "RandomizeDynamism",
          "If enabled colon. dynamism randomly changes during progress of game."),
      {.name = "ChoiceRelations", .kind = K::Choice, .tab = T::NationsBasic,
       .buttons = {{"RadioButtonHistRelations", "Historical",
                    "If enabled the relations between nations correspond historical.",
                    {Test::Equals, "UseHistDiplMatrix", 1}, {{"UseHistDiplMatrix", 1}, {"RandomRelations", 0}}, {}},
                   {"RadioButtonRandomRelations", "Random", "If enabled the relations between nations are random.",
                    {Test::Equals, "RandomRelations", 1}, {{"UseHistDiplMatrix", 0}, {"RandomRelations", 1}},
                    {"TrackBarRelations"}},
                   {"RadioButtonEqualRelations", "Equal",
                    "If enabled the relations between nations are equal on start.", {},
                    {{"UseHistDiplMatrix", 0}, {"RandomRelations", 0}}, {"TrackBarRelations"}}}},
      {.name = "TrackBarRelations", .kind = K::Slider, .tab = T::NationsBasic, .key = "NationRelationModif",
       .minimum = -100, .maximum = 100, .tick = 50,
       .scaleWords = "-100          -50             0             50         100", .hintRule = HintRule::Prefix,
       .hintPrefix = "left => bad relations, right => good relations: "},
      {.name = "TrackBarBadBoy", .kind = K::Slider, .tab = T::NationsBasic, .caption = "Starting BadBoy",
       .key = "BadBoy", .minimum = 0, .maximum = 20, .tick = 2, .scaleWords = "0     3     7    11   15   20  ",
       .hintRule = HintRule::Prefix, .hintPrefix = "BadBoy value = "},
      {.name = "TrackBarRandomStartLoc", .kind = K::Slider, .tab = T::NationsBasic, .key = "RandomStartLoc",
       .minimum = 0, .maximum = 6, .scaleWords = "Historical|Slightly randomized|Random",
       .hintRule = HintRule::StartLocation, .rule = ControlRule::EnablesPlacement,
       .enables = {"CheckBoxFMajorCoastal", "CheckBoxFNavalCoastal", "CheckBoxDontMoveEurNat",
                   "CheckBoxRandomizeUnknownsOnly"}},
      Box("CheckBoxFMajorCoastal", T::NationsBasic, "Force major nations to coastal", "ForceMajortoCoast",
          "If enabled each major nation starts in coastal province."),
      Box("CheckBoxFNavalCoastal", T::NationsBasic, "Force 'naval' nations to coastal", "ForceNavaltoCoast",
          "If enabled nations with Port specific (e.g Portugal, England ...) start in coastal province."),
      Box("CheckBoxDontMoveEurNat", T::NationsBasic, "Don't move Europe / Mediterran. nations",
          "DontMoveEuroNations",
          "If enabled the nations from  Europe, Near East and  North Africa start in historical provinces."),
      Box("CheckBoxRandomizeUnknownsOnly", T::NationsBasic, "Randomize 'unknown' nations only",
          "RandomizeUnknownsOnly",
          "If enabled only nations with Unknown specific (e.g. Aztecs, Incas, Iroques and Bantus) are randomized "
          "(see file TarvexGenerNations.csv)."),
  };
}

std::vector<ControlDeclaration> NationsAdvanced() {
  constexpr const char* kSizeHint =
      "How many cities nations get on start (only if possible, adjacent neutral provinces are used)";
  // Starting size is a choice whose Equal button is checked while StartingCountrySize is above 0,
  // and whose Equal store copies its value from SpinEditStartingSize. The army hint goes through
  // ArmyStrength, and the funds slider runs 0..4000, a range CheckDeclarations checks against the
  // key's field width.
  return {
      {.name = "TrackBarMajorAdvantage", .kind = K::Slider, .tab = T::NationsAdvanced, .caption = "Majors Advantage",
       .key = "MajorAdvantage", .minimum = -50, .maximum = 100, .tick = 25,
       .scaleWords = "-50          0           50       100", .hintRule = HintRule::Prefix,
       .hintPrefix = "Majors get bonus (or penalty) in ducats and army (in %) (non-individual mode): "},
      Box("CheckBoxNationSpecifics", T::NationsAdvanced, "Other nation specifics", "IsNationSpecifics",
          "If enabled some nations get  'historical' advantage (e.g. Venice: CoT, Port, Luxury) See file "
          "TarvexGenerNations.csv for details."),
      // "Individual size" stores 0, "Equal size" the number box's value.
      {.name = "ChoiceStartingSize", .kind = K::Choice, .tab = T::NationsAdvanced, .key = "StartingCountrySize",
       .buttons = {{"RadioButtonStartSizeEqual", "Equal size", "If enabled nation starting size is equal.",
                    {Test::Above, "StartingCountrySize", 0},
                    {{"StartingCountrySize", 0, "SpinEditStartingSize"}}, {"SpinEditStartingSize"}},
                   {"RadioButtonStartSizeIndiv", "Individual size",
                    "If enabled nation starting size corresponds historical (scaled down). See file "
                    "TarvexGenerNations.csv for details.",
                    {}, {{"StartingCountrySize", 0}}, {"CheckBoxDoubleSize"}}}},
      {.name = "SpinEditStartingSize", .kind = K::NumberBox, .tab = T::NationsAdvanced, .caption = "Provinces:",
       .key = "StartingCountrySize", .minimum = 1, .maximum = 5, .hint = kSizeHint},
      {.name = "CheckBoxDoubleSize", .kind = K::CheckBox, .tab = T::NationsAdvanced, .caption = "Double size",
       .key = "IndivSizeDoubled", .hint = "If enabled all individual starting sizes are doubled.",
       .rule = ControlRule::DoubleSize},
      EqualOrIndividual("ChoiceStartingArmy", "IsNationSpecifArmy", "RadioButtonStartArmyEqual",
                        "If enabled nations starting army composition is equal.", "RadioButtonStartArmyIndiv",
                        "If enabled nations starting army composition corresponds historical. See "
                        "TarvexGenerNations.csv for details.",
                        "TrackBarStartArmy"),
      {.name = "TrackBarStartArmy", .kind = K::Slider, .tab = T::NationsAdvanced, .caption = "Army size:",
       .key = "StartingArmy", .minimum = 1, .maximum = 30, .tick = 5,
       .scaleWords = "  1           15           30         45", .hintRule = HintRule::ArmyStrength,
       .hintPrefix = "How strong army the nations get on start: "},
      EqualOrIndividual("ChoiceStartingNavy", "IsNationSpecifNavy", "RadioButtonStartNavyEqual",
                        "If enabled nations starting navy composition is equal.", "RadioButtonStartNavyIndiv",
                        "If enabled nations starting navy composition corresponds historical. See file "
                        "TarvexGenerNations.csv for details.",
                        "TrackBarStartNavy"),
      {.name = "TrackBarStartNavy", .kind = K::Slider, .tab = T::NationsAdvanced, .caption = "Navy size:",
       .key = "StartingNavy", .minimum = 1, .maximum = 30, .tick = 5,
       .scaleWords = "  1           10           20         30", .hintRule = HintRule::Prefix,
       .hintPrefix = "How strong navy the nations get on start: "},
      EqualOrIndividual("ChoiceStartingFunds", "IsNationSpecifGold", "RadioButtonStartFundsEqual",
                        "If enabled nations starting funds are equal.", "RadioButtonStartFundsIndiv",
                        "If enabled nations starting funds correspond historical. See file TarvexGenerNations.csv "
                        "for details.",
                        "TrackBarStartFunds"),
      {.name = "TrackBarStartFunds", .kind = K::Slider, .tab = T::NationsAdvanced, .key = "StartingFunds",
       .minimum = 0, .maximum = 4000, .tick = 500, .scaleWords = "  0                     2000                 4000",
       .hintRule = HintRule::Prefix, .hintPrefix = "How many ducats the nations get on start: "},
      Box("CheckBoxStartStabil", T::NationsAdvanced, "Individual Starting Stability", "IsNationSpecifStabil",
          "If enabled nations starting stability corresponds historical. See file TarvexGenerNations.csv for "
          "details."),
      EqualOrIndividual("ChoiceTechGroup", "IsNationSpecifTechGroup", "RadioButtonEqualTechGroup",
                        "If enabled nations technology group is equal.", "RadioButtonIndivTechGroup",
                        "If enabled nations technology group corresponds historical. See file "
                        "TarvexGenerNations.csv for details.",
                        "TrackBarTechGroup"),
      {.name = "TrackBarTechGroup", .kind = K::Slider, .tab = T::NationsAdvanced, .key = "CommonTechGroup",
       .minimum = 1, .maximum = 4, .scaleWords = "Exotic          Muslim       Orthodox        Latin ",
       .hint = "This option affects research speed of nations."},
      Box("CheckBoxStartTech", T::NationsAdvanced, "Individual Starting Technology", "IsNationSpecifTech",
          "If enabled nations starting technology corresponds historical. See file TarvexGenerNations.csv for "
          "details."),
      Box("CheckBoxBigFotresses", T::NationsAdvanced, "Big Fotresses", "BigFortresses",
          "If enabled each staring province have at least small fortress (prevents early conquest)"),
  };
}

std::vector<ControlDeclaration> Religion() {
  // Items 1..6 of ReligProb belong to the six balanced sliders. The pagan one, item 0, is a
  // disabled DisplaySlider with its own maximum, kPaganSliderMax, and shows its value as text. The
  // advanced religions box shows Edict of Tolerance.
  return {
      Box("CheckBoxRandomReligProvince", T::Religion, "Random religion in provinces", "IsRandomReligProv",
          "If enabled the religion in provinces is generated according to settings bellow else the historical "
          "placement is used.",
          {"TrackBarCatholic", "TrackBarProtestant", "TrackBarReformed", "TrackBarOrthodox", "TrackBarSunni",
           "TrackBarShiite", "TrackBarPagan", "TrackBarReligDispersity"}),
      ReligionSlider("TrackBarCatholic", "Catholic", 1, "How many provinces is to be catholic: "),
      ReligionSlider("TrackBarProtestant", "Protestant", 2,
                     "How many provinces is to be protestant (only if advanced religion on start is enabled): "),
      ReligionSlider("TrackBarReformed", "Reformed", 3,
                     "How many provinces is to be reformed (only if advanced religion on start is enabled): "),
      ReligionSlider("TrackBarOrthodox", "Orthodox", 4, "How many provinces is to be orthodox: "),
      ReligionSlider("TrackBarSunni", "Sunni", 5, "How many provinces is to be sunni: "),
      ReligionSlider("TrackBarShiite", "Shiite", 6, "How many provinces is to be shiite: "),
      // Shows what the other six leave; the balancing sets it.
      {.name = "TrackBarPagan", .kind = K::DisplaySlider, .tab = T::Religion, .caption = "Pagan", .key = "ReligProb",
       .item = 0, .minimum = 0, .maximum = kPaganSliderMax, .tick = 20,
       .scaleWords = "  1           100          200           300         400          500          600          "
                     "700          800",
       .hintRule = HintRule::Prefix, .hintPrefix = "How many provinces is to be pagan (what the others leave): ",
       .enabled = false, .valueText = true},
      {.name = "TrackBarReligDispersity", .kind = K::Slider, .tab = T::Religion, .caption = "Dispersity",
       .key = "ReligDispersity", .minimum = 1, .maximum = 20,
       .scaleWords = "  1                  10                  20", .hintRule = HintRule::Prefix,
       .hintPrefix = "Right: adjacent provinces have more probably the same religion: "},
      Box("CheckBoxUseProtestant", T::Religion, "Use advanced religions on start / no relig. events",
          "AdvancedReligStart",
          "If enabled  protestant, reformed or counterreformed religions are available on scenario start and no "
          "religion events occur in the game later.",
          {"CheckBoxEdictOfTolerance"}),
      Box("CheckBoxEdictOfTolerance", T::Religion, "Edict of Tolerance", "EdictOfTolerance",
          "If enabled the protestant and reformed nations can do royal mariages with caholics, Treaty of "
          "Tordesillas is disabled and catholics cannot convert to counterreform."),
      Box("CheckBoxAIChangesReligion", T::Religion, "AI can change religion", "AIChangesReligion",
          "If disabled AI never changes religion if not foced by event or peace resolution (recommended in "
          "non-fantasy mode)"),
  };
}

// A field's kind with the smallest and largest value it can hold; kinds that are not numbers get
// 0..0.
struct FieldRange {
  SettingKind kind;
  long long lo;
  long long hi;
};

// The kind of a key's field and the numbers it holds; nothing for an
// unknown key or an item past the list's end.
std::optional<FieldRange> FieldOf(const char* key, int item) {
  // A null key counts as unknown, as does any key FindSettingKeyInfo does not find.
  const SettingKey* info = key == nullptr ? nullptr : FindSettingKeyInfo(key);
  if (info == nullptr) return std::nullopt;
  // An item below 0 means the whole field. A list item must index below SettingItemCount(key), so
  // item 6 of a six-item list is refused.
  if (item >= 0 && static_cast<std::size_t>(item) >= SettingItemCount(key)) return std::nullopt;
  // The bounds are those of signed 8- and 16-bit numbers, and a flag holds 0 or 1.
  switch (info->kind) {
    case SettingKind::Number8:
    case SettingKind::Int8List: return FieldRange{info->kind, -128, 127};
    case SettingKind::Number16:
    case SettingKind::Int16List: return FieldRange{info->kind, -32768, 32767};
    case SettingKind::Flag: return FieldRange{info->kind, 0, 1};
    default: return FieldRange{info->kind, 0, 0};
  }
}

// A list item must sit in an Int8List or Int16List, and a whole field must be a single number or a
// flag. A slider on a list key with no item fails here, as does an item on a scalar key.
bool IsNumberKind(SettingKind kind, bool listItem) {
  if (listItem) return kind == SettingKind::Int8List || kind == SettingKind::Int16List;
  return kind == SettingKind::Number8 || kind == SettingKind::Number16 || kind == SettingKind::Flag;
}

// Adds at most one problem: an unknown key or item, a field that holds no number, or lo..hi past
// the field's bounds. Example: a 1..6 slider with scale 100 on an 8-bit key is checked as
// 100..600, and since 600 > 127 it reports "100..600 does not fit" with the key.
void CheckNumber(std::vector<std::string>& problems, const std::string& who, const char* key, int item,
                 long long lo, long long hi) {
  const auto field = FieldOf(key, item);
  if (!field) {
    problems.push_back(who + ": \"" + (key ? key : "") + "\"" + (item >= 0 ? " item " + std::to_string(item) : "") +
                       " is not a settings key");
    return;
  }
  if (!IsNumberKind(field->kind, item >= 0)) {
    problems.push_back(who + ": " + key + " holds no number");
  } else if (lo < field->lo || hi > field->hi) {
    problems.push_back(who + ": " + std::to_string(lo) + ".." + std::to_string(hi) + " does not fit " + key);
  }
}

}  // namespace

// The list is built on the first call only, and C++ makes the function-local static once even
// across threads. Its order is Provinces, Economy, NationsBasic, NationsAdvanced, Religion. The
// list lives to the program's end, so references and FindControl's pointers into it stay valid.
const std::vector<ControlDeclaration>& ControlDeclarations() {
  static const std::vector<ControlDeclaration> kAll = [] {
    std::vector<ControlDeclaration> all;
    for (auto part : {Provinces(), Economy(), NationsBasic(), NationsAdvanced(), Religion()}) {
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }();
  return kAll;
}

// A linear search by exact name: with a duplicate name the first declaration wins, and an unknown
// name gives nullptr.
const ControlDeclaration* FindControl(std::string_view name) {
  const auto& all = ControlDeclarations();
  const auto found = std::find_if(all.begin(), all.end(), [&](const auto& c) { return name == c.name; });
  return found == all.end() ? nullptr : &*found;
}

// Works on any list passed in, not only ControlDeclarations(), and reports every problem it finds
// rather than stopping at the first; an empty result means none was found.
std::vector<std::string> CheckDeclarations(const std::vector<ControlDeclaration>& declarations) {
  std::vector<std::string> problems;
  for (const ControlDeclaration& c : declarations) {
    const std::string who = c.name;
    switch (c.kind) {
      case ControlKind::CheckBox:
      case ControlKind::InvertedCheckBox: {
        // Check boxes, inverted or not, must name a Flag field as a whole.
        const auto field = FieldOf(c.key, -1);
        if (!field) {
          problems.push_back(who + ": \"" + (c.key ? c.key : "") + "\" is not a settings key");
        } else if (field->kind != SettingKind::Flag) {
          problems.push_back(who + ": " + c.key + " is no flag");
        }
        break;
      }
      case ControlKind::Slider:
      case ControlKind::DisplaySlider:
      case ControlKind::NumberBox:
        // An empty range is reported and the numbers are still checked. The bounds are widened to
        // long long before scaling, so the product cannot overflow int.
        if (c.minimum > c.maximum || c.scale < 1) problems.push_back(who + ": empty range");
        CheckNumber(problems, who, c.key, c.item, static_cast<long long>(c.minimum) * c.scale,
                    static_cast<long long>(c.maximum) * c.scale);
        break;
      case ControlKind::Text: {
        // Text controls need a Text or RawList field.
        const auto field = FieldOf(c.key, -1);
        if (!field || (field->kind != SettingKind::Text && field->kind != SettingKind::RawList)) {
          problems.push_back(who + ": \"" + (c.key ? c.key : "") + "\" is not a text key");
        }
        break;
      }
      case ControlKind::Choice:
        // A choice with fewer than two buttons is reported, and its buttons are still checked one
        // by one.
        if (c.buttons.size() < 2) problems.push_back(who + ": a choice needs two buttons");
        for (const ChoiceButton& b : c.buttons) {
          for (const ChoiceStore& store : b.stores) {
            // Each stored constant must fit its key. A store copied from another control is
            // checked too, using its own constant.
            CheckNumber(problems, std::string(b.name), store.key, -1, store.value, store.value);
            // A copied store must name a control present in the same list passed in, not merely
            // somewhere else.
            const bool fromDeclared =
                store.fromControl == nullptr ||
                std::any_of(declarations.begin(), declarations.end(),
                            [&](const ControlDeclaration& d) { return std::string_view(d.name) == store.fromControl; });
            if (!fromDeclared) problems.push_back(std::string(b.name) + ": no control " + store.fromControl);
          }
          // The checked test's key and value are checked like a store, except when the test is
          // Always.
          if (b.checkedWhen.test != ChoiceTest::Test::Always) {
            CheckNumber(problems, std::string(b.name), b.checkedWhen.key, -1, b.checkedWhen.value,
                        b.checkedWhen.value);
          }
        }
        // The last button must carry Always so that one button is still checked when no earlier
        // test holds; an empty button list fails here too.
        if (c.buttons.empty() || c.buttons.back().checkedWhen.test != ChoiceTest::Test::Always) {
          problems.push_back(who + ": the last button must be the one checked otherwise");
        }
        break;
    }
  }
  return problems;
}

// Unites every value that any control can write into the whole field key: sliders and number boxes
// by their scaled range, check boxes as 0..1, and choice buttons by their constant stores. List
// items, display sliders and text boxes add nothing, and nullopt means no control writes the key.
std::optional<ControlRange> RangeOfKey(std::string_view key) {
  std::optional<ControlRange> range;
  // The first control found sets the range; each later one widens it and adds its name after a
  // comma, so controls lists them in declaration order.
  auto widen = [&](int lo, int hi, const char* control) {
    if (!range) {
      range = ControlRange{lo, hi, control};
      return;
    }
    range->minimum = std::min(range->minimum, lo);
    range->maximum = std::max(range->maximum, hi);
    range->controls += std::string(", ") + control;
  };
  for (const ControlDeclaration& c : ControlDeclarations()) {
    if (c.kind == ControlKind::Choice) {
      for (const ChoiceButton& b : c.buttons) {
        for (const ChoiceStore& store : b.stores) {
          // Stores copied from another control are skipped, and that control's own entry supplies
          // the range. For StartingCountrySize this gives 0 from the Individual button, widened by
          // the number box's 1..5 to 0..5, named "RadioButtonStartSizeIndiv,
          // SpinEditStartingSize".
          if (store.fromControl == nullptr && key == store.key) widen(store.value, store.value, b.name);
        }
      }
      continue;
    }
    // Controls on a list item (item 0 or above) and controls on other keys are skipped.
    if (c.key == nullptr || key != c.key || c.item >= 0) continue;
    switch (c.kind) {
      case ControlKind::Slider:
      case ControlKind::NumberBox: {
        // For example, a 1..6 slider with scale 100 contributes 100..600.
        int hi = c.maximum * c.scale;
        // The slider reaches as far as nations are loaded.
        if (c.rule == ControlRule::NationsLoadedEnd) hi = std::max(hi, kNationCapacity);
        widen(c.minimum * c.scale, hi, c.name);
        break;
      }
      case ControlKind::CheckBox:
      // Check boxes count as 0..1, whether inverted or not.
      case ControlKind::InvertedCheckBox: widen(0, 1, c.name); break;
      default: break;
    }
  }
  return range;
}

// Picks the hint text by rule. None returns the fixed hint whatever the value, and Prefix appends
// the value (BadBoy 7 gives "BadBoy value = 7"). GoldMines and ArmyStrength format the value
// first, the latter with the given decimal separator, and StartLocation ignores the prefix and
// uses atStart instead. A null hint or prefix reads as empty.
std::string ValueHint(const ControlDeclaration& control, int value, bool atStart, char decimalSeparator) {
  const std::string prefix = control.hintPrefix != nullptr ? control.hintPrefix : "";
  switch (control.hintRule) {
    case HintRule::None: return control.hint != nullptr ? control.hint : "";
    case HintRule::Prefix: return prefix + std::to_string(value);
    case HintRule::GoldMines: return prefix + std::to_string(GoldMinesShown(value));
    case HintRule::ArmyStrength: return prefix + ArmyStrength(value, decimalSeparator);
    case HintRule::StartLocation: return StartLocationHint(value, atStart);
  }
  // Reached only for a hint rule outside the listed ones, and returns empty text.
  return {};
}

}  // namespace tarvex::ui
