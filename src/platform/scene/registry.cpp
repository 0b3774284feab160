/*
 * Keeps the table of component types by name and turns scene text into field values and event
 * bindings. Plain values are converted at once, and a failure is reported through the LoadContext
 * and returned as false. A binding is checked against the table while it is parsed, but its target
 * object is looked up later, through a deferred callback, when the whole copy exists.
 */
#include "platform/scene/registry.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/scene/event.h"
#include "platform/scene/templates.h"

namespace engine {
namespace {

// A local static, so the table exists as soon as a registration in another source file's static
// initialiser needs it. Map elements never move, so pointers to types stay valid as more are
// added; `std::less<>` allows lookup by string_view.
std::map<std::string, ComponentType, std::less<>>& Types() {
  static std::map<std::string, ComponentType, std::less<>> types;
  return types;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

const FieldInfo* ComponentType::FindField(std::string_view field) const {
  // The last declaration wins, so that a derived type can redeclare a base's field.
  for (auto at = fields.rbegin(); at != fields.rend(); ++at)
    if (at->name == field) return &*at;
  return nullptr;
}

// Searches backwards like FindField: a derived type calls its base's Describe first, so its own
// handler of the same name comes later and is found first.
const HandlerInfo* ComponentType::FindHandler(std::string_view handler) const {
  for (auto at = handlers.rbegin(); at != handlers.rend(); ++at)
    if (at->name == handler) return &*at;
  return nullptr;
}

// Sets only the name; Register fills in the maker, fields and handlers through the returned
// reference.
ComponentType& ComponentRegistry::Add(std::string_view name) {
  auto [at, added] = Types().try_emplace(std::string(name));
  if (!added) log::Fatal("component type registered twice: " + std::string(name));
  at->second.name = std::string(name);
  return at->second;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  const auto found = Types().find(name);
  return found == Types().end() ? nullptr : &found->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
  std::vector<const ComponentType*> all;
  for (const auto& [name, type] : Types()) all.push_back(&type);
  return all;
}

// Reads up to `count` numbers separated by spaces, tabs or commas. "1, 2" with a count of 3
// succeeds with `found` at 2 and leaves the third value untouched, so callers preset their
// defaults. Empty text also succeeds, with `found` at 0, so callers must check it. Text left over
// after `count` numbers is a failure.
bool ParseNumbers(std::string_view text, float* values, int count, int& found) {
  found = 0;
  text = Trim(text);
  while (!text.empty()) {
    if (found == count) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), values[found]);
    if (error != std::errc()) return false;
    ++found;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    while (!text.empty() && (text.front() == ' ' || text.front() == ',' || text.front() == '\t'))
      text.remove_prefix(1);
  }
  return true;
}

bool FieldCodec<bool>::Parse(std::string_view text, bool& value, LoadContext& context) {
  if (text == "true" || text == "1") {
    value = true;
    return true;
  }
  if (text == "false" || text == "0") {
    value = false;
    return true;
  }
  context.Fail("'" + std::string(text) + "' is not true or false");
  return false;
}

template <int N>
bool FieldCodec<glm::vec<N, float, glm::defaultp>>::Parse(std::string_view text, Vec& value,
                                                          LoadContext& context) {
  // Parsed into a zeroed buffer so that `value` changes only on success; "5" for a vec3 gives (5,
  // 0, 0).
  float parsed[N] = {};
  int found = 0;
  if (!ParseNumbers(text, parsed, N, found) || found == 0) {
    context.Fail("'" + std::string(text) + "' is not a list of up to " + std::to_string(N) + " numbers");
    return false;
  }
  for (int i = 0; i < N; ++i) value[i] = parsed[i];
  return true;
}

// The body of Parse is in this source file, so each vector size used elsewhere has to be
// instantiated here.
template struct FieldCodec<glm::vec2>;
template struct FieldCodec<glm::vec3>;
template struct FieldCodec<glm::vec4>;

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with("#")) {
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
  } else {
    return std::nullopt;
  }
  // Eight hex digits are the most that fit in 32 bits, so the conversion cannot overflow.
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, which is red 1, green 128/255,
  // blue 0 and alpha 1.
  if (text.size() == 6) bits = (bits << 8) | 0xFFu;
  return Color(static_cast<float>((bits >> 24) & 0xFF) / 255.0f,
               static_cast<float>((bits >> 16) & 0xFF) / 255.0f,
               static_cast<float>((bits >> 8) & 0xFF) / 255.0f, static_cast<float>(bits & 0xFF) / 255.0f);
}

bool FieldCodec<Color>::Parse(std::string_view text, Color& value, LoadContext& context) {
  if (auto hex = Color::FromHex(Trim(text))) {
    value = *hex;
    return true;
  }
  // Alpha starts at 1, so three numbers give an opaque colour; fewer than three are rejected.
  float parsed[4] = {0, 0, 0, 1};
  int found = 0;
  if (ParseNumbers(text, parsed, 4, found) && found >= 3) {
    value = Color(parsed[0], parsed[1], parsed[2], parsed[3]);
    return true;
  }
  context.Fail("'" + std::string(text) + "' is not a colour");
  return false;
}

bool FieldCodec<TemplateRef>::Parse(std::string_view text, TemplateRef& value, LoadContext& context) {
  value.path = std::string(Trim(text));
  // An empty path is valid and means no template.
  if (value.path.empty() || Templates::Exists(value.path)) return true;
  context.Fail("no template '" + value.path + "'");
  return false;
}

namespace {

// "Path:Type.Handler" or "Path:Type.Handler(argument)".
bool ParseOneBinding(std::string_view text, BoundCall& call, LoadContext& context) {
  const size_t colon = text.rfind(':');
  // The dot is searched for after the colon, since the path may itself contain dots, as "." does.
  // "Panel/Door:Gate.Open(2)" splits into the path "Panel/Door", the type "Gate" and the rest
  // "Open(2)".
  const size_t dot = text.find('.', colon == std::string_view::npos ? 0 : colon);
  if (colon == std::string_view::npos || dot == std::string_view::npos) {
    context.Fail("binding '" + std::string(text) + "' is not Path:Type.Handler");
    return false;
  }
  const std::string path(Trim(text.substr(0, colon)));
  const std::string typeName(Trim(text.substr(colon + 1, dot - colon - 1)));
  std::string_view rest = Trim(text.substr(dot + 1));
  std::string argument;
  bool hasArgument = false;
  if (const size_t open = rest.find('('); open != std::string_view::npos) {
    if (rest.back() != ')') {
      context.Fail("binding '" + std::string(text) + "' has an unclosed argument");
      return false;
    }
    // Drops both brackets: in "Open(2)" the size is 7 and `open` is 4, which leaves one character,
    // "2".
    argument = std::string(Trim(rest.substr(open + 1, rest.size() - open - 2)));
    rest = Trim(rest.substr(0, open));
    hasArgument = true;
  }
  const ComponentType* type = ComponentRegistry::Find(typeName);
  if (!type) {
    context.Fail("binding names the unknown component type '" + typeName + "'");
    return false;
  }
  const HandlerInfo* handler = type->FindHandler(rest);
  if (!handler) {
    context.Fail(typeName + " has no handler '" + std::string(rest) + "'");
    return false;
  }
  // Points into the registered type's handler list, so that list must not grow afterwards.
  call.handler = handler;
  if (hasArgument) {
    call.hasFixed = true;
    // The handler's declared kind decides how the argument is read, so a wrong one fails while
    // loading and not when the event is raised. Empty brackets count as an argument too: "Open()"
    // fails for a handler that takes none.
    switch (handler->arg) {
      case ArgKind::None: context.Fail(typeName + "." + handler->name + " takes no argument"); return false;
      case ArgKind::Int: {
        int value = 0;
        if (!FieldCodec<int>::Parse(argument, value, context)) return false;
        call.fixed = value;
        break;
      }
      case ArgKind::Float: {
        float value = 0;
        if (!FieldCodec<float>::Parse(argument, value, context)) return false;
        call.fixed = value;
        break;
      }
      case ArgKind::Bool: {
        bool value = false;
        if (!FieldCodec<bool>::Parse(argument, value, context)) return false;
        call.fixed = value;
        break;
      }
      case ArgKind::String: call.fixed = argument; break;
    }
  }
  BoundCall* target = &call;
  // Runs after this function has returned. It captures strings by value but `call` and `context`
  // by address, so both must stay in place until paths are resolved. The type name has to match
  // exactly, and the first such component wins.
  context.Defer(path, [target, path, typeName, &context](Object* object) {
    if (!object) {
      context.Fail("no object at '" + path + "'");
      return false;
    }
    for (const auto& component : object->components())
      if (component->TypeName() == typeName) {
        target->target = Ref<Component>(component.get());
        return true;
      }
    context.Fail("'" + path + "' has no " + typeName);
    return false;
  });
  return true;
}

}  // namespace

bool ParseBindings(std::string_view text, std::vector<BoundCall>& bound, LoadContext& context) {
  bound.clear();
  std::vector<std::string_view> parts;
  // A trailing semicolon adds no entry, because only blank text remains after it. An empty entry
  // between two semicolons is kept and fails in ParseOneBinding.
  while (!Trim(text).empty()) {
    const size_t semicolon = text.find(';');
    parts.push_back(Trim(text.substr(0, semicolon)));
    if (semicolon == std::string_view::npos) break;
    text.remove_prefix(semicolon + 1);
  }
  // Sized first: the deferred resolutions keep pointers into the list.
  bound.resize(parts.size());
  // Stops at the first bad entry. The list keeps its size even then, since entries before it may
  // already have deferred callbacks that point into it.
  for (size_t i = 0; i < parts.size(); ++i)
    if (!ParseOneBinding(parts[i], bound[i], context)) return false;
  return true;
}

}  // namespace engine
