// "Provinces": climate, terrain and the province values a run draws.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "tabs.h"

namespace tarvex::ui {
namespace {

constexpr const char* kSliderScale = " -4        -2         0        2         4";

struct ModifierRow {
  const char* box;
  const char* caption;
  const char* key;
  const char* hint;
  const char* slider;
  const char* modifier;
};

const ModifierRow kModifierRows[] = {
    {"CheckBoxRandomManpower", "Random manpower", "IsRandomManpower",
     "If enabled the amount of soldiers recruitable in provinces is generated using province terrain and presence of "
     "capital.",
     "TrackBarManpower", "ManpowerModif"},
    {"CheckBoxRandomIncome", "Random income", "IsRandomIncome",
     "If enabled the income in provinces is generated using province terrain and presence of capital (non-fantasy "
     "mode).",
     "TrackBarIncome", "IncomeModif"},
    {"CheckBoxRandomColonDiff", "Random colonization difficulty", "IsRandomColonDiff",
     "If enabled the probability of succesful building of colony in provinces is random (non-fantasy mode).",
     "TrackBarColonDiff", "ColonDifficultyModif"},
    {"CheckBoxRandomTradeNegot", "Random trading post difficulty", "IsRandomTradeNegotiation",
     "If enabled the probability of succesful building of trade post in provinces is random (non-fantasy mode).",
     "TrackBarTradeNegot", "TradeNegotiationModif"},
    {"CheckBoxRandomNativToler", "Random native aggressivness", "IsRandomNativTolerance",
     "If enabled the aggresivnes of natives in provinces is random (non-fantasy mode).", "TrackBarNativToler",
     "NativToleranceModif"},
    {"CheckBoxRandomNativPopulation", "Random native population", "IsRandomNativPopulation",
     "If enabled the population of natives in provinces is random (non-fantasy mode).", "TrackBarNativPopulation",
     "NativPopulationModif"},
    {"CheckBoxRandomNativCombat", "Random native combat values", "IsRandomNativCombat",
     "If enabled the native combat ferocity and efficiency values in provinces are random (non-fantasy mode).",
     "TrackBarNativCombat", "NativCombatModif"},
};

// A -4..4 slider with its caption above and its scale below.
QSlider* WorldSlider(SettingBinder& b, QGridLayout* grid, int row, const char* caption, const char* name,
                     const char* key, const char* hintPrefix, std::vector<QWidget*>& parts) {
  QLabel* label = SettingBinder::Label(QString::fromUtf8(caption), hintPrefix);
  QSlider* slider = b.Slider({name, key, -1, -4, 4, 1, hintPrefix, nullptr});
  QWidget* scale = ScaleLabel(kSliderScale, hintPrefix);
  grid->addWidget(label, row, 0);
  grid->addWidget(slider, row, 1);
  grid->addWidget(scale, row + 1, 1);
  parts.insert(parts.end(), {label, slider, scale});
  return slider;
}

}  // namespace

QWidget* ScaleWords(const QStringList& words, const char* hint) {
  // The words of a scale spread from the slider's left end to its right end,
  // so that they stand under the ticks whatever the font.
  auto* row = new QWidget;
  if (hint != nullptr) row->setToolTip(QString::fromUtf8(hint));
  auto* layout = new QHBoxLayout(row);
  constexpr int kHandleHalf = 4;
  layout->setContentsMargins(kHandleHalf, 0, kHandleHalf, 0);
  layout->setSpacing(0);
  for (int i = 0; i < words.size(); ++i) {
    if (i > 0) layout->addStretch(1);
    QLabel* label = SettingBinder::Label(words[i], nullptr, row);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    layout->addWidget(label);
  }
  return row;
}

QWidget* ScaleLabel(const char* text, const char* hint) {
  return ScaleWords(QString::fromUtf8(text).split(' ', Qt::SkipEmptyParts), hint);
}

QWidget* BuildProvincesTab(SettingBinder& b) {
  auto* tab = new QWidget;
  tab->setObjectName("TabSheetMap");
  auto* columns = new QHBoxLayout(tab);

  auto* left = new QGridLayout;
  QCheckBox* climate = b.CheckBox(
      "CheckBoxRandomClimate", "Random Climate", "IsRandomClimate",
      "If enabled the climate in provinces is generated according to temperature and humidity you set.");
  left->addWidget(climate, 0, 0, 1, 2);
  std::vector<QWidget*> climateParts;
  WorldSlider(b, left, 1, "Temperature", "TrackBarTemperature", "Temperature",
              "Temperature of the world: left = cold (snow), righ = warm (tropical): ", climateParts);
  WorldSlider(b, left, 3, "Humidity", "TrackBarHumidity", "Humidity",
              "Humidity of the world: left = dry (desert), righ = wet (marsh): ", climateParts);
  QCheckBox* seas = b.CheckBox(
      "CheckBoxClimateAffectsSeas", "Climate affects seas", "ClimateAffectsSeas",
      "If enabled the climate you set affects also seas: low temperature => ice, high humidity => storms.");
  left->addWidget(seas, 5, 0, 1, 2);
  climateParts.push_back(seas);
  b.Shows(climate, climateParts);
  left->addWidget(b.CheckBox("CheckBoxUseGalleysAnywhere", "Use galleys in all seas", "UseGalleysAnywhere",
                             "If enabled the galleys can sail via all seas without penalty."),
                  6, 0, 1, 2);

  QCheckBox* terrain = b.CheckBox("CheckBoxRandomTerain", "Random Terrain", "IsRandomTerain",
                                  "If enabled the terrain in provinces is generated according to province climate, "
                                  "if it is coastal or inland, and the age you set.");
  left->addWidget(terrain, 7, 0, 1, 2);
  std::vector<QWidget*> terrainParts;
  WorldSlider(b, left, 8, "Age", "TrackBarAge", "Age",
              "Age of the world: left = young (mountainous), right = old (flat): ", terrainParts);
  WorldSlider(b, left, 10, "Diversity", "TrackBarDiversity", "Diversity",
              "Probability that adjacent provinces have the same terrain, left = large areas of the same terrain,  "
              "right = completely random terrain: ",
              terrainParts);
  b.Shows(terrain, terrainParts);
  left->setRowStretch(12, 1);
  columns->addLayout(left, 1);

  auto* right = new QGridLayout;
  right->addWidget(b.CheckBox("CheckBoxChangeEurope", "Don't change Europe / Mediterranean", "DontChangeEurope",
                              "If enabled the provinces in Europe, Near East, North Africa and sea zones in "
                              "Mediterranean have orig. stats: (climate, terrain, goods ..). Usefull if you want to "
                              "use generated map in the Grand Campaign."),
                   0, 0, 1, 2);
  right->addWidget(b.CheckBox("CheckBoxChangeAsia", "Don't change Asia", "DontChangeAsia",
                              "If enabled the provinces in Asia have orig. stats: (climate, terrain, goods ..)."),
                   1, 0, 1, 2);
  int row = 2;
  for (const ModifierRow& m : kModifierRows) {
    QCheckBox* box = b.CheckBox(m.box, m.caption, m.key, m.hint);
    QSlider* slider = b.Slider({m.slider, m.modifier, -1, -5, 5, 1, "left = less, righ = more: ", nullptr});
    slider->setMinimumWidth(90);
    right->addWidget(box, row, 0);
    right->addWidget(slider, row, 1);
    b.Shows(box, {slider});
    ++row;
  }
  right->setRowStretch(row, 1);
  columns->addLayout(right, 1);
  return tab;
}

}  // namespace tarvex::ui
