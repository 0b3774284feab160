#pragma once

// The turning rule of the 24-frame turrets (minigun, anti-air launcher, tank): one step towards the
// aimed frame the short way round, a whole speed factor of frames unless it is one frame away.
// Returns whether the frame changed.
inline bool TurretStep(int& currFrame, int needFrame, int kTime) {
  constexpr int kFrames = 24;
  constexpr int kHalf = 13;
  const int d = needFrame - currFrame;
  if (d == 0) return false;
  const int k = d == 1 || d == -1 ? 1 : kTime;
  const bool shortWayUp = d > 0;
  const bool up = (d < kHalf && d > -kHalf) ? shortWayUp : !shortWayUp;
  currFrame += up ? k : -k;
  if (currFrame > kFrames) currFrame = 1;
  if (currFrame < 1) currFrame = kFrames;
  return true;
}
