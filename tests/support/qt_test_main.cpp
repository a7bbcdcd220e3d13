// Test programs that need widgets run with one QApplication for all tests,
// on the offscreen platform unless another one is asked for.
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/bounded_teardown.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return soribe::BoundTeardown(RUN_ALL_TESTS());
}
