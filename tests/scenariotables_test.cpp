// Tests to come with the scenario steps.
#include <gtest/gtest.h>
