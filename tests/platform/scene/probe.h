/*
 * Provides a component that turns its hooks into lines of text and its handlers into counters, so
 * tests can compare order and number. Its described fields let templates fill it in by name.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/registry.h"

// A component that writes down every hook it gets, for tests of the frame loop.
class Probe : public engine::Component {
  ENGINE_COMPONENT(Probe)
 public:
  // One log serves all probes and outlives them, so a test has to clear it first.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  std::string label = "probe";
  int number = 0;
  float speed = 0;
  engine::Ref<engine::Object> buddy;
  engine::Ref<Probe> partner;
  engine::Event<> onPoke;
  int pokes = 0;
  int lastArgument = 0;

  static void Describe(auto& type) {
    type.Field("label", &Probe::label)
        .Field("number", &Probe::number)
        .Field("speed", &Probe::speed)
        .Field("buddy", &Probe::buddy)
        .Field("partner", &Probe::partner)
        .Field("onPoke", &Probe::onPoke)
        .Handler("Poke", &Probe::Poke)
        .Handler("PokeWith", &Probe::PokeWith);
  }
  void Poke() { ++pokes; }
  void PokeWith(int value) {
    ++pokes;
    lastArgument = value;
  }

 protected:
  void Created() override { Write("created"); }
  void Enabled() override { Write("enabled"); }
  void Disabled() override { Write("disabled"); }
  void Start() override { Write("start"); }
  // Frames are counted, not logged, which keeps the log free of an entry per frame.
  void Frame() override { ++frames; }
  void Destroyed() override { Write("destroyed"); }

 public:
  int frames = 0;

 private:
  // The label is read when the hook runs, so renaming a probe affects later entries alone.
  void Write(const char* hook) { Log().push_back(label + ":" + hook); }
};
