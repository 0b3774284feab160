/*
 * Switches a window between two panes and keeps one tower selection, the static currTowerSelect,
 * that both panes follow. Create makes the window, sets it up and leaves it hidden; OpenTree and
 * OpenCards show it later and choose the pane through OnTab. A change of tower goes through
 * OnUpButtons, which stores the number first and then notifies the active pane. The card pane's
 * own work is reached through static callbacks, each tested before the call.
 */
#include "global_map/research/glu_window.h"

#include "core/global_vars.h"
#include "global_map/research/glu_update.h"
#include "platform/base/log.h"
#include "platform/scene/templates.h"
#include "platform/ui/ui_tweens.h"

ENGINE_REGISTER(GLUWindow);

namespace {

const engine::Color kTabTextOn(0x00 / 255.0f, 0xFF / 255.0f, 0xF4 / 255.0f, 1.0f);
const engine::Color kTabTextOff(0x5D / 255.0f, 0x7F / 255.0f, 0x7F / 255.0f, 1.0f);
constexpr float kCircleFadeSeconds = 0.3f;

void SetShown(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

GLUWindow* GLUWindow::Create(engine::Object* parent) {
  engine::Object* made = engine::Templates::Instantiate(kTemplate, parent);
  if (!made) {
    engine::log::Error("research: {}", engine::Templates::LastError());
    return nullptr;
  }
  auto* window = made->GetComponentInChildren<GLUWindow>(true);
  if (!window) return nullptr;
  window->SetStartParams();
  made->SetActive(false);
  return window;
}

void GLUWindow::SetStartParams() {
  engine::log::Debug("GLUWindow SetStart");
  currTowerSelect = 1;
  if (updateModule) {
    // The back pointer is in place before the module's own set-up runs.
    updateModule->GLUwindow = this;
    updateModule->SetStartParams();
  }
  if (onCardPaneSetUp) onCardPaneSetUp();
  // Without a card pane its tab would open an empty page.
  if (tabs.size() > 1 && tabs[1]) tabs[1]->object().SetActive(static_cast<bool>(onCardPaneSelect));
  // The set-up calls above could change this static, so it is put back to 1 before the markers are
  // drawn from it.
  currTowerSelect = 1;
  ShowTowerMarkers(currTowerSelect);
  SetShown(bg, true);
}

void GLUWindow::OpenTree(int tab) {
  object().SetActive(true);
  object().SetAsLastSibling();
  OnTab(true);
  // This must follow OnTab, because OnUpButtons reloads the tree only while the research pane is
  // active. With tab 1 selected, OpenTree(3) first loads tree 1 and then tree 3; a number outside
  // 1 to 8 keeps the current tree.
  if (tab >= 1 && tab <= kTabCount) OnUpButtons(tab);
  if (updateModule) updateModule->CheckAttention();
}

void GLUWindow::OpenCards() {
  object().SetActive(true);
  object().SetAsLastSibling();
  OnTab(false);
}

void GLUWindow::ShowTabLooks(bool isUpdateOn) {
  for (size_t i = 0; i < tabs.size() && i < 2; ++i) {
    // Index 0 lights up when isUpdateOn is true, index 1 when it is false.
    const bool on = (i == 0) == isUpdateOn;
    if (tabs[i]) tabs[i]->sprite = on ? tabSpriteOn : tabSpriteOff;
    if (i < tabLabels.size() && tabLabels[i]) tabLabels[i]->color = on ? kTabTextOn : kTabTextOff;
  }
}

void GLUWindow::OnTab(bool isUpdateOn) {
  ShowTabLooks(isUpdateOn);
  if (isUpdateOn) {
    if (updateModule) {
      updateModule->object().SetActive(true);
      updateModule->CheckAttention();
    }
    if (GLUpdate::hideNotification) GLUpdate::hideNotification(true);
    if (updateModule) updateModule->SelectTower();
    SetShown(cardModule, false);
    return;
  }
  if (updateModule) updateModule->object().SetActive(false);
  SetShown(cardModule, true);
  if (GLUpdate::hideNotification) GLUpdate::hideNotification(false);
  if (onCardPaneSelect) onCardPaneSelect();
}

void GLUWindow::ShowTowerMarkers(int num) {
  for (int k = 0; k < kTabCount; ++k) {
    const bool isCurrent = k == num - 1;
    if (k < static_cast<int>(UpTabSelectors.size())) SetShown(UpTabSelectors[k], isCurrent);
    if (k >= static_cast<int>(UpCircleSelectors.size()) || !UpCircleSelectors[k]) continue;
    // The number counts from 1 and the lists from 0, so tab 3 lights index 2.
    engine::Image& circle = *UpCircleSelectors[k];
    circle.object().SetActive(isCurrent);
    if (!isCurrent) continue;
    // The fade needs a transparent start; the tween then brings the circle to opaque white.
    circle.color = engine::Color(1, 1, 1, 0);
    engine::UiTweens::Color(circle, glm::vec4(1.0f), kCircleFadeSeconds);
  }
}

void GLUWindow::OnUpButtons(int num) {
  // Choosing the current tab again does nothing, so the fade does not restart and the pane is not
  // reloaded.
  if (num == currTowerSelect || num < 1 || num > kTabCount) return;
  currTowerSelect = num;
  ShowTowerMarkers(num);
  // A hidden pane is skipped here and catches up when OnTab shows it.
  if (updateModule && updateModule->object().activeSelf()) updateModule->SelectTower();
  if (cardModule && cardModule->activeSelf() && onCardPaneSelect) onCardPaneSelect();
}

void GLUWindow::OnClose() {
  SetShown(cardModule, false);
  if (onClose)
    onClose();
  else
    object().SetActive(false);
}

void GLUWindow::RefreshTopPanel() {
  if (GLUpdate::refreshTopPanel) GLUpdate::refreshTopPanel();
}
