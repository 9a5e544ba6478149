// "Economy": trade goods and gold mines, centres of trade, taxes and prices.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "tabs.h"
#include "windowcommands.h"

namespace tarvex::ui {
namespace {

QGroupBox* Group(const char* name, const char* title) {
  auto* group = new QGroupBox(QString::fromUtf8(title));
  group->setObjectName(QString::fromUtf8(name));
  return group;
}

}  // namespace

QWidget* BuildEconomyTab(SettingBinder& b) {
  auto* tab = new QWidget;
  tab->setObjectName("TabSheetTrade");
  auto* grid = new QGridLayout(tab);

  QGroupBox* goods = Group("GroupBoxGoods", "Trade Goods");
  auto* goodsLayout = new QVBoxLayout(goods);
  QCheckBox* randomGoods = b.CheckBox("CheckBoxRandomGoods", "Random Goods", "IsRandomGoods",
                                      "If enabled the trade goods in provinces are generated according to province "
                                      "climate, terrain, if it is coastal or inland, and optionally the province's "
                                      "continent.");
  QCheckBox* continents = b.CheckBox(
      "CheckBoxContinentSpecifs", "Continent specifics", "IsContinentSpecifs",
      "If enabled the continents will provide 'historically correct' goods (e.g. in America: cotton, sugar, tobacco;  "
      "in Asia: chinaware, spices ...)");
  QCheckBox* dependency = b.CheckBox("CheckBoxGoodsTerrainDependency", "Terrain / Climate dependency",
                                     "IsGoodsTerrainDependency",
                                     "If disabled the goods doesn't depend on province terrain, climate and if it is "
                                     "coastal or inland (e.g. sugar in arctic, wood in desert...).");
  static constexpr const char* kGoldHint = "How many provinces will get gold mine: ";
  QLabel* goldCaption = SettingBinder::Label("Gold Mines", kGoldHint);
  QSlider* gold = b.Slider({"TrackBarGoldMines", "GoodsProb", kGoldGoods - 1, 0, 105, 21, nullptr, nullptr});
  b.SetHint(gold, [](int position) {
    return QString::fromUtf8(kGoldHint) + QString::number(GoldMinesShown(position));
  });
  QWidget* goldScale = ScaleLabel("  0       20      40       60      80     100", kGoldHint);
  for (QWidget* w : std::initializer_list<QWidget*>{randomGoods, continents, dependency, goldCaption, gold, goldScale}) {
    goodsLayout->addWidget(w);
  }
  goodsLayout->addStretch(1);
  b.Shows(randomGoods, {continents, dependency, goldCaption, gold, goldScale});
  grid->addWidget(goods, 0, 0);

  QGroupBox* cot = Group("GroupBoxCoT", "Centers of Trade");
  auto* cotLayout = new QGridLayout(cot);
  // Shows the loaded value only: the user cannot change it.
  QCheckBox* randomCots = b.CheckBox("CheckBoxRandomCoTs", "Random CoTs", "IsRandomCots", nullptr);
  randomCots->setEnabled(false);
  QLabel* cotCaption = SettingBinder::Label("CoTs Count", "Minimal number of CoTs.");
  SpinEdit* cotCount = b.Spin("SpinEditCoTCount", "CoTCount", 8, 30, "Minimal number of CoTs.");
  QCheckBox* cotMajor = b.CheckBox("CheckBoxFCoTMajor", "Force CoT to major nation", "ForceCoTtoMajor",
                                   "If enabled each major nation gets Center of trade.");
  QCheckBox* cotTrade = b.CheckBox("CheckBoxFCoTTrade", "Force CoT to 'trade' nation", "ForceCoTtoTrade",
                                   "If enabled nations with CoT specific (Venice, Genoa ...) get Center of Trade.");
  cotLayout->addWidget(randomCots, 0, 0, 1, 2);
  cotLayout->addWidget(cotCaption, 1, 0);
  cotLayout->addWidget(cotCount, 1, 1);
  cotLayout->addWidget(cotMajor, 2, 0, 1, 2);
  cotLayout->addWidget(cotTrade, 3, 0, 1, 2);
  cotLayout->setRowStretch(4, 1);
  b.Shows(randomCots, {cotCaption, cotCount, cotMajor, cotTrade});
  grid->addWidget(cot, 0, 1);

  QGroupBox* taxes = Group("GroupBoxTaxation", "Province Taxes");
  auto* taxLayout = new QVBoxLayout(taxes);
  constexpr const char* kTaxHint = "Left: low taxes, Right: high taxes.";
  constexpr const char* kStabilityHint = "How much low stability affects taxes.";
  taxLayout->addWidget(SettingBinder::Label("Tax. value", kTaxHint));
  taxLayout->addWidget(b.Slider({"TrackBarTaxValue", "TaxValue", -1, 1, 5, 1, nullptr, kTaxHint}));
  taxLayout->addWidget(ScaleLabel("Low Normal High", kTaxHint));
  taxLayout->addWidget(SettingBinder::Label("Stability impact", kStabilityHint));
  taxLayout->addWidget(
      b.Slider({"TrackBarStabilityImpact", "TaxStabilImpact", -1, 1, 5, 1, nullptr, kStabilityHint}));
  taxLayout->addWidget(ScaleLabel("Low High", kStabilityHint));
  taxLayout->addStretch(1);
  grid->addWidget(taxes, 1, 0);

  QGroupBox* prices = Group("GroupBoxGoodsValues", "Goods Prices");
  auto* priceLayout = new QVBoxLayout(prices);
  constexpr const char* kPriceHint = "Left: basic prices of goods are low, Right: basic prices of goods are high.";
  priceLayout->addWidget(b.Slider({"TrackBarGoodsValue", "GoodsValueModifier", -1, 1, 5, 1, nullptr, kPriceHint}));
  priceLayout->addWidget(ScaleLabel("Low Normal High", kPriceHint));
  priceLayout->addWidget(b.CheckBox("CheckBoxRandomizeGoodsValues", "Randomize prices", "RandomizeGoodsValues",
                                    "If enabled the basic prices of goods are randomized."));
  priceLayout->addStretch(1);
  grid->addWidget(prices, 1, 1);
  return tab;
}

}  // namespace tarvex::ui
