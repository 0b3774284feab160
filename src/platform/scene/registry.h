#pragma once

#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/component.h"

// The registry of component types: how each is made, its fields as scene data names them, and the
// handlers that controls may call. A component declares both once, next to its class:
//
//   class Gate : public engine::Component {
//     ENGINE_COMPONENT(Gate)
//    public:
//     float speed = 1;
//     engine::Ref<engine::Object> door;
//     static void Describe(auto& type) {
//       type.Field("speed", &Gate::speed).Field("door", &Gate::door).Handler("Open", &Gate::Open);
//     }
//     void Open();
//   };
//   ENGINE_REGISTER(Gate);   // in gate.cpp
//
// A derived component calls its base's Describe first. Scene data that names an unknown type,
// field or handler is a load error naming file and line.
namespace engine {

class Object;
class LoadContext;

// Maps each object and component of an original subtree to its copy while cloning.
using CloneMap = std::unordered_map<const Lived*, Lived*>;

// Converts a field's text in scene data into its value; specialised for each field type.
template <typename V, typename Enable = void>
struct FieldCodec;

// The value a handler receives: none, or the one scene data or the raising control gives.
using HandlerArg = std::variant<std::monostate, int, float, bool, std::string>;
enum class ArgKind { None, Int, Float, Bool, String };

struct FieldInfo {
  std::string name;
  std::function<bool(Component&, std::string_view text, LoadContext&)> parse;
  std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
  // Set for numeric, boolean and text fields, so that animation clips can drive them.
  std::function<void(Component&, float)> setNumber;
  std::function<float(const Component&)> getNumber;
  std::function<bool(Component&, std::string_view)> setText;
};

struct HandlerInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const HandlerArg&)> call;
};

class ComponentType {
 public:
  std::string name;
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;

  std::unique_ptr<Component> Make() const { return make(); }
  const FieldInfo* FindField(std::string_view field) const;
  const HandlerInfo* FindHandler(std::string_view handler) const;
};

class ComponentRegistry {
 public:
  template <typename T>
  static bool Register();
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* TypeOf(const Component& component) { return Find(component.TypeName()); }
  static std::vector<const ComponentType*> All();

 private:
  static ComponentType& Add(std::string_view name);
};

// Reports problems while scene data loads, and resolves paths once the whole copy exists.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Records a problem at the current element; loading fails with it.
  virtual void Fail(std::string message) = 0;
  // Runs `resolve` once every object of the copy exists. It gets the object at `path` (relative to
  // the template's root, or to the scene for scene files; "." is the root), or null.
  virtual void Defer(std::string path, std::function<bool(Object*)> resolve) = 0;
  // Runs `finish` after all paths are resolved (events bind to handlers here).
  virtual void After(std::function<void()> finish) = 0;
};

template <typename T>
class Fields {
 public:
  explicit Fields(ComponentType& type) : type_(type) {}

  template <typename C, typename V>
  requires std::is_base_of_v<C, T> Fields& Field(std::string_view name, V C::*member) {
    FieldInfo info;
    info.name = std::string(name);
    info.parse = [member](Component& c, std::string_view text, LoadContext& context) {
      return FieldCodec<V>::Parse(text, static_cast<T&>(c).*member, context);
    };
    info.copy = [member](const Component& from, Component& to, const CloneMap& map) {
      FieldCodec<V>::Copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, map);
    };
    if constexpr (std::is_arithmetic_v<V>) {
      info.setNumber = [member](Component& c, float value) {
        if constexpr (std::is_same_v<V, bool>) {
          static_cast<T&>(c).*member = value >= 0.5f;
        } else {
          static_cast<T&>(c).*member = static_cast<V>(value);
        }
      };
      info.getNumber = [member](const Component& c) {
        return static_cast<float>(static_cast<const T&>(c).*member);
      };
    }
    if constexpr (std::is_same_v<V, std::string>) {
      info.setText = [member](Component& c, std::string_view text) {
        static_cast<T&>(c).*member = std::string(text);
        return true;
      };
    }
    type_.fields.push_back(std::move(info));
    return *this;
  }

  // A field whose value goes through the component's own setter (a sprite that also resizes...).
  template <typename C, typename V>
  requires std::is_base_of_v<C, T> Fields& Property(std::string_view name, V (C::*getter)() const,
                                                    void (C::*setter)(V)) {
    using Plain = std::remove_cvref_t<V>;
    FieldInfo info;
    info.name = std::string(name);
    info.parse = [setter](Component& c, std::string_view text, LoadContext& context) {
      Plain value{};
      if (!FieldCodec<Plain>::Parse(text, value, context)) return false;
      (static_cast<T&>(c).*setter)(value);
      return true;
    };
    info.copy = [getter, setter](const Component& from, Component& to, const CloneMap&) {
      (static_cast<T&>(to).*setter)((static_cast<const T&>(from).*getter)());
    };
    if constexpr (std::is_arithmetic_v<Plain>) {
      info.setNumber = [setter](Component& c, float value) {
        if constexpr (std::is_same_v<Plain, bool>) {
          (static_cast<T&>(c).*setter)(value >= 0.5f);
        } else {
          (static_cast<T&>(c).*setter)(static_cast<Plain>(value));
        }
      };
      info.getNumber = [getter](const Component& c) {
        return static_cast<float>((static_cast<const T&>(c).*getter)());
      };
    }
    if constexpr (std::is_same_v<Plain, std::string>) {
      info.setText = [setter](Component& c, std::string_view text) {
        (static_cast<T&>(c).*setter)(std::string(text));
        return true;
      };
    }
    type_.fields.push_back(std::move(info));
    return *this;
  }

  template <typename C, typename R>
  requires std::is_base_of_v<C, T> Fields& Handler(std::string_view name, R (C::*method)()) {
    return AddHandler(name, ArgKind::None,
                      [method](Component& c, const HandlerArg&) { (static_cast<T&>(c).*method)(); });
  }
  template <typename C, typename R, typename A>
  requires std::is_base_of_v<C, T> Fields& Handler(std::string_view name, R (C::*method)(A)) {
    using Plain = std::remove_cvref_t<A>;
    constexpr ArgKind kind = std::is_same_v<Plain, bool>          ? ArgKind::Bool
                             : std::is_integral_v<Plain>          ? ArgKind::Int
                             : std::is_floating_point_v<Plain>    ? ArgKind::Float
                             : std::is_same_v<Plain, std::string> ? ArgKind::String
                                                                  : ArgKind::None;
    static_assert(kind != ArgKind::None, "a handler takes nothing, a number, a flag or a text");
    return AddHandler(name, kind, [method](Component& c, const HandlerArg& arg) {
      (static_cast<T&>(c).*method)(ArgAs<Plain>(arg));
    });
  }

 private:
  template <typename Plain>
  static Plain ArgAs(const HandlerArg& arg) {
    if constexpr (std::is_same_v<Plain, std::string>) {
      if (const auto* text = std::get_if<std::string>(&arg)) return *text;
      return {};
    } else {
      if (const auto* i = std::get_if<int>(&arg)) return static_cast<Plain>(*i);
      if (const auto* f = std::get_if<float>(&arg)) return static_cast<Plain>(*f);
      if (const auto* b = std::get_if<bool>(&arg)) return static_cast<Plain>(*b);
      return Plain{};
    }
  }

  Fields& AddHandler(std::string_view name, ArgKind kind,
                     std::function<void(Component&, const HandlerArg&)> call) {
    type_.handlers.push_back(HandlerInfo{std::string(name), kind, std::move(call)});
    return *this;
  }

  ComponentType& type_;
};

template <typename T>
bool ComponentRegistry::Register() {
  ComponentType& type = Add(T::kTypeName);
  type.make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  Fields<T> fields(type);
  if constexpr (requires { T::Describe(fields); }) T::Describe(fields);
  return true;
}

// ---- Field codecs of the common types ----

bool ParseNumbers(std::string_view text, float* values, int count, int& found);

template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
  static bool Parse(std::string_view text, V& value, LoadContext& context) {
    if constexpr (std::is_integral_v<V>) {
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error == std::errc() && end == text.data() + text.size()) return true;
    } else {
      float parsed = 0;
      int found = 0;
      if (ParseNumbers(text, &parsed, 1, found) && found == 1) {
        value = static_cast<V>(parsed);
        return true;
      }
    }
    context.Fail("'" + std::string(text) + "' is not a number");
    return false;
  }
  static void Copy(const V& from, V& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<bool> {
  static bool Parse(std::string_view text, bool& value, LoadContext& context);
  static void Copy(const bool& from, bool& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
  static bool Parse(std::string_view text, std::string& value, LoadContext&) {
    value = std::string(text);
    return true;
  }
  static void Copy(const std::string& from, std::string& to, const CloneMap&) { to = from; }
};

// Vectors: "x y" or "x, y"; missing trailing values stay 0 ("1 2" for a vec3 is z = 0).
template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using Vec = glm::vec<N, float, glm::defaultp>;
  static bool Parse(std::string_view text, Vec& value, LoadContext& context);
  static void Copy(const Vec& from, Vec& to, const CloneMap&) { to = from; }
};

// A colour: "#rrggbb", "#rrggbbaa", "0xrrggbb[aa]" or four numbers from 0 to 1.
struct Color {
  glm::vec4 rgba{1.0f};
  Color() = default;
  Color(float r, float g, float b, float a = 1.0f) : rgba(r, g, b, a) {}
  explicit Color(glm::vec4 value) : rgba(value) {}
  static std::optional<Color> FromHex(std::string_view text);
  friend bool operator==(const Color&, const Color&) = default;
};

template <>
struct FieldCodec<Color> {
  static bool Parse(std::string_view text, Color& value, LoadContext& context);
  static void Copy(const Color& from, Color& to, const CloneMap&) { to = from; }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Parse(std::string_view text, E& value, LoadContext& context) {
    std::underlying_type_t<E> raw{};
    if (!FieldCodec<std::underlying_type_t<E>>::Parse(text, raw, context)) return false;
    value = static_cast<E>(raw);
    return true;
  }
  static void Copy(const E& from, E& to, const CloneMap&) { to = from; }
};

// A handle to an object or component named by a path in the same template or scene.
template <typename T>
struct FieldCodec<Ref<T>> {
  static bool Parse(std::string_view text, Ref<T>& value, LoadContext& context) {
    value.Reset();
    if (text.empty()) return true;
    Ref<T>* target = &value;
    const std::string path(text);
    context.Defer(path, [target, path, &context](Object* object) {
      if (!object) {
        context.Fail("no object at '" + path + "'");
        return false;
      }
      if constexpr (std::is_same_v<T, Object>) {
        *target = Ref<Object>(object);
      } else {
        T* component = object->GetComponent<T>();
        if (!component) {
          context.Fail("'" + path + "' has no " + std::string(T::kTypeName));
          return false;
        }
        *target = Ref<T>(component);
      }
      return true;
    });
    return true;
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
    T* original = from.TryGet();
    const auto mapped = original ? map.find(original) : map.end();
    if (mapped == map.end()) {
      to = from;
    } else if constexpr (std::is_same_v<T, Object>) {
      to = Ref<T>(static_cast<Object*>(mapped->second));
    } else {
      to = Ref<T>(dynamic_cast<T*>(mapped->second));
    }
  }
};

// Lists: items separated by ";".
template <typename V>
struct FieldCodec<std::vector<V>> {
  static bool Parse(std::string_view text, std::vector<V>& value, LoadContext& context) {
    value.clear();
    if (text.empty()) return true;
    size_t count = 1;
    for (char c : text) count += c == ';';
    // Items are parsed in place: handles in the list keep their addresses until resolved.
    value.resize(count);
    size_t index = 0;
    while (true) {
      const size_t semicolon = text.find(';');
      std::string_view item = text.substr(0, semicolon);
      while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
      while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
      if (!FieldCodec<V>::Parse(item, value[index++], context)) return false;
      if (semicolon == std::string_view::npos) break;
      text.remove_prefix(semicolon + 1);
    }
    return true;
  }
  static void Copy(const std::vector<V>& from, std::vector<V>& to, const CloneMap& map) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldCodec<V>::Copy(from[i], to[i], map);
  }
};

// The name of a template to copy at run time (what scene data elsewhere calls a prefab), checked
// to exist when the scene data loads.
struct TemplateRef {
  std::string path;
  bool empty() const { return path.empty(); }
  friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

template <>
struct FieldCodec<TemplateRef> {
  static bool Parse(std::string_view text, TemplateRef& value, LoadContext& context);
  static void Copy(const TemplateRef& from, TemplateRef& to, const CloneMap&) { to = from; }
};

}  // namespace engine

#define ENGINE_REGISTER_CONCAT_INNER(a, b) a##b
#define ENGINE_REGISTER_CONCAT(a, b) ENGINE_REGISTER_CONCAT_INNER(a, b)
// Registers a component type; place it in the type's source file.
#define ENGINE_REGISTER(Type)                                                              \
  [[maybe_unused]] static const bool ENGINE_REGISTER_CONCAT(engineRegistered_, __LINE__) = \
      ::engine::ComponentRegistry::Register<Type>()
