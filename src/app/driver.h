#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/layout_report.h"

// Drives the whole game as a player would, for the tests of tests/play and the playtest tool: opens
// it in an offscreen (or no) window on a throw-away user folder, runs frames, taps controls and map
// cells through the same input queue as the window's events, reads the screen and saves pictures.
// One driver a process: the game's state is static.
class PlayDriver {
 public:
  struct Options {
    glm::ivec2 size{1280, 720};
    // No window and no drawing: faster, but nothing to photograph and no text measured by pixels.
    bool headless = false;
    // False draws only for Screenshot: the software renderer spends far longer on a picture than
    // the game on a frame, so a tool that photographs where a run ends need not draw every frame.
    bool drawEveryFrame = true;
    // The player's language by its catalogue's name ("English", "Russian"), whatever this
    // machine's own is, so that runs are alike everywhere.
    std::string language = "English";
    // Empty: a fresh folder under the system's temporary folder, removed by Close.
    std::filesystem::path userDir;
    // Above 0: the sound plays into memory at this sample rate instead of into no device, and each
    // frame's share of it is kept (MixedSound) for the sound checks.
    int soundMixRate = 0;
  };

  // Frames a control's tap is given: one for the press, one for the release.
  static constexpr int kTapFrames = 2;
  // Frames RunUntil waits by default: ten seconds of game time.
  static constexpr int kDefaultWaitFrames = 600;
  // Seconds of mixed sound kept unless KeepMixedSound says otherwise.
  static constexpr double kDefaultMixSeconds = 60;

  PlayDriver() = default;
  PlayDriver(const PlayDriver&) = delete;
  PlayDriver& operator=(const PlayDriver&) = delete;
  ~PlayDriver();

  // Opens the preferences, the window (offscreen when SDL_VIDEODRIVER says so) and silent sound.
  // False with error() set when any of them cannot be opened.
  bool Open(const Options& options);
  void Close();

  // The game's first scene, as the program starts it.
  bool Start();
  // A new player's first answer: waits for the privacy choices the first scene offers and closes
  // them with their done button, leaving the choices as they are. False with error() set when
  // they do not come or cannot be tapped.
  bool AnswerConsent();
  bool LoadScene(const std::string& name);

  void RunFrames(int frames);
  // Runs frames until `done` holds; false (with error() set) after `limit` frames.
  bool RunUntil(const std::function<bool()>& done, std::string_view what, int limit = kDefaultWaitFrames);

  // Taps the control whose object path is `control` or ends in "/" + `control` ("Accept",
  // "Panel/Accept", "Canvas/PrivacyPolicyWindow/Panel/Accept"). False with error() set when no
  // shown control matches, several do, or the one found is disabled or off the screen.
  bool Tap(std::string_view control);
  // A press and release at a screen point (pixels from the bottom left).
  void TapAt(glm::vec2 screen);
  // Presses the shown element `from` (found as Tap finds a control, among every shown element),
  // moves the finger over `frames` frames onto the centre of `to`, and lets go there.
  bool Drag(std::string_view from, std::string_view to, int frames = kDragFrames);
  static constexpr int kDragFrames = 12;
  // Taps a road cell of the current map through its camera; false when there is no map or camera,
  // or the cell is off the screen.
  bool TapCell(int mapX, int mapY);

  engine::LayoutReport Layout() const;
  // The texts shown now.
  std::vector<engine::TextReport> VisibleTexts() const;
  // Whether a shown text contains `fragment`.
  bool Shows(std::string_view fragment) const;
  // Draws the current state and saves it as a PNG; false without a window.
  bool Screenshot(const std::filesystem::path& file);

  const std::string& error() const { return error_; }
  // Sets error() and returns false: for steps built on the driver (the tour's screens).
  bool Fail(std::string message);
  const std::filesystem::path& userDir() const { return userDir_; }
  // Interleaved stereo samples (left, right) mixed while frames ran, at Options::soundMixRate: the
  // first `keepSeconds` after the first `skipSeconds` (counted from now; what was kept is dropped).
  const std::vector<float>& MixedSound() const { return mix_; }
  void KeepMixedSound(double keepSeconds, double skipSeconds = 0);
  int soundMixRate() const { return mixRate_; }

 private:
  bool ChooseLanguage(const std::string& name);
  // Renders one frame's share of the loopback mix.
  void MixFrame();
  std::string error_;
  std::filesystem::path userDir_;
  bool ownsUserDir_ = false;
  bool open_ = false;
  bool headless_ = false;
  bool drawEveryFrame_ = true;
  int mixRate_ = 0;
  size_t mixLimit_ = 0;
  size_t mixSkip_ = 0;
  double mixDebt_ = 0;
  std::vector<float> mix_;
};
