#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

// The speech bubble: a speaker's portrait and name, a text and, when a tap may close it, a marker
// that says so. A story layout for the cut scenes and a compact one for the lessons' hints.
class DialogWindow : public engine::Component {
  ENGINE_COMPONENT(DialogWindow)

 public:
  enum class DialogHeroType {
    GhouseHero = 0,
    MinigunHero,
    HologramHero,
    TankHero,
    PvoHero,
    AzsHero,
    antiHero
  };
  static constexpr int kSpeakers = 7;
  enum class Type { Cutscene = 0, Tutor = 1 };

  engine::Ref<engine::Text> txt;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Object> tapToContinue;
  engine::Ref<engine::Image> icoImg;
  engine::Ref<engine::Text> txtTutor;
  engine::Ref<engine::Text> nameTxtTutor;
  engine::Ref<engine::Object> tapToContinueTutor;
  engine::Ref<engine::Image> icoImgTutor;
  std::vector<engine::SpriteRef> icoSprites;  // index: DialogHeroType
  bool IsTapClose = false;
  engine::Ref<engine::Object> CutsceneVariant;
  engine::Ref<engine::Object> TutorVariant;

  static void Describe(auto& type) {
    type.Field("txt", &DialogWindow::txt)
        .Field("nameTxt", &DialogWindow::nameTxt)
        .Field("tapToContinue", &DialogWindow::tapToContinue)
        .Field("icoImg", &DialogWindow::icoImg)
        .Field("txtTutor", &DialogWindow::txtTutor)
        .Field("nameTxtTutor", &DialogWindow::nameTxtTutor)
        .Field("tapToContinueTutor", &DialogWindow::tapToContinueTutor)
        .Field("icoImgTutor", &DialogWindow::icoImgTutor)
        .Field("icoSprites", &DialogWindow::icoSprites)
        .Field("CutsceneVariant", &DialogWindow::CutsceneVariant)
        .Field("TutorVariant", &DialogWindow::TutorVariant)
        .Handler("Close", &DialogWindow::Close);
  }

  // The speaker's name in the current language: the names stay, some scripts write them their way.
  static std::string SpeakerName(DialogHeroType hero);

  void SetParams(const std::string& text, DialogHeroType heroType, Type type, bool isTapToContinue);
  // A tap on the bubble: closes a bubble that may be tapped away and moves the lesson or the cut
  // scene on.
  void Close();
  // Places the bubble's centre at a share of its parent's rectangle, kept inside it.
  void PlaceAt(glm::vec2 shareOfParent);
  // What shows of the bubble on the screen, in world units: its shown layout with the parts that
  // stand out of it (the speaker's name over the top edge), as laid out now.
  engine::UiRect SeenRect() const;
};

// One line of a dialog: who speaks and the text already translated.
struct PhraseObj {
  DialogWindow::DialogHeroType hero = DialogWindow::DialogHeroType::AzsHero;
  std::string text;
};

// A dialog: its phrases in the order spoken.
struct DialogObj {
  std::vector<PhraseObj> aPhrases;
};
