// "Religion": how many provinces of each religion, kept balanced through the
// pagan slider, and the religion rules of the scenario.
#include <QGridLayout>
#include <QVBoxLayout>

#include "tabs.h"
#include "windowcommands.h"

namespace tarvex::ui {
namespace {

struct ReligionSlider {
  const char* name;
  const char* caption;
  int item;
  const char* hint;
};

const ReligionSlider kReligions[] = {
    {"TrackBarCatholic", "Catholic", 1, "How many provinces is to be catholic: "},
    {"TrackBarProtestant", "Protestant", 2,
     "How many provinces is to be protestant (only if advanced religion on start is enabled): "},
    {"TrackBarReformed", "Reformed", 3,
     "How many provinces is to be reformed (only if advanced religion on start is enabled): "},
    {"TrackBarOrthodox", "Orthodox", 4, "How many provinces is to be orthodox: "},
    {"TrackBarSunni", "Sunni", 5, "How many provinces is to be sunni: "},
    {"TrackBarShiite", "Shiite", 6, "How many provinces is to be shiite: "},
};

constexpr const char* kReligionScale = "  1                  100                200";
constexpr const char* kPaganScale =
    "  1           100          200           300         400          500          600          700          800";

}  // namespace

QWidget* BuildReligionTab(SettingBinder& b) {
  auto* tab = new QWidget;
  tab->setObjectName("TabSheetReligion");
  auto* layout = new QVBoxLayout(tab);
  QCheckBox* random = b.CheckBox("CheckBoxRandomReligProvince", "Random religion in provinces", "IsRandomReligProv",
                                 "If enabled the religion in provinces is generated according to settings bellow else "
                                 "the historical placement is used.");
  layout->addWidget(random);

  auto* grid = new QGridLayout;
  std::vector<QWidget*> parts;
  Session& session = b.session();
  // The pagan slider only shows what the others leave.
  QSlider* pagan = new QSlider(Qt::Horizontal);
  pagan->setObjectName("TrackBarPagan");
  pagan->setRange(0, kPaganSliderMax);
  pagan->setTickPosition(QSlider::TicksBelow);
  pagan->setTickInterval(20);
  pagan->setEnabled(false);
  b.AddShow([pagan, &session] {
    const QSignalBlocker block(pagan);
    pagan->setValue(session.GenSettings.ReligProb[0]);
  });

  int row = 0;
  for (const ReligionSlider& r : kReligions) {
    QLabel* caption = SettingBinder::Label(QString::fromUtf8(r.caption), r.hint);
    // Stored through the balancing below, not by the binder's generic path.
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QString::fromUtf8(r.name));
    slider->setRange(0, kReligionSliderMax);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(20);
    slider->setPageStep(20);
    const QString prefix = QString::fromUtf8(r.hint);
    b.SetHint(slider, [prefix](int position) { return prefix + QString::number(position); });
    const int item = r.item;
    b.AddShow([slider, item, &session] {
      const QSignalBlocker block(slider);
      slider->setValue(session.GenSettings.ReligProb[static_cast<std::size_t>(item)]);
    });
    QObject::connect(slider, &QSlider::valueChanged, slider, [slider, pagan, item, &session, &b](int position) {
      const int kept = BalanceReligions(session.GenSettings, item, position);
      {
        const QSignalBlocker blockPagan(pagan);
        pagan->setValue(session.GenSettings.ReligProb[0]);
        const QSignalBlocker blockSlider(slider);
        slider->setValue(kept);
      }
      b.RefreshHint(slider);
    });
    QWidget* scale = ScaleLabel(kReligionScale, r.hint);
    grid->addWidget(caption, row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(scale, row + 1, 1);
    parts.insert(parts.end(), {caption, slider, scale});
    row += 2;
  }
  QLabel* paganCaption = SettingBinder::Label("Pagan");
  QWidget* paganScale = ScaleLabel(kPaganScale);
  grid->addWidget(paganCaption, row, 0);
  grid->addWidget(pagan, row, 1, 1, 3);
  grid->addWidget(paganScale, row + 1, 1, 1, 3);
  parts.insert(parts.end(), {paganCaption, pagan, paganScale});
  row += 2;

  constexpr const char* kDispersityHint = "Right: adjacent provinces have more probably the same religion: ";
  QLabel* dispersityCaption = SettingBinder::Label("Dispersity", kDispersityHint);
  QSlider* dispersity =
      b.Slider({"TrackBarReligDispersity", "ReligDispersity", -1, 1, 20, 1, kDispersityHint, nullptr});
  QWidget* dispersityScale = ScaleLabel("  1                  10                  20", kDispersityHint);
  grid->addWidget(dispersityCaption, 0, 2);
  grid->addWidget(dispersity, 0, 3);
  grid->addWidget(dispersityScale, 1, 3);
  parts.insert(parts.end(), {dispersityCaption, dispersity, dispersityScale});
  b.Shows(random, parts);

  QCheckBox* advanced =
      b.CheckBox("CheckBoxUseProtestant", "Use advanced religions on start / no relig. events", "AdvancedReligStart",
                 "If enabled  protestant, reformed or counterreformed religions are available on scenario start and no "
                 "religion events occur in the game later.");
  QCheckBox* tolerance =
      b.CheckBox("CheckBoxEdictOfTolerance", "Edict of Tolerance", "EdictOfTolerance",
                 "If enabled the protestant and reformed nations can do royal mariages with caholics, Treaty of "
                 "Tordesillas is disabled and catholics cannot convert to counterreform.");
  QCheckBox* aiChanges = b.CheckBox("CheckBoxAIChangesReligion", "AI can change religion", "AIChangesReligion",
                                    "If disabled AI never changes religion if not foced by event or peace resolution "
                                    "(recommended in non-fantasy mode)");
  b.Shows(advanced, {tolerance});
  auto* rules = new QVBoxLayout;
  rules->addWidget(advanced);
  rules->addWidget(tolerance);
  rules->addWidget(aiChanges);
  rules->addStretch(1);
  grid->addLayout(rules, 2, 2, 8, 2);
  layout->addLayout(grid);
  layout->addStretch(1);
  return tab;
}

}  // namespace tarvex::ui
