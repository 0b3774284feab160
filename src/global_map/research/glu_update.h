#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

class GLUPlayManager;
class GLUWindow;
class UpdateModule;

// The research pane of the upgrade window: the tree of the selected tower tab in a sideways
// scroll view, the info panel of the selected node with the buy button, and an attention icon
// over every tab whose cheapest buyable node the player can afford.
class GLUpdate : public engine::Component {
  ENGINE_COMPONENT(GLUpdate)

 public:
  static constexpr int kTabCount = 8;
  static constexpr float kAttentionY = 56.0f;
  static constexpr float kAttentionRise = 10.0f;
  static constexpr float kAttentionSeconds = 0.3f;

  // The tint of a node that cannot be bought yet.
  static inline engine::Color LockColor;
  // The work of the rest of the global map that a purchase sets off; each is skipped while unset.
  // Gold short: the shop opens on its gold tab and returns here on "close".
  static inline std::function<void()> openGoldShop;
  // The top panel shows the new gold.
  static inline std::function<void()> refreshTopPanel;
  // The menu badges are counted again.
  static inline std::function<void()> checkAllNotification;
  // The badge of a pane is cleared when the pane is shown (true: the research pane).
  static inline std::function<void(bool isUpdatePane)> hideNotification;
  // A node that opens a hero was bought: the hero window presents hero `heroNum` (1 to 6).
  static inline std::function<void(int heroNum)> openHeroWindow;
  // The achievement counters a purchase advanced are folded in and stored.
  static inline std::function<void()> onAchievementsCounted;
  // A node was bought (the analytics report).
  static inline std::function<void(const UpdateModule&)> onUpgradeBought;

  std::array<GLUPlayManager*, kTabCount> playManagers{};
  GLUWindow* GLUwindow = nullptr;
  engine::Ref<engine::Text> titleTxtCurrTower;
  engine::Ref<engine::Text> infoTxtCurrTower;
  engine::Ref<engine::Image> icoCurrTower;
  engine::Ref<engine::Object> lockCurrTower;
  engine::Ref<engine::Object> upBtn;
  engine::Ref<engine::Text> upBtnPrice;
  engine::Ref<engine::Object> closedPrice;
  engine::Ref<engine::Text> closedPriceTxt;
  engine::Ref<engine::Text> needsTxt;
  std::vector<engine::Ref<engine::RectTransform>> contents;  // index tab - 1
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<engine::Object> animator;  // the purchase flash, still until the first purchase
  std::vector<engine::Ref<engine::Object>> attentionIcosUpMenu;  // index tab - 1
  engine::Color _lockColor;
  engine::Ref<engine::Object> openHeroWindowObject;

  static void Describe(auto& type) {
    type.Field("titleTxtCurrTower", &GLUpdate::titleTxtCurrTower)
        .Field("infoTxtCurrTower", &GLUpdate::infoTxtCurrTower)
        .Field("icoCurrTower", &GLUpdate::icoCurrTower)
        .Field("lockCurrTower", &GLUpdate::lockCurrTower)
        .Field("upBtn", &GLUpdate::upBtn)
        .Field("upBtnPrice", &GLUpdate::upBtnPrice)
        .Field("closedPrice", &GLUpdate::closedPrice)
        .Field("closedPriceTxt", &GLUpdate::closedPriceTxt)
        .Field("needsTxt", &GLUpdate::needsTxt)
        .Field("contents", &GLUpdate::contents)
        .Field("scroll", &GLUpdate::scroll)
        .Field("animator", &GLUpdate::animator)
        .Field("attentionIcosUpMenu", &GLUpdate::attentionIcosUpMenu)
        .Field("lockColor", &GLUpdate::_lockColor)
        .Handler("OnUpdBtn", &GLUpdate::OnUpdBtn);
  }

  void SetStartParams();
  void SelectTower();
  void CheckAttention();
  // Fills the info panel; `needs` is null for a bought node, else the titles it waits for.
  void SetInfo(const std::string& title, const std::string& info, int price, bool isEnableBtn,
               const engine::Image* imageIco, const std::vector<std::string>* needs);
  void OnUpdBtn();
  void Scroll();
  // The designers' command: writes the upgrade table anew from the nodes the pane shows.
  void SaveConfig();
  std::string ParseContent(const std::string& contentName) const;

  GLUPlayManager* CurrentTree() const;

 protected:
  void LateFrame() override;

 private:
  void PlayPurchaseFlash();
  float lastContentX_ = 0.0f;
};
