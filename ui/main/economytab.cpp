// "Economy": trade goods and gold mines, centres of trade, taxes and prices.
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "tabs.h"

namespace tarvex::ui {
namespace {

// The widgets of a declared control, one under the other.
void Stack(QVBoxLayout* layout, const SettingBinder& b, const char* name) {
  // Any of the three that comes back null is skipped, so a control without a caption or scale adds
  // only the widgets it has.
  for (QWidget* w : {b.Caption(name), b.Control(name), b.Scale(name)}) {
    if (w != nullptr) layout->addWidget(w);
  }
}

}  // namespace

QWidget* BuildEconomyTab(SettingBinder& b) {
  // This is called before any lookup below, all of which fetch this tab's controls by name.
  b.BuildTab(SettingsTab::Economy);
  auto* tab = new QWidget;
  tab->setObjectName("TabSheetTrade");
  auto* grid = new QGridLayout(tab);

  QGroupBox* goods = NamedGroup("GroupBoxGoods", "Trade Goods");
  auto* goodsLayout = new QVBoxLayout(goods);
  // These four are stacked in this order, each with its caption and scale where it has them.
  for (const char* name : {"CheckBoxRandomGoods", "CheckBoxContinentSpecifs", "CheckBoxGoodsTerrainDependency",
                           "TrackBarGoldMines"}) {
    Stack(goodsLayout, b, name);
  }
  goodsLayout->addStretch(1);
  // The four groups fill a 2x2 grid: goods at top left, centres of trade at top right, taxes at
  // bottom left, prices at bottom right.
  grid->addWidget(goods, 0, 0);

  QGroupBox* cot = NamedGroup("GroupBoxCoT", "Centers of Trade");
  auto* cotLayout = new QGridLayout(cot);
  // Check boxes span both columns, and the count box puts its caption in column 0 and its box in
  // column 1.
  cotLayout->addWidget(b.Control("CheckBoxRandomCoTs"), 0, 0, 1, 2);
  cotLayout->addWidget(b.Caption("SpinEditCoTCount"), 1, 0);
  cotLayout->addWidget(b.Control("SpinEditCoTCount"), 1, 1);
  cotLayout->addWidget(b.Control("CheckBoxFCoTMajor"), 2, 0, 1, 2);
  cotLayout->addWidget(b.Control("CheckBoxFCoTTrade"), 3, 0, 1, 2);
  // Row 4 holds nothing and takes the spare height, keeping rows 0 to 3 at the top like addStretch
  // does in the other groups.
  cotLayout->setRowStretch(4, 1);
  grid->addWidget(cot, 0, 1);

  QGroupBox* taxes = NamedGroup("GroupBoxTaxation", "Province Taxes");
  auto* taxLayout = new QVBoxLayout(taxes);
  Stack(taxLayout, b, "TrackBarTaxValue");
  Stack(taxLayout, b, "TrackBarStabilityImpact");
  taxLayout->addStretch(1);
  grid->addWidget(taxes, 1, 0);

  QGroupBox* prices = NamedGroup("GroupBoxGoodsValues", "Goods Prices");
  auto* priceLayout = new QVBoxLayout(prices);
  Stack(priceLayout, b, "TrackBarGoodsValue");
  Stack(priceLayout, b, "CheckBoxRandomizeGoodsValues");
  priceLayout->addStretch(1);
  grid->addWidget(prices, 1, 1);
  // The tab has no parent here, so the caller must give it one or delete it.
  return tab;
}

}  // namespace tarvex::ui
