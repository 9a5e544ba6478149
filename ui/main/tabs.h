// The five tab sheets of the main window. Each builds its controls from their
// declarations through the binder and only places them.
#pragma once

#include <functional>

#include <QGridLayout>
#include <QGroupBox>
#include <QWidget>

#include "settingbinder.h"

namespace tarvex::ui {

QWidget* BuildProvincesTab(SettingBinder& binder);
QWidget* BuildEconomyTab(SettingBinder& binder);
// `selectMajors` runs the "Select Majors" command of the main window.
QWidget* BuildNationsTab(SettingBinder& binder, std::function<void()> selectMajors);
QWidget* BuildAdvancedTab(SettingBinder& binder);
QWidget* BuildReligionTab(SettingBinder& binder);

// A group box with its name, title and hint.
QGroupBox* NamedGroup(const char* name, const char* title, const char* hint = nullptr);

// Places a declared slider or box in `grid` at `row`: its caption in
// `column`, the control beside it and its scale under the control (and its
// value text after it). Returns the next free row.
int PlaceSlider(QGridLayout* grid, const SettingBinder& b, const char* name, int row, int column = 0,
                int span = 1);

}  // namespace tarvex::ui
