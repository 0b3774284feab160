/*
 * Turns clip XML into animation data and caches loaded clips by path. FromText reads the elements
 * in order into tracks and events, checks sprite, field and handler names as it goes, and stops at
 * the first problem with its file and line. Load puts the cache in front of it, and the ClipRef
 * codec calls Load when scene text names a clip. Component types and sprites must therefore be
 * known before a clip that uses them is read. The cache has no lock, so calls must not overlap
 * between threads.
 */
#include "platform/render/animation_clip.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>

#include "platform/base/paths.h"
#include "platform/render/sprite.h"

namespace engine {
namespace {

// The animator takes the axis from the last character, so a name added here must end in x, y or z.
constexpr std::string_view kTransformFields[] = {
    "localPosition.x", "localPosition.y",    "localPosition.z",    "localScale.x",      "localScale.y",
    "localScale.z",    "localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z"};

// The transparent comparison lets Load search with a string_view without building a string.
std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> cache;
  return cache;
}

int LineOf(std::string_view text, ptrdiff_t offset) {
  if (offset < 0) return 0;
  const auto end = text.begin() + std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// Asks whether any registered type has the handler, not whether the animated object will carry
// such a component; that shows only when the event fires.
bool IsHandlerKnown(std::string_view handler) {
  for (const ComponentType* type : ComponentRegistry::All())
    if (type->FindHandler(handler)) return true;
  return false;
}

// Checks that the component type has an animatable field of that name; empty when it does.
std::string CheckField(const AnimationClip::Track& track) {
  // "Transform" and "Object" are handled by name here and in the animator, without a registry
  // lookup.
  if (track.component == "Transform") {
    if (std::find(std::begin(kTransformFields), std::end(kTransformFields), track.field) ==
        std::end(kTransformFields))
      return "Transform has no animated field '" + track.field + "'";
    return {};
  }
  if (track.component == "Object") return track.field == "active" ? "" : "an object animates only 'active'";
  const ComponentType* type = ComponentRegistry::Find(track.component);
  if (!type) return "no component type '" + track.component + "'";
  const FieldInfo* field = type->FindField(track.field);
  if (!field) return track.component + " has no field '" + track.field + "'";
  // Sprite keys are set through the field's text parser, so neither setter is needed.
  if (track.kind == AnimationClip::TrackKind::Sprite) return {};
  // Flags are stored as 0 or 1 and share the number setter.
  if (track.kind == AnimationClip::TrackKind::Text ? !field->setText : !field->setNumber)
    return track.component + "." + track.field + " cannot be animated with these keys";
  return {};
}

}  // namespace

// Returns null with error set at the first problem; on success error is left alone. Clips that
// come out of here have at least one key per track, with keys and events in time order, and
// playback relies on that.
std::shared_ptr<const AnimationClip> AnimationClip::FromText(std::string_view xml, std::string_view file,
                                                             std::string& error) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  const std::string where(file);
  if (!parsed) {
    error = where + ":" + std::to_string(LineOf(xml, parsed.offset)) + ": " + parsed.description();
    return nullptr;
  }
  const pugi::xml_node root = document.child("clip");
  auto fail = [&](const pugi::xml_node& node, const std::string& message) {
    error = where + ":" + std::to_string(LineOf(xml, node.offset_debug())) + ": " + message;
    return nullptr;
  };
  if (!root) return fail(document.first_child(), "the root element must be <clip>");
  auto clip = std::make_shared<AnimationClip>();
  clip->file = where;
  clip->name = root.attribute("name").as_string();
  clip->loop = root.attribute("loop").as_bool(false);
  clip->next = root.attribute("next").as_string();
  // The latest time reached by a key, frame or event, used when the clip gives no length.
  float last = 0;
  for (const pugi::xml_node& node : root.children()) {
    const std::string_view kind = node.name();
    if (kind == "frames") {
      Track track;
      track.path = node.attribute("path").as_string();
      track.component = node.attribute("component").as_string("SpriteRenderer");
      track.field = node.attribute("field").as_string("sprite");
      track.kind = TrackKind::Sprite;
      const float fps = node.attribute("fps").as_float(12);
      // Also keeps the division below from dividing by zero.
      if (fps <= 0) return fail(node, "fps must be above 0");
      std::string_view list = node.attribute("sprites").as_string();
      float time = 0;
      while (!list.empty()) {
        const size_t cut = list.find(';');
        std::string_view item = list.substr(0, cut);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // Empty items, as after a trailing semicolon, take up no frame time.
        if (!item.empty()) {
          if (!Sprites::Find(item)) return fail(node, "no sprite named '" + std::string(item) + "'");
          track.keys.push_back(Key{time, 0, std::string(item)});
          time += 1.0f / fps;
        }
        // Needed to end the loop: npos + 1 wraps to 0, which would remove nothing and repeat the
        // last item forever.
        if (cut == std::string_view::npos) break;
        list.remove_prefix(cut + 1);
      }
      if (track.keys.empty()) return fail(node, "a frames track needs sprites");
      // The time is already one frame past the last key, so that sprite is shown in full. Three
      // sprites at 24 fps have keys at 0, 0.042 and 0.083, and end at 0.125.
      last = std::max(last, time);
      if (const std::string problem = CheckField(track); !problem.empty()) return fail(node, problem);
      clip->tracks.push_back(std::move(track));
    } else if (kind == "track") {
      Track track;
      track.path = node.attribute("path").as_string();
      track.component = node.attribute("component").as_string();
      track.field = node.attribute("field").as_string();
      // The kind comes from all keys together: "true" and "false" make a Flag track, "true" and
      // "0.5" a Number track with 1 and 0.5, and "1" and "red" a Text track.
      bool anyText = false, allFlags = true;
      for (const pugi::xml_node& keyNode : node.children("key")) {
        Key key;
        key.time = keyNode.attribute("time").as_float(0);
        key.text = keyNode.attribute("value").as_string();
        if (key.text == "true" || key.text == "false") {
          key.number = key.text == "true" ? 1.0f : 0.0f;
        } else {
          allFlags = false;
          char* end = nullptr;
          key.number = std::strtof(key.text.c_str(), &end);
          // Anything left after the number makes it text, so "0.5s" is not read as 0.5.
          if (key.text.empty() || *end != '\0') anyText = true;
        }
        last = std::max(last, key.time);
        track.keys.push_back(std::move(key));
      }
      if (track.keys.empty()) return fail(node, "a track needs keys");
      // Stable, so two keys at one time keep their file order and make a jump from the first value
      // to the second.
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](const Key& a, const Key& b) { return a.time < b.time; });
      track.kind = anyText ? TrackKind::Text : allFlags ? TrackKind::Flag : TrackKind::Number;
      if (const std::string problem = CheckField(track); !problem.empty()) return fail(node, problem);
      clip->tracks.push_back(std::move(track));
    } else if (kind == "event") {
      ClipEvent event;
      event.time = node.attribute("time").as_float(0);
      event.handler = node.attribute("handler").as_string();
      if (const pugi::xml_attribute arg = node.attribute("arg")) {
        event.arg = arg.as_string();
        // Tells an empty argument from a missing one.
        event.hasArg = true;
      }
      if (!IsHandlerKnown(event.handler))
        return fail(node, "no component has a handler '" + event.handler + "'");
      last = std::max(last, event.time);
      clip->events.push_back(std::move(event));
    } else if (node.type() == pugi::node_element) {
      return fail(node, "unknown element <" + std::string(kind) + ">");
    }
  }
  // FireEvents stops at the first event past its range, so the order matters.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  // A given length may be shorter than the content: with length 0.5, an event at 0.8 does not
  // fire.
  clip->length = root.attribute("length").as_float(last);
  // Each loop uses up one length of time, so a loop of zero length would never get anywhere.
  if (clip->loop && clip->length <= 0) return fail(root, "a looping clip needs a length above 0");
  return clip;
}

// The path "fx/boom" reads "clips/fx/boom.xml". Failures are not cached, so the next call reads
// the file again.
std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path, std::string& error) {
  auto& cache = Cache();
  if (const auto found = cache.find(path); found != cache.end()) return found->second;
  const std::string file = "clips/" + std::string(path) + ".xml";
  const std::optional<std::string> text = Paths::ReadData(file);
  if (!text) {
    error = file + ": no such file in the data folder";
    return nullptr;
  }
  std::shared_ptr<const AnimationClip> clip = FromText(*text, file, error);
  if (!clip) return nullptr;
  if (clip->name.empty()) {
    // The parsed clip is const, so the name is put on a copy. "fx/boom" is named "boom", and a
    // path without a slash is used whole.
    auto named = std::make_shared<AnimationClip>(*clip);
    const size_t slash = path.rfind('/');
    named->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    clip = named;
  }
  cache.emplace(std::string(path), clip);
  return clip;
}

// Clips still held by a ClipRef live on. Loading the same path again makes a new object, which
// compares unequal to the old one.
void AnimationClip::ClearCache() { Cache().clear(); }

bool FieldCodec<ClipRef>::Parse(std::string_view text, ClipRef& value, LoadContext& context) {
  // Cleared first, so neither empty text, which validly means no clip, nor a failed load leaves
  // the old clip in place.
  value.clip.reset();
  if (text.empty()) return true;
  std::string error;
  value.clip = AnimationClip::Load(text, error);
  if (!value.clip) {
    context.Fail("the clip '" + std::string(text) + "' cannot be used: " + error);
    return false;
  }
  return true;
}

}  // namespace engine
