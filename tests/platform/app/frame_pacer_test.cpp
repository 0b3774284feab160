#include <gtest/gtest.h>

#include "platform/app/app_loop.h"
#include "platform/scene/time.h"

namespace {

TEST(FramePacer, OneFramePerFrameTimeAtMostThreePerPicture) {
  engine::FramePacer pacer;
  const double frame = static_cast<double>(engine::Time::kFrameTime);
  EXPECT_EQ(pacer.Advance(frame * 0.5), 0);
  EXPECT_EQ(pacer.Advance(frame * 0.6), 1);  // the remainder carries over
  EXPECT_EQ(pacer.Advance(frame * 2.0), 2);
  // A long stall runs three frames and drops the rest instead of catching up later.
  EXPECT_EQ(pacer.Advance(1.0), 3);
  EXPECT_EQ(pacer.Advance(frame * 0.5), 0);
  // A 30 Hz display runs two frames a picture.
  int frames = 0;
  for (int i = 0; i < 30; ++i) frames += pacer.Advance(1.0 / 30);
  EXPECT_NEAR(frames, 60, 1);
}

}  // namespace
