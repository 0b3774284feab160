/*
 * Runs the research pane: it sets up one tree per tab, switches between them, fills the info panel
 * and carries out purchases. SetStartParams has to run first, because it fills playManagers,
 * through which the other methods reach the trees. GLUWindow::currTowerSelect, counted from 1,
 * decides which tree is current, while the arrays count from 0. A purchase goes from the button
 * through the tree's OpenCell to the save, and reaches the rest of the map through the static
 * hooks.
 */
#include "global_map/research/glu_update.h"

#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/research_source.h"
#include "core/server_requests.h"
#include "fight_ui/tutor_manager.h"
#include "global_map/research/glu_play_manager.h"
#include "global_map/research/glu_window.h"
#include "global_map/research/update_module.h"
#include "platform/base/log.h"
#include "platform/text/localization.h"
#include "platform/text/text_language.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_tweens.h"

ENGINE_REGISTER(GLUpdate);

namespace {

// The flash over the info panel after a purchase.
constexpr float kFlashSeconds = 0.6f;
constexpr float kFlashAlpha = 0.55f;

// Scene references may be unset, so a pane that lacks a widget still works.
void SetShown(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

// Null for a tab outside 1 to kTabCount and for a tab whose content has no tree, so callers must
// test the result.
GLUPlayManager* GLUpdate::CurrentTree() const {
  const int tab = GLUWindow::currTowerSelect;
  return tab >= 1 && tab <= kTabCount ? playManagers[tab - 1] : nullptr;
}

void GLUpdate::SetStartParams() {
  engine::log::Debug("GLUpdate SetStart");
  // Copied before the trees are set up, so that the shared tint is in place for nodes that read
  // it.
  LockColor = _lockColor;
  for (int k = 0; k < kTabCount; ++k) {
    playManagers[k] = k < static_cast<int>(contents.size()) && contents[k]
                          ? contents[k]->GetComponent<GLUPlayManager>()
                          : nullptr;
    if (!playManagers[k]) continue;
    // Set before the tree's own setup, so the tree can already reach its pane there.
    playManagers[k]->Glu = this;
    playManagers[k]->SetStartParams();
  }
  SetShown(openHeroWindowObject, false);
  SetShown(animator, false);
}

void GLUpdate::SelectTower() {
  // With no tab selected (0) this is -1, which matches no content, so every tree is hidden.
  const int current = GLUWindow::currTowerSelect - 1;
  for (int k = 0; k < kTabCount && k < static_cast<int>(contents.size()); ++k) {
    if (!contents[k]) continue;
    if (k != current) {
      contents[k]->object().SetActive(false);
      continue;
    }
    contents[k]->object().SetActive(true);
    if (scroll) {
      // Stops leftover scrolling speed from the previous tree before the new content is attached.
      scroll->StopMovement();
      scroll->content = contents[k];
    }
    // Remembered so that LateFrame does not take the switch itself for a scroll; the first refresh
    // is made by the Scroll call below.
    lastContentX_ = contents[k]->anchoredPosition().x;
    if (GLUPlayManager* tree = playManagers[k]) {
      tree->OnLastCell();
      tree->AnalizePossibleModules();
      tree->Scroll();
    }
  }
  if (!GLUWindow::isFromMenuClick) AFX::Play(SoundType::Tab);
  SetShown(animator, false);
  // The flag silences the tab sound for one selection only.
  GLUWindow::isFromMenuClick = false;
}

// Works in two passes: all icons are first put back to rest and hidden, then those of affordable
// trees are lit. During the tutorial only the first pass runs, so none show.
void GLUpdate::CheckAttention() {
  for (const auto& icon : attentionIcosUpMenu) {
    auto* rect = icon ? icon->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) continue;
    // The old bounce must end before the position is reset, or it would go on moving the icon.
    engine::Tweens::Kill(*rect);
    rect->SetAnchoredPosition(glm::vec2(rect->anchoredPosition().x, kAttentionY));
    icon->SetActive(false);
    icon->transform().SetLocalScale(glm::vec3(1.0f));
  }
  if (TutorManager::isActive) return;
  for (int k = 0; k < kTabCount && k < static_cast<int>(attentionIcosUpMenu.size()); ++k) {
    const auto& icon = attentionIcosUpMenu[k];
    auto* rect = icon ? icon->GetComponent<engine::RectTransform>() : nullptr;
    // A tree with nothing to buy holds kNoPrice, which keeps its icon off for ordinary amounts of
    // gold. Entries start at 0, and one not yet filled in would light the icon.
    if (!rect || GlobalVars::GoldNum < GLUPlayManager::MinPricePossibleUpdate[k]) continue;
    icon->SetActive(true);
    // Bounces between 56 and 66 without end, until the next call kills the tween.
    engine::UiTweens::AnchoredPosition(
        *rect, glm::vec2(rect->anchoredPosition().x, kAttentionY + kAttentionRise), kAttentionSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

// Shows one of three states: buyable (button with price), locked (price, lock and the list of
// needs) or already bought (only the "improved" text).
void GLUpdate::SetInfo(const std::string& title, const std::string& info, int price, bool isEnableBtn,
                       const engine::Image* imageIco, const std::vector<std::string>* needs) {
  if (titleTxtCurrTower) titleTxtCurrTower->SetText(title);
  if (infoTxtCurrTower) infoTxtCurrTower->SetText(info);
  if (imageIco && icoCurrTower) {
    icoCurrTower->sprite = imageIco->sprite;
    icoCurrTower->color = imageIco->color;
  }
  const std::string shownPrice = GlobalVars::NumberSplit(price);
  if (upBtnPrice) upBtnPrice->SetText(shownPrice);
  if (closedPriceTxt) closedPriceTxt->SetText(shownPrice);
  if (isEnableBtn) {
    SetShown(upBtn, true);
    if (needsTxt) needsTxt->object().SetActive(false);
    SetShown(lockCurrTower, false);
    SetShown(closedPrice, false);
    return;
  }
  SetShown(upBtn, false);
  if (needsTxt) needsTxt->object().SetActive(true);
  SetShown(closedPrice, true);
  if (needs) {
    if (needsTxt)
      needsTxt->SetText(
          engine::Localization::LabelValue(engine::Localization::GetFixed("Нужно"),
                                           engine::JoinList(*needs, engine::Localization::CurrentCode())));
    SetShown(lockCurrTower, true);
    return;
  }
  if (needsTxt) needsTxt->SetText(engine::Localization::GetFixed("Улучшено"));
  SetShown(lockCurrTower, false);
  // Undoes the SetShown above: a bought node shows no price.
  SetShown(closedPrice, false);
}

// Pays for the selected node and opens it. The gold is taken and stored before OpenCell, and the
// full save comes last, once the node is open.
void GLUpdate::OnUpdBtn() {
  GLUPlayManager* tree = CurrentTree();
  UpdateModule* node = tree ? tree->currSelected : nullptr;
  if (!node) return;
  if (GlobalVars::GoldNum < node->Price) {
    if (openGoldShop) openGoldShop();
    AFX::Play(SoundType::Click);
    return;
  }
  GlobalVars::GoldNum -= node->Price;
  PrefsM::SaveResources();
  // Price and hero flag are read before OpenCell, so the steps after it use the values the
  // purchase was made with.
  const int price = node->Price;
  const bool opensHero = node->isHeroOpen;
  tree->OpenCell(node->gridX, node->gridY);
  if (refreshTopPanel) refreshTopPanel();
  // Must follow both the payment and OpenCell, since gold and cheapest prices may have changed.
  CheckAttention();
  if (checkAllNotification) checkAllNotification();
  if (opensHero) {
    SetShown(openHeroWindowObject, true);
    // The tab number serves as the hero number, so hero nodes belong only in tabs 1 to 6.
    if (openHeroWindow) openHeroWindow(GLUWindow::currTowerSelect);
    AFX::Play(SoundType::PickUpAnything);
  }
  PlayPurchaseFlash();
  GlobalSaveManager::SaveGame(true);
  AFX::Play(SoundType::MoneyPay);
  AFX::Play(SoundType::PickUp);
  HTTPLog::Log("update", {std::to_string(GLUWindow::currTowerSelect), std::to_string(price)});
  if (onUpgradeBought) onUpgradeBought(*node);
  AFX::Play(SoundType::Click);
}

void GLUpdate::PlayPurchaseFlash() {
  if (!animator) return;
  animator->SetActive(true);
  auto* flash = animator->GetComponent<engine::Image>();
  if (!flash) return;
  // A second purchase within the fade restarts the flash at full strength instead of running two
  // fades at once.
  engine::Tweens::Kill(*flash);
  flash->color.rgba.a = kFlashAlpha;
  engine::UiTweens::Fade(*flash, 0.0f, kFlashSeconds);
}

void GLUpdate::Scroll() {
  if (GLUPlayManager* tree = CurrentTree()) tree->Scroll();
}

void GLUpdate::LateFrame() {
  const int current = GLUWindow::currTowerSelect - 1;
  if (current < 0 || current >= static_cast<int>(contents.size()) || !contents[current]) return;
  const float x = contents[current]->anchoredPosition().x;
  // Exact comparison is enough: any movement at all counts, and a content at rest costs nothing
  // more.
  if (x == lastContentX_) return;
  lastContentX_ = x;
  Scroll();
}

void GLUpdate::SaveConfig() {
  static constexpr std::array<const char*, kTabCount> kContentNames = {
      "ContentHouse", "ContentMinigun", "ContentHolo", "ContentTank",
      "ContentPVO",   "ContentAZS",     "ContentBaza", "ContentOther"};
  // The names above must stand in tab order, as k is also the table index. A content that is not
  // found overwrites its entry with an empty string.
  for (int k = 0; k < kTabCount; ++k) INIT::GLU_INI()[k] = ParseContent(kContentNames[k]);
}

// Writes each node as ID, parameter, amount, second parameter and second amount, with "|" between
// nodes: "7,3,20,0,0|8,3,25,0,0".
std::string GLUpdate::ParseContent(const std::string& contentName) const {
  engine::Object* view = object().FindDeep("Scroll View");
  engine::Object* viewport = view ? view->Find("Viewport") : nullptr;
  engine::Object* content = viewport ? viewport->Find(contentName) : nullptr;
  if (!content) return "";
  std::string text;
  // The true includes inactive nodes, which is essential: hidden tabs and nodes scrolled out of
  // view would otherwise be lost from the table.
  for (const UpdateModule* node : content->GetComponentsInChildren<UpdateModule>(true))
    text += std::to_string(node->ID) + "," + std::to_string(static_cast<int>(node->updateParam)) + "," +
            std::to_string(node->amount) + "," + std::to_string(static_cast<int>(node->extParam)) + "," +
            std::to_string(node->extAmount) + "|";
  // Drops the last separator; the test is needed because pop_back on an empty string is undefined.
  if (!text.empty()) text.pop_back();
  return text;
}
