#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/registry.h"

namespace engine {

// An animation read from "clips/<path>.xml" in the data folder:
//
//   <clip name="boom" length="0.8" loop="false" next="idle">
//     <frames path="Body" fps="24" sprites="fx/boom_01; fx/boom_02; fx/boom_03"/>
//     <track path="Body" component="SpriteRenderer" field="alpha">
//       <key time="0" value="1"/> <key time="0.8" value="0"/>
//     </track>
//     <track path="" component="Transform" field="localPosition.y"> ... </track>
//     <track path="Flash" component="Object" field="active"> <key time="0" value="true"/> </track>
//     <event time="0.8" handler="stopBoom"/>
//   </clip>
//
// Paths are relative to the animator's object ("" is that object). A frames track sets a sprite
// field (`component` defaults to "SpriteRenderer", `field` to "sprite"). Tracks of numbers blend
// linearly between keys; flags ("true", "false") and texts step. Transform tracks take
// localPosition, localScale and localEulerAngles with .x, .y or .z. An event calls the handler of
// that name on every component of the animator's object that has one, with `arg` if given.
// `length` defaults to the last key, frame or event; a clip that does not loop ends there and
// then plays `next`, if named.
struct AnimationClip {
  struct Key {
    float time = 0;
    float number = 0;
    std::string text;
  };
  enum class TrackKind { Number, Flag, Text, Sprite };
  struct Track {
    std::string path;
    std::string component;
    std::string field;
    TrackKind kind = TrackKind::Number;
    std::vector<Key> keys;
  };
  struct ClipEvent {
    float time = 0;
    std::string handler;
    std::string arg;
    bool hasArg = false;
  };

  std::string name;
  std::string file;
  float length = 0;
  bool loop = false;
  std::string next;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

  // A clip by its path, read once; null with `error` ("clips/x.xml:12: ...") when it is malformed.
  static std::shared_ptr<const AnimationClip> Load(std::string_view path, std::string& error);
  static std::shared_ptr<const AnimationClip> FromText(std::string_view xml, std::string_view file,
                                                       std::string& error);
  static void ClearCache();
};

// A clip named in scene data by its path; a missing or malformed clip is a load error.
struct ClipRef {
  std::shared_ptr<const AnimationClip> clip;
  friend bool operator==(const ClipRef&, const ClipRef&) = default;
};

template <>
struct FieldCodec<ClipRef> {
  static bool Parse(std::string_view text, ClipRef& value, LoadContext& context);
  static void Copy(const ClipRef& from, ClipRef& to, const CloneMap&) { to = from; }
};

}  // namespace engine
