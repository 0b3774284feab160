/*
 * Plays small XML clips on a test object and checks what they do to it frame by frame. The fixture
 * writes the clips and a sprite index into the data folder, Make builds an object whose Animator
 * names some of them, and Frames steps the world at 1/60 s a frame. Tracks then write fields of
 * ClipTarget and of the child objects, while events call ClipTarget's handlers, which count their
 * calls for the tests to read.
 */
#include <gtest/gtest.h>

#include "data_folder.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace {

using engine::Animator;
using engine::Object;

// What clip events and tracks act on.
class ClipTarget : public engine::Component {
  ENGINE_COMPONENT(ClipTarget)
 public:
  // One field for each kind of track value: the float is interpolated between its keys, while the
  // bool and the string keep a key's value until the next key is reached.
  float level = 0;
  bool flag = false;
  std::string label;
  int hits = 0;
  int lastArgument = 0;
  std::vector<long> hitFrames;

  // Clips refer to fields and handlers by these strings, so they must match the XML in Clips; an
  // unknown name makes the clip fail to load.
  static void Describe(auto& type) {
    type.Field("level", &ClipTarget::level)
        .Field("flag", &ClipTarget::flag)
        .Field("label", &ClipTarget::label)
        .Handler("Hit", &ClipTarget::Hit)
        .Handler("HitWith", &ClipTarget::HitWith)
        .Handler("Vanish", &ClipTarget::Vanish)
        .Handler("GoBack", &ClipTarget::GoBack)
        .Handler("SwitchToIdle", &ClipTarget::SwitchToIdle);
  }
  // Shared by all targets, so hits can still be counted after a target is destroyed. It carries
  // over between tests and must be zeroed before use.
  static inline int allHits = 0;
  void Hit() {
    ++allHits;
    ++hits;
    hitFrames.push_back(engine::Time::frameCount());
  }
  void HitWith(int value) {
    Hit();
    lastArgument = value;
  }
  void Vanish() { Object::Destroy(&object()); }
  void GoBack() { object().SetActive(false); }
  // Needs an Animator on the same object, with "idle" among its clips.
  void SwitchToIdle() { GetComponent<Animator>()->Play("idle"); }
};
ENGINE_REGISTER(ClipTarget);

class AnimatorTest : public DataFolderTest {
 protected:
  FileList Files() const override {
    FileList files{{"sprites/fx.json", R"({"image": "fx.webp", "size": [64, 64], "sprites": {
        "fx/boom_01": {"rect": [0, 0, 8, 8], "pivot": [0.5, 0.5], "ppu": 100},
        "fx/boom_02": {"rect": [8, 0, 8, 8], "pivot": [0.5, 0.5], "ppu": 100},
        "fx/boom_03": {"rect": [16, 0, 8, 8], "pivot": [0.5, 0.5], "ppu": 100}}})"}};
    for (const auto& [name, xml] : Clips()) files.emplace_back("clips/" + name + ".xml", xml);
    return files;
  }
  // Each name becomes the file clips/<name>.xml. "boom" gives no length and ends at 0.3 s, after
  // three pictures at 10 a second. In "vanish" and "back" two events share a time, and their order
  // matters: the first removes or deactivates the object that the second would hit.
  static FileList Clips() {
    return {
        {"beat", R"(<clip name="beat" length="1" loop="true">
        <event time="0.5" handler="Hit"/></clip>)"},
        {"boom", R"(<clip name="boom" next="idle">
        <frames path="Body" fps="10" sprites="fx/boom_01; fx/boom_02; fx/boom_03"/>
        <track path="" component="ClipTarget" field="level"><key time="0" value="0"/><key time="0.2" value="2"/></track>
        <track path="" component="ClipTarget" field="flag"><key time="0" value="false"/><key time="0.1" value="true"/></track>
        <track path="" component="ClipTarget" field="label"><key time="0" value="start"/><key time="0.25" value="late"/></track>
        <track path="Body" component="Transform" field="localPosition.y"><key time="0" value="0"/><key time="0.3" value="3"/></track>
        <track path="Flash" component="Object" field="active"><key time="0" value="true"/><key time="0.2" value="false"/></track>
        <event time="0" handler="HitWith" arg="7"/>
        <event time="0.3" handler="Hit"/></clip>)"},
        {"idle", R"(<clip name="idle" length="1" loop="true"/>)"},
        {"vanish",
         R"(<clip name="vanish" length="1"><event time="0.1" handler="Vanish"/><event time="0.1" handler="Hit"/></clip>)"},
        {"switch",
         R"(<clip name="switch" length="1"><event time="0.1" handler="SwitchToIdle"/><event time="0.2" handler="Hit"/></clip>)"},
        {"back", R"(<clip name="back" length="1"><event time="0.1" handler="GoBack"/>
        <event time="0.1" handler="Hit"/></clip>)"},
    };
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::World::RunFrame();
  }
  // Clips are separated by semicolons and the first is the default state. The children must be
  // called Body and Flash, as the tracks' paths are; an empty path means the root. A failure is
  // reported with EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
  Object* Make(const std::string& clips, float speed = 1) {
    Object* root = engine::Templates::InstantiateText(R"(<object name="Fx">
        <ClipTarget/><Animator clips=")" + clips + R"(" speed=")" +
                                                      std::to_string(speed) + R"("/>
        <object name="Body"><SpriteRenderer/></object><object name="Flash"/></object>)");
    EXPECT_NE(root, nullptr) << engine::Templates::LastError();
    return root;
  }
};

// At speed 2 a one-second loop with an event at its middle fires every half second of frame time:
// 4 times in 2 seconds (120 frames), the first in the 16th frame (0.25 s plus a frame's margin).
TEST_F(AnimatorTest, ClipEventsFireAtDoubleSpeed) {
  Object* fx = Make("beat", 2);
  auto* target = fx->GetComponent<ClipTarget>();
  // 14 frames at speed 2 bring the clip to 0.47 s, just short of the event at 0.5; two more bring
  // it to 0.53.
  Frames(14);
  EXPECT_EQ(target->hits, 0);
  Frames(2);
  EXPECT_EQ(target->hits, 1);
  Frames(120 - 16);
  EXPECT_EQ(target->hits, 4);
  // Twenty times faster: 20 loops a second, every one fires even with several in one frame.
  fx->GetComponent<Animator>()->speed = 40;
  // A frame now moves the clip by 40/60, about two thirds of a loop, so 60 frames cover 40 loops
  // and add 40 hits.
  Frames(60);
  EXPECT_EQ(target->hits, 4 + 40);
}

TEST_F(AnimatorTest, TracksSwapFramesMoveFieldsAndEndIntoTheNextState) {
  Object* fx = Make("boom; idle");
  auto* target = fx->GetComponent<ClipTarget>();
  auto* body = fx->Find("Body")->GetComponent<engine::SpriteRenderer>();
  auto* animator = fx->GetComponent<Animator>();
  EXPECT_EQ(animator->currentState(), "boom");
  EXPECT_EQ(body->sprite->name, "fx/boom_01");
  Frames(1);
  EXPECT_EQ(target->hits, 1);  // the event at 0 fires in the first step
  EXPECT_EQ(target->lastArgument, 7);
  // Nine frames in all: 0.15 s at 10 pictures a second is index 1, the second sprite, and level is
  // 2 * 0.15 / 0.2 = 1.5.
  Frames(8);  // 0.15 s
  EXPECT_EQ(body->sprite->name, "fx/boom_02");
  EXPECT_NEAR(target->level, 1.5f, 0.01f);
  EXPECT_TRUE(target->flag);
  EXPECT_EQ(target->label, "start");
  EXPECT_TRUE(fx->Find("Flash")->activeSelf());
  // Level has held its last key since 0.2 s, while Body is still rising: 3 * 0.25 / 0.3 = 2.5.
  Frames(6);  // 0.25 s
  EXPECT_EQ(body->sprite->name, "fx/boom_03");
  EXPECT_FLOAT_EQ(target->level, 2);
  EXPECT_EQ(target->label, "late");
  EXPECT_FALSE(fx->Find("Flash")->activeSelf());
  EXPECT_NEAR(fx->Find("Body")->transform().localPosition().y, 2.5f, 0.01f);
  Frames(4);  // past 0.3 s: the end, its event, then idle
  EXPECT_EQ(target->hits, 2);
  // The last key's value is applied even though the frame steps past it, and it stays because
  // "idle" has no tracks.
  EXPECT_FLOAT_EQ(fx->Find("Body")->transform().localPosition().y, 3);
  EXPECT_EQ(animator->currentState(), "idle");
  EXPECT_TRUE(animator->isPlaying());

  // Enabling again starts the default state from the beginning.
  fx->SetActive(false);
  // No frame runs before the checks, so enabling itself must set both the state and the first
  // picture.
  fx->SetActive(true);
  EXPECT_EQ(animator->currentState(), "boom");
  EXPECT_EQ(body->sprite->name, "fx/boom_01");
}

TEST_F(AnimatorTest, HandlersMayDestroyOrSwitchWhileEventsFire) {
  const engine::Ref<ClipTarget> gone(Make("vanish")->GetComponent<ClipTarget>());
  Object* back = Make("back");
  back->SetName("Back");
  Object* switching = Make("switch; idle");
  switching->SetName("Switching");
  ClipTarget::allHits = 0;
  // 8 frames are 0.13 s: past the events at 0.1, but before the switching clip's Hit at 0.2.
  Frames(8);
  EXPECT_FALSE(gone);
  EXPECT_EQ(ClipTarget::allHits, 0);  // the later events of the vanished and the deactivated were dropped
  EXPECT_FALSE(back->activeSelf());
  EXPECT_EQ(switching->GetComponent<Animator>()->currentState(), "idle");
  // Now well past 0.2 s, where Hit would have fired had "switch" kept running.
  Frames(30);
  EXPECT_EQ(switching->GetComponent<ClipTarget>()->hits, 0);
}

TEST_F(AnimatorTest, InactiveAnimatorsStandStill) {
  Object* fx = Make("beat", 1);
  // 0.33 s, short of the event at 0.5; the 60 frames that follow would pass it if the clip still
  // advanced.
  Frames(20);
  fx->SetActive(false);
  Frames(60);
  EXPECT_EQ(fx->GetComponent<ClipTarget>()->hits, 0);
}

TEST_F(AnimatorTest, BrokenClipsAreLoadErrorsWithFileAndLine) {
  const std::vector<std::pair<std::string, std::string>> broken{
      {"<clip>\n<event time=\"0\" handler=\"NoSuchHandler\"/></clip>",
       "clips/bad.xml:2: no component has a handler"},
      {"<clip>\n\n<frames sprites=\"fx/none\"/></clip>", "clips/bad.xml:3: no sprite named 'fx/none'"},
      {"<clip><track component=\"ClipTarget\" field=\"weight\"><key time=\"0\" value=\"1\"/></track></clip>",
       "has no field 'weight'"},
      {"<clip><track component=\"ClipTarget\" field=\"level\"><key value=\"high\"/></track></clip>",
       "cannot be animated"},
      {"<clip loop=\"true\"/>", "needs a length"},
  };
  for (const auto& [xml, message] : broken) {
    std::string error;
    // The path is only a label for messages here, since the clip's text is passed in directly.
    EXPECT_EQ(engine::AnimationClip::FromText(xml, "clips/bad.xml", error), nullptr) << xml;
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
  // A clip that cannot be loaded fails the whole template, and the error names the file looked
  // for.
  EXPECT_EQ(engine::Templates::InstantiateText(R"(<object name="X"><Animator clips="missing"/></object>)"),
            nullptr);
  EXPECT_NE(engine::Templates::LastError().find("clips/missing.xml"), std::string::npos);
}

}  // namespace
