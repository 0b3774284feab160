#pragma once

#include <vector>

#include "core/small_windows_class.h"
#include "fight_ui/level_preview.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class MiniMap;

// The global map's window for a fight that was left in the middle: it tells its level, wave and
// mode with a preview of its map, and takes it up again or starts the chosen level afresh. The map
// opens it instead of entering a level while such a fight is stored.
class ContinueWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(ContinueWindow)

 public:
  static constexpr float kFadeAlpha = 0.6f;
  static constexpr float kFadeSeconds = 0.2f;

  engine::Ref<engine::Text> modeTxt;
  engine::Ref<engine::Text> waveTxt;
  engine::Ref<engine::Text> sectorNumTxt;
  engine::Ref<engine::Image> modeIco;
  engine::TemplateRef miniMapOriginal;
  // The frame the preview is shown in.
  engine::Ref<engine::RectTransform> TVPoint;
  int levelNum = 0;
  LevelPreview miniMap;
  bool isFadeEnabled = false;
  // The other previews of the scene, hidden while this window is up.
  std::vector<engine::Ref<MiniMap>> aOtherMinimaps;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("modeTxt", &ContinueWindow::modeTxt)
        .Field("waveTxt", &ContinueWindow::waveTxt)
        .Field("sectorNumTxt", &ContinueWindow::sectorNumTxt)
        .Field("modeIco", &ContinueWindow::modeIco)
        .Field("miniMapOriginal", &ContinueWindow::miniMapOriginal)
        .Field("TVPoint", &ContinueWindow::TVPoint)
        .Field("isFadeEnabled", &ContinueWindow::isFadeEnabled)
        .Handler("OnContinue", &ContinueWindow::OnContinue)
        .Handler("OnNewLevel", &ContinueWindow::OnNewLevel);
  }

  // Shows the scene's continue window for the stored fight; false when there is none to show.
  static bool Open();
  // Fills the window from the stored fight; false (the window stays shut) for a text that does not
  // describe one.
  bool SetStartParams();
  void SetFade();
  void HideOtherMinimaps(bool isHide);
  bool ConstructUncompleteLevel();
  void ViewMap();
  // Takes the stored fight up again, without fuel: it was paid for when it began.
  void OnContinue();
  // Drops the stored fight and enters the chosen sector's level as any entry does.
  void OnNewLevel();

 protected:
  void LateFrame() override;
  void Disabled() override;

 private:
  void DestroyPreview();
};
