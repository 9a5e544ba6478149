// The five tab sheets of the main window, each built by its own function from
// the binder that ties its controls to the settings.
#pragma once

#include <QWidget>

#include "settingbinder.h"

namespace tarvex::ui {

QWidget* BuildProvincesTab(SettingBinder& binder);
QWidget* BuildEconomyTab(SettingBinder& binder);
// `selectMajors` runs the "Select Majors" command of the main window.
QWidget* BuildNationsTab(SettingBinder& binder, std::function<void()> selectMajors);
QWidget* BuildAdvancedTab(SettingBinder& binder);
QWidget* BuildReligionTab(SettingBinder& binder);

// The scale under a slider: its words spread from the left end to the right.
QWidget* ScaleLabel(const char* text, const char* hint = nullptr);
// The same for captions of more than one word ("Slightly randomized").
QWidget* ScaleWords(const QStringList& words, const char* hint = nullptr);

}  // namespace tarvex::ui
