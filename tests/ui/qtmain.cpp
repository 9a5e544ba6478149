// The windows' tests run without a display, on Qt's offscreen platform, and
// keep their remembered folders away from the user's own settings.
#include <cstdlib>

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setOrganizationName("TarvexTests");
  QApplication::setApplicationName("TarvexScenarioGeneratorTests");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
