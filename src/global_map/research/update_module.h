#pragma once

#include <string>
#include <vector>

#include "core/upgrade_param.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

class GLUPlayManager;
struct ResearchNode;

// One node of a research tree: an icon on a round frame, four link lines towards its neighbours
// and the markers of its state (selected, buyable, bought or affordable). Its object name holds its
// cell and its links ("x|y|left|right|up|down", the flags as True or False).
class UpdateModule : public engine::Component {
  ENGINE_COMPONENT(UpdateModule)

 public:
  // The upgrade parameters under the name the node's own code uses.
  using paramsEnum = UpgradeParam;

  bool left = false;
  bool right = false;
  bool up = false;
  bool down = false;
  std::string Title;
  // Shown in the description only when the node opens a hero: the hero's name.
  std::string Info;
  int Price = 0;
  engine::SpriteRef icoSprite;
  engine::Color color;
  paramsEnum updateParam = paramsEnum::none;
  int amount = 0;
  float priceKoef = 1.0f;
  int gridX = 0;
  int gridY = 0;
  paramsEnum extParam = paramsEnum::none;
  int extAmount = 0;
  std::vector<engine::Ref<engine::Image>> lines;  // left, right, up, down; each has an arrow child
  engine::Ref<engine::Object> lineLayer;
  engine::Ref<engine::Object> doneFrame;
  engine::Ref<engine::Object> select;
  engine::Ref<engine::Image> check;
  engine::Ref<engine::Object> lockImg;
  engine::SpriteRef openLineSprite;
  engine::SpriteRef closeLineSprite;
  std::vector<engine::SpriteRef> checkSprites;  // [0] bought, [1] affordable
  engine::Ref<engine::Image> ico;
  bool isPossible = false;
  GLUPlayManager* GLUPM = nullptr;
  int ID = 0;
  bool isHeroOpen = false;
  engine::RectTransform* rectTransf = nullptr;

  static void Describe(auto& type) {
    type.Field("lines", &UpdateModule::lines)
        .Field("lineLayer", &UpdateModule::lineLayer)
        .Field("doneFrame", &UpdateModule::doneFrame)
        .Field("select", &UpdateModule::select)
        .Field("check", &UpdateModule::check)
        .Field("lockImg", &UpdateModule::lockImg)
        .Field("openLineSprite", &UpdateModule::openLineSprite)
        .Field("closeLineSprite", &UpdateModule::closeLineSprite)
        .Field("checkSprites", &UpdateModule::checkSprites)
        .Field("color", &UpdateModule::color)
        .Field("priceKoef", &UpdateModule::priceKoef)
        .Handler("OnClick", &UpdateModule::OnClick);
  }

  // Takes a node of the trees' source: its effects, price factor, hero, icon, and its object
  // name with the cell and the links.
  void Configure(const ResearchNode& node);
  // The object name that says where the node stands and what it links to.
  static std::string NodeName(int x, int y, bool left, bool right, bool up, bool down);

  void OnClick();
  void SetSelected(bool isSelected);
  void SetOpen();
  void SetLock();
  void SetPossible();
  void SetIco();
  void OnLineCheckClick();
  void OpenLine();
  void CloseLine();
  void HideLineArrows();
  // For the trees' designers: the node links only to the left and down, lines shown again.
  void FirstStart();
  void SetLineLayer();

 protected:
  void Created() override;

 private:
  bool LinkFlag(size_t side) const;
  void SetLineSprites(const engine::SpriteRef& sprite);
  void StopCheck();
};
