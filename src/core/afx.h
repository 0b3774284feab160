#pragma once

// Sound effects and music. The switches are ints, exactly 1 meaning on.
class AFX {
 public:
  static inline int SoundOn = 1;
  static inline int MusicOn = 1;
  static inline float SoundVolume = 1.0f;
  static inline float MusicVolume = 1.0f;
};
