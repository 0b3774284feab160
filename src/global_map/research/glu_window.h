#pragma once

#include <functional>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class GLUpdate;

// The upgrade window of the global map: the research pane and the card pane behind two tabs, and
// the row of eight tower tabs both panes share.
class GLUWindow : public engine::Component {
  ENGINE_COMPONENT(GLUWindow)

 public:
  static constexpr const char* kTemplate = "research/upgrade_window";
  static constexpr int kTabCount = 8;

  // The selected tower tab, 1 to 8 (tab n shows the tree of category n - 1); 0 before set-up.
  static inline int currTowerSelect = 0;
  // Set by the main menu when it selects a tab itself, so that no tab sound plays.
  static inline bool isFromMenuClick = false;
  // What the close button does; the main menu sets it to its "close". Unset, the window hides.
  static inline std::function<void()> onClose;
  // The card pane's own work, set by the card pane: when it is set up, and when it is shown or
  // its tower tab changes.
  static inline std::function<void()> onCardPaneSetUp;
  static inline std::function<void()> onCardPaneSelect;

  std::vector<engine::Ref<engine::Image>> tabs;  // [0] the research pane's tab, [1] the card pane's
  std::vector<engine::Ref<engine::Text>> tabLabels;
  engine::SpriteRef tabSpriteOn;
  engine::SpriteRef tabSpriteOff;
  engine::Ref<GLUpdate> updateModule;
  engine::Ref<engine::Object> cardModule;
  std::vector<engine::Ref<engine::Object>> UpTabSelectors;    // index tab - 1
  std::vector<engine::Ref<engine::Image>> UpCircleSelectors;  // index tab - 1
  engine::Ref<engine::Object> bg;

  static void Describe(auto& type) {
    type.Field("tabs", &GLUWindow::tabs)
        .Field("tabLabels", &GLUWindow::tabLabels)
        .Field("tabSpriteOn", &GLUWindow::tabSpriteOn)
        .Field("tabSpriteOff", &GLUWindow::tabSpriteOff)
        .Field("updateModule", &GLUWindow::updateModule)
        .Field("cardModule", &GLUWindow::cardModule)
        .Field("UpTabSelectors", &GLUWindow::UpTabSelectors)
        .Field("UpCircleSelectors", &GLUWindow::UpCircleSelectors)
        .Field("bg", &GLUWindow::bg)
        .Handler("OnTab", &GLUWindow::OnTab)
        .Handler("OnUpButtons", &GLUWindow::OnUpButtons)
        .Handler("OnClose", &GLUWindow::OnClose);
  }

  // Makes the window from its template under `parent` (the menu's canvas), sets it up and hides
  // it; null when the template cannot be made.
  static GLUWindow* Create(engine::Object* parent);
  // Shows the window on the research pane with the tree of tower tab `tab` (1 to 8): the way
  // the main menu opens a tree.
  void OpenTree(int tab);
  // Shows the window on the card pane.
  void OpenCards();

  void SetStartParams();
  void OnTab(bool isUpdateOn);
  void OnUpButtons(int num);
  void OnClose();
  void RefreshTopPanel();

 private:
  void ShowTabLooks(bool isUpdateOn);
  void ShowTowerMarkers(int num);
};
