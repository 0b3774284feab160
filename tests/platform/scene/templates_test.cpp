/*
 * Tests building objects from XML text, cloning them and reporting errors in the text. The tests
 * share one parent and child pair whose fields, handles and event calls point at each other, and
 * they follow those links to see where they lead. Probe's log shows whether the links were in
 * place before the hooks ran.
 */
#include <gtest/gtest.h>

#include "platform/scene/pool.h"
#include "platform/scene/probe.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace {

using engine::Object;
using engine::Templates;
using engine::World;

class TemplatesTest : public testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Probe::Log().clear();
  }
  void TearDown() override { World::Reset(); }
};

// The same path "Child" yields an object for buddy and the Probe on that object for partner, by
// the type of the field. The event holds two calls separated by a semicolon, and "." stands for
// the object that carries the component.
constexpr const char* kPair = R"(<object name="Root">
  <Probe label="root" number="7" speed="1.5" buddy="Child" partner="Child" onPoke="Child:Probe.PokeWith(4); .:Probe.Poke"/>
  <object name="Child" position="1 2" active="true">
    <Probe label="child"/>
  </object>
</object>)";

TEST_F(TemplatesTest, FieldsAndHandlesAreInPlaceBeforeAnyHook) {
  Object* root = Templates::InstantiateText(kPair);
  ASSERT_NE(root, nullptr) << Templates::LastError();
  Probe* probe = root->GetComponent<Probe>();
  EXPECT_EQ(probe->number, 7);
  EXPECT_FLOAT_EQ(probe->speed, 1.5f);
  EXPECT_EQ(probe->buddy.get(), root->Find("Child"));
  EXPECT_EQ(probe->partner.get(), root->Find("Child")->GetComponent<Probe>());
  EXPECT_EQ(root->Find("Child")->transform().localPosition(), glm::vec3(1, 2, 0));
  // The entries carry the labels from the XML and not the default "probe", which proves that
  // fields are set before the created hook.
  EXPECT_EQ(Probe::Log(),
            (std::vector<std::string>{"root:created", "root:enabled", "child:created", "child:enabled"}));

  probe->onPoke.Invoke();
  EXPECT_EQ(probe->partner->pokes, 1);
  EXPECT_EQ(probe->partner->lastArgument, 4);
  EXPECT_EQ(probe->pokes, 1);
}

TEST_F(TemplatesTest, ErrorsNameFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<object>\n  <Nothing/>\n</object>", "text:2: unknown component 'Nothing'"},
      {"<object>\n\n  <Probe colour=\"red\"/>\n</object>", "text:3: Probe has no field 'colour'"},
      {"<object>\n  <Probe number=\"many\"/>\n</object>", "text:2: 'many' is not a number"},
      {"<object>\n  <Probe buddy=\"Missing\"/>\n</object>", "text:2: no object at 'Missing'"},
      {"<object>\n  <Probe onPoke=\".:Probe.Dance\"/>\n</object>", "text:2: Probe has no handler 'Dance'"},
      {"<object>\n  <object>\n</object>", "text:3:"},
  };
  for (const auto& [xml, message] : cases) {
    EXPECT_EQ(Templates::InstantiateText(xml), nullptr) << xml;
    EXPECT_TRUE(Templates::LastError().starts_with(message)) << Templates::LastError();
  }
  EXPECT_TRUE(World::Roots().empty()) << "a failed copy leaves nothing behind";
}

TEST_F(TemplatesTest, CloneRemapsInnerHandlesAndKeepsOuterOnes) {
  Object* outside = Object::Create("outside");
  Object* root = Templates::InstantiateText(kPair);
  // Points one inner handle outside the tree, so the clone has one handle to remap and one to
  // keep.
  root->Find("Child")->GetComponent<Probe>()->buddy = engine::Ref<Object>(outside);
  Object* copy = Object::Clone(*root);
  Probe* probe = copy->GetComponent<Probe>();
  EXPECT_EQ(probe->buddy.get(), copy->Find("Child"));
  EXPECT_EQ(probe->number, 7);
  EXPECT_EQ(copy->Find("Child")->GetComponent<Probe>()->buddy.get(), outside);
  // The copied event must call the copy's child, so the original child's count stays at 0.
  probe->onPoke.Invoke();
  EXPECT_EQ(copy->Find("Child")->GetComponent<Probe>()->pokes, 1);
  EXPECT_EQ(root->Find("Child")->GetComponent<Probe>()->pokes, 0);
}

TEST_F(TemplatesTest, SceneHandlesStartAtARootName) {
  // A refers to an object that comes later in the text, so handles can be resolved only after the
  // objects exist.
  ASSERT_TRUE(Templates::BuildSceneText(R"(<scene>
    <object name="A"><Probe buddy="B/Inner"/></object>
    <object name="B"><object name="Inner"/></object>
  </scene>)"))
      << Templates::LastError();
  EXPECT_EQ(World::Find("A")->GetComponent<Probe>()->buddy.get(), World::Find("B/Inner"));
}

}  // namespace
