// Test programs that need widgets run with one QApplication for all tests,
// on the offscreen platform unless another one is asked for, at the screen
// scale factor that --scale-factor=F names, if any.
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/bounded_teardown.h"
#include "tests/support/scale_factor_option.h"

int main(int argc, char** argv) {
  soribe::ApplyScaleFactorOption(argc, argv);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return soribe::BoundTeardown(RUN_ALL_TESTS());
}
