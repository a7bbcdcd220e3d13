/*
 * Runs the engine's render command on a position and judges the PNG bytes it writes to standard
 * output. The size is read straight from the header, pictures are compared byte for byte, and no
 * image is decoded. Refused options and a malformed board must give status 2 and a single line on
 * standard error.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/engine_run.h"

namespace soribe {
namespace {

using testing::RunEngine;

const std::string kPosition =
    "........\n........\n..1.....\n...12...\n...221..\n....2...\n........\n........\nturn 2\n";

// Width and height from the PNG header (big-endian, after the signature
// and the IHDR chunk's length and type).
int PngField(const std::string& png, int offset) {
  int v = 0;
  // The cast keeps bytes above 127 positive where char is signed. A height of 477 is stored as 0,
  // 0, 1, 221, giving 1 * 256 + 221; read as -35, the last byte would make it 221.
  for (int i = 0; i < 4; ++i) v = v * 256 + static_cast<unsigned char>(png[offset + i]);
  return v;
}

TEST(EngineRender, WritesTheBoardViewAsA610By477Png) {
  const auto r = RunEngine("render --style 9 --discs 2,3 --progress on", kPosition);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The height ends at byte 23, so PngField must not be called on anything shorter.
  ASSERT_GT(r.out.size(), 24u);
  EXPECT_EQ(r.out.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(PngField(r.out, 16), 610);
  EXPECT_EQ(PngField(r.out, 20), 477);
}

TEST(EngineRender, SameInputSamePictureAndOptionsChangeIt) {
  const auto a = RunEngine("render", kPosition);
  const auto b = RunEngine("render", kPosition);
  const auto styled = RunEngine("render --style 4", kPosition);
  const auto coloured = RunEngine("render --discs 1,1", kPosition);
  const auto progress = RunEngine("render --progress on", kPosition);
  // Two equal runs come first, as the differences below mean something only if the picture does
  // not vary by itself.
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, styled.out);
  EXPECT_NE(a.out, coloured.out);
  EXPECT_NE(a.out, progress.out);
}

TEST(EngineRender, ScaleTwoWritesThePictureAtTwiceTheSize) {
  const auto r = RunEngine("render --scale 2 --progress on", kPosition);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_GT(r.out.size(), 24u);
  EXPECT_EQ(PngField(r.out, 16), 1220);
  EXPECT_EQ(PngField(r.out, 20), 954);
  EXPECT_EQ(RunEngine("render --scale 1", kPosition).out, RunEngine("render", kPosition).out);
  for (const char* args : {"render --scale 3", "render --scale 0", "render --scale"}) {
    const auto bad = RunEngine(args, kPosition);
    EXPECT_EQ(bad.status, 2) << args;
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << args << ": " << bad.err;
  }
}

TEST(EngineRender, BadOptionsAreOneLineAndStatusTwo) {
  for (const char* args :
       {"render --style 10", "render --style x", "render --discs 0,4", "render --discs 0",
        "render --discs 0:1", "render --progress yes", "render --size 3", "render --style"}) {
    const auto r = RunEngine(args, kPosition);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
  }
  // The line has the right length, but 3 to 8 are not cells.
  const auto bad = RunEngine("render", "12345678\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
}

}  // namespace
}  // namespace soribe
