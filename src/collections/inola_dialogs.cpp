/*
 * Plays the talk that goes with a build: ActivateDialogs picks one of the 31 dialogs by how many
 * details are built, waits a second, then lets StartPhrase show the phrase at phraseIndex.
 * NextPhrase only steps the index, so the end is noticed when the index has passed the last
 * phrase. Speakers come from a fixed table, texts from the localization.
 */
#include "collections/inola_dialogs.h"

#include <fmt/format.h>

#include <array>

#include "collections/inola.h"
#include "platform/scene/object.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(InolaDialogs);

namespace {

using Hero = DialogWindow::DialogHeroType;
constexpr Hero G = Hero::GhouseHero;
constexpr Hero M = Hero::MinigunHero;
constexpr Hero H = Hero::HologramHero;
constexpr Hero T = Hero::TankHero;
constexpr Hero P = Hero::PvoHero;
constexpr Hero A = Hero::AzsHero;
constexpr Hero X = Hero::antiHero;

// The speakers of each build's dialog, by dialog number - 1.
const std::array<std::vector<Hero>, InolaDialogs::kDialogCount> kSpeakers = {{
    {A},
    {A, T, A, T},
    {G, A},
    {X, M, G},
    {H, A},
    {A, H, G, H},
    {A, A, T},
    {X, P, G},
    {A, T, P, T},
    {A, H, A},
    {T, A, G},
    {P, P},
    {M, G, A},
    {X, A, X},
    {A, T},
    {A, H},
    {G, M},
    {G, M, T},
    {A, P, M},
    {T},
    {H, G, H},
    {A, H},
    {H, G},
    {T, A},
    {G, M},
    {P, H},
    {M, A},
    {G, A},
    {X, G},
    {X, T},
    {X, X, A, G, M, P, H, T},
}};

// Both numbers count from 1 and are padded to two digits: dialog 2, phrase 3 gives
// "dialog_detail_02_03".
std::string PhraseTerm(int dialog, int phrase) {
  return fmt::format("dialog_detail_{:02d}_{:02d}", dialog, phrase);
}

}  // namespace

std::vector<DialogWindow::DialogHeroType> InolaDialogs::Speakers(int number) {
  if (number < 1 || number > kDialogCount) return {};
  return kSpeakers[static_cast<size_t>(number - 1)];
}

// Runs at every activation, so the texts are looked up again each time; dialog d ends up at
// aDialogs[d - 1].
void InolaDialogs::SetDialogs() {
  aDialogs.clear();
  for (int d = 1; d <= kDialogCount; ++d) {
    DialogObj dialog;
    const auto& speakers = kSpeakers[static_cast<size_t>(d - 1)];
    for (size_t p = 0; p < speakers.size(); ++p)
      dialog.aPhrases.push_back(
          {speakers[p], engine::Localization::Get(PhraseTerm(d, static_cast<int>(p) + 1))});
    aDialogs.push_back(std::move(dialog));
  }
}

void InolaDialogs::ActivateDialogs() {
  SetDialogs();
  if (DialogWindow* bubble = dialogWindow.TryGet()) bubble->object().SetActive(false);
  // The number is the count of built details plus one, so it must be read before the current build
  // is marked installed. With 4 built it is 5, which is aDialogs[4]; 0 (no drives placed) or 32
  // (all built) gives an empty dialog, which StartPhrase ends on its first call.
  dialogNum = Inola::GetDialogNum();
  currDialog = dialogNum >= 1 && dialogNum <= kDialogCount ? aDialogs[static_cast<size_t>(dialogNum - 1)]
                                                           : DialogObj{};
  // Every build starts its dialog at the first phrase, also a second build in one visit.
  phraseIndex = 0;
  object().SetActive(true);
  StopAllRoutines();
  StartRoutine(FirstPhraseLater());
}

engine::Routine InolaDialogs::FirstPhraseLater() {
  co_await engine::WaitSeconds{kFirstPhraseDelay};
  StartPhrase();
}

void InolaDialogs::StartPhrase() {
  if (phraseIndex >= static_cast<int>(currDialog.aPhrases.size())) {
    EndDialog();
    return;
  }
  DialogWindow* bubble = dialogWindow.TryGet();
  if (!bubble) return;
  const PhraseObj& phrase = currDialog.aPhrases[static_cast<size_t>(phraseIndex)];
  bubble->SetParams(phrase.text, phrase.hero, DialogWindow::Type::Tutor, false);
  bubble->object().SetActive(true);
  // A quick tap can come within the 0.5 seconds of the previous growth; that tween is ended first,
  // or two would drive the same scale.
  engine::Tweens::Kill(*bubble);
  bubble->transform().SetLocalScale({0, 0, 1});
  engine::Tweens::Scale(bubble->transform(), {1, 1, 1}, kGrowSeconds).SetTarget(*bubble);
}

void InolaDialogs::NextPhrase() {
  ++phraseIndex;
  StartPhrase();
}

void InolaDialogs::EndDialog() { object().SetActive(false); }
