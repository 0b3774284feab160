#include "battlefield/map.h"
#include "core/glu.h"
#include "fight_ui/ui_manager.h"
#include "towers/strikes/air_strike.h"
#include "towers/strikes/katana.h"
#include "towers/strikes/mines.h"

namespace {

// A strike button takes taps only when its charge is full; its frame fills with the charge and
// its shadow with what is missing.
void DrawCooldown(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& frame,
                  const engine::Ref<engine::Image>& shadow, float charge, float total) {
  const float filled = total > 0 ? charge / total : 1;
  if (button) button->SetEnabled(charge == total);
  if (shadow) shadow->SetFillAmount(1 - filled);
  if (frame) frame->SetFillAmount(filled);
}

}  // namespace

void UIManager::SetMinesLine() {
  if (!instance) return;
  DrawCooldown(instance->minesBtn, instance->minesFrame, instance->minesShadow, Mines::globalTimer,
               Mines::globalTotalTimer);
}

void UIManager::SetAirStrikeLine() {
  if (!instance) return;
  DrawCooldown(instance->AirStrikeBtn, instance->AirStrikeFrame, instance->AirStrikeShadow,
               AirStrike::currTime, AirStrike::totalTime);
}

void UIManager::SetKatanaLine(float num, float totalNum) {
  if (!instance) return;
  if (!Katana::isEnabledKatana) {
    Katana::isEnabledKatana = true;
    // While a strike or panel hides the HUD, the button waits for the HUD to come back.
    if (instance->katanaBtn && instance->isMainUIShown) instance->katanaBtn->object().SetActive(true);
  }
  DrawCooldown(instance->katanaBtn, instance->katanaFrame, instance->katanaShadow, num, totalNum);
}

void UIManager::OnKatanaBtn() {
  if (map) map->OnKatanaSuperHitBtn();
}

void UIManager::OnAirStrikeBtn() {
  if (map) map->OnAirStrikeBtn();
}

void UIManager::OnMinesBtn() {
  if (map) map->OnMinesBtn();
}
