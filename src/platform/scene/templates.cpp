/*
 * Turns XML templates and scenes into object trees. A file is parsed into a Source, which is
 * cached by its path, and a Builder walks its elements, creating objects and components and
 * collecting the handles and finishing steps that need the whole tree. Once those are resolved,
 * the tree is placed under its parent or in the world and only then activated. A failure before
 * that point drops the whole tree, so no half-built copy enters the world, and its message is
 * logged and kept for LastError.
 */
#include "platform/scene/templates.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

// Counts templates within templates, not plain object elements within one file. The outermost file
// has depth 0, and a Builder at depth 24 refuses any further instance, which is what stops a
// template that contains itself.
constexpr int kMaxNesting = 24;

struct Source {
  std::string file;
  std::string text;
  pugi::xml_document document;
  std::vector<size_t> lineStarts;

  int LineOf(const pugi::xml_node& node) const {
    const ptrdiff_t offset = node.offset_debug();
    if (offset < 0) return 0;
    return static_cast<int>(
        std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<size_t>(offset)) -
        lineStarts.begin());
  }
};

// Holds the text of the latest failure. A later success does not clear it, so it means something
// only right after a call that failed.
std::string& LastFailure() {
  static std::string failure;
  return failure;
}

void Report(const std::string& error) {
  LastFailure() = error;
  log::Error("{}", error);
}

std::map<std::string, std::unique_ptr<Source>, std::less<>>& Cache() {
  static std::map<std::string, std::unique_ptr<Source>, std::less<>> cache;
  return cache;
}

// Returns null and fills `error` with file, line and reason when the text is not well-formed. The
// line starts are collected before parsing because the error message needs them too.
std::unique_ptr<Source> Parse(std::string file, std::string text, std::string& error) {
  auto source = std::make_unique<Source>();
  source->file = std::move(file);
  source->text = std::move(text);
  source->lineStarts.push_back(0);
  for (size_t i = 0; i < source->text.size(); ++i)
    if (source->text[i] == '\n') source->lineStarts.push_back(i + 1);
  const pugi::xml_parse_result parsed =
      source->document.load_buffer(source->text.data(), source->text.size());
  if (!parsed) {
    const size_t offset = static_cast<size_t>(std::max<ptrdiff_t>(parsed.offset, 0));
    const int line =
        static_cast<int>(std::upper_bound(source->lineStarts.begin(), source->lineStarts.end(), offset) -
                         source->lineStarts.begin());
    error = source->file + ":" + std::to_string(line) + ": " + parsed.description();
    return nullptr;
  }
  return source;
}

// The returned pointer stays valid until ClearCache, since the map owns each Source through a
// pointer of its own. Only successful parses are stored: a missing or broken file is read again on
// the next call, while a changed file that was parsed before is not.
const Source* LoadSource(const std::string& relative, std::string& error) {
  if (const auto found = Cache().find(relative); found != Cache().end()) return found->second.get();
  std::optional<std::string> text = Paths::ReadData(relative);
  if (!text) {
    error = relative + ": no such file in the data folder";
    return nullptr;
  }
  std::unique_ptr<Source> source = Parse(relative, std::move(*text), error);
  if (!source) return nullptr;
  return Cache().emplace(relative, std::move(source)).first->second.get();
}

std::string TemplateFile(std::string_view path) { return "templates/" + std::string(path) + ".xml"; }

}  // namespace

// Builds one template or scene file; the copy's objects stay suspended until it is complete.
class Builder : public LoadContext {
 public:
  // Keeps a reference to the source, which must outlive the builder.
  Builder(const Source& source, int depth) : source_(source), depth_(depth) {}

  void Fail(std::string message) override {
    // Only the first error is kept, as later ones tend to follow from it. An error inside a
    // template is passed outward and gains a prefix at each level, such as "scenes/a.xml:12:
    // templates/b.xml:3: unknown component 'X'".
    if (error_.empty()) error_ = source_.file + ":" + std::to_string(line_) + ": " + message;
  }
  void Defer(std::string path, std::function<bool(Object*)> resolve) override {
    // The current line is stored with the request, because by the time it is resolved the builder
    // has moved on to the end of the file.
    deferred_.push_back(Deferred{std::move(path), std::move(resolve), line_});
  }
  void After(std::function<void()> finish) override { after_.push_back(std::move(finish)); }

  bool failed() const { return !error_.empty(); }
  void At(const pugi::xml_node& node) { line_ = source_.LineOf(node); }
  const std::string& error() const { return error_; }

  // Returns an object even when something in it failed, so callers must check failed() before
  // using the result.
  std::unique_ptr<Object> BuildObject(const pugi::xml_node& node) {
    At(node);
    std::unique_ptr<Object> object(new Object(node.attribute("name").as_string("Object")));
    object->suspended_ = true;
    ApplyObjectAttributes(*object, node, {"name"});
    BuildContent(*object, node);
    return object;
  }

  // Builds a fresh copy of the template, then applies the instance's own attributes and children
  // on top. By then the template's handles are resolved and its finishing steps have run, so those
  // steps see the template's values, not the overrides. Returns null on any failure.
  std::unique_ptr<Object> BuildInstance(const pugi::xml_node& node) {
    At(node);
    const std::string path = node.attribute("template").as_string();
    if (path.empty()) {
      Fail("an instance needs a template");
      return nullptr;
    }
    std::unique_ptr<Object> copy = BuildTemplate(path);
    if (!copy) return nullptr;
    ApplyObjectAttributes(*copy, node, {"template"});
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() != pugi::node_element || failed()) continue;
      const std::string_view kind = child.name();
      if (kind == "override") {
        At(child);
        // The path starts at the copy's root, so an override can reach into the copy without the
        // template knowing of it.
        Object* target = copy->Find(child.attribute("path").as_string());
        if (!target) {
          Fail(std::string("the instance has no object at '") + child.attribute("path").as_string() + "'");
          return nullptr;
        }
        ApplyObjectAttributes(*target, child, {"path"});
        for (const pugi::xml_node& part : child.children())
          if (part.type() == pugi::node_element) BuildComponent(*target, part, true);
      } else {
        // Component elements placed directly in the instance change the root's existing component
        // of that type, or add one if it has none. Objects and instances are added as further
        // children.
        BuildChild(*copy, child, true);
      }
    }
    return failed() ? nullptr : std::move(copy);
  }

  // Resolves handles against the copy's root (or the scene's roots) and runs the finishing steps.
  void Resolve(Object* root, const std::vector<Object*>* sceneRoots) {
    // Handles go first, so that the finishing steps can rely on them. Each request restores its
    // own line, so that an error raised while resolving names the element that asked for it.
    for (Deferred& deferred : deferred_) {
      if (failed()) return;
      line_ = deferred.line;
      deferred.resolve(Lookup(deferred.path, root, sceneRoots));
    }
    for (auto& finish : after_)
      if (!failed()) finish();
  }

 private:
  struct Deferred {
    std::string path;
    std::function<bool(Object*)> resolve;
    int line;
  };

  // Within a template the path is looked up from the copy's root. In a scene the first segment
  // picks a root by name: "Arena/Door" finds the root "Arena" and then "Door" below it, and
  // "Arena" alone gives the root itself. If roots share a name, only the first in file order is
  // searched. Returns null if no root matches.
  static Object* Lookup(const std::string& path, Object* root, const std::vector<Object*>* sceneRoots) {
    if (!sceneRoots) return root->Find(path);
    const size_t slash = path.find('/');
    const std::string_view first = std::string_view(path).substr(0, slash);
    for (Object* candidate : *sceneRoots)
      if (candidate->name() == first)
        return slash == std::string::npos ? candidate
                                          : candidate->Find(std::string_view(path).substr(slash + 1));
    return nullptr;
  }

  std::unique_ptr<Object> BuildTemplate(const std::string& path) {
    if (depth_ >= kMaxNesting) {
      Fail("templates nest too deeply (does '" + path + "' contain itself?)");
      return nullptr;
    }
    std::string error;
    const Source* source = LoadSource(TemplateFile(path), error);
    if (!source) {
      Fail(error);
      return nullptr;
    }
    const pugi::xml_node rootNode = source->document.document_element();
    // The nested builder has its own list of deferred handles, so paths written in a template
    // resolve inside its copy, whatever file uses it.
    Builder nested(*source, depth_ + 1);
    if (std::string_view(rootNode.name()) != "object") {
      nested.At(rootNode);
      nested.Fail("a template's root element must be <object>");
      Fail(nested.error());
      return nullptr;
    }
    std::unique_ptr<Object> copy = nested.BuildObject(rootNode);
    if (!nested.failed()) nested.Resolve(copy.get(), nullptr);
    if (nested.failed()) {
      Fail(nested.error());
      return nullptr;
    }
    return copy;
  }

  void BuildContent(Object& object, const pugi::xml_node& node) {
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() != pugi::node_element || failed()) continue;
      BuildChild(object, child, false);
    }
  }

  void BuildChild(Object& object, const pugi::xml_node& child, bool mayOverride) {
    const std::string_view kind = child.name();
    std::unique_ptr<Object> built;
    if (kind == "object") {
      built = BuildObject(child);
    } else if (kind == "instance") {
      built = BuildInstance(child);
    } else {
      BuildComponent(object, child, mayOverride);
      return;
    }
    if (!built) return;
    // Linked only once the child is complete; a failed instance comes back null and is left out.
    built->parent_ = &object;
    object.children_.push_back(std::move(built));
  }

  // A component element: a new component, or with `mayOverride` the fields of one the copy has.
  void BuildComponent(Object& object, const pugi::xml_node& node, bool mayOverride) {
    At(node);
    const ComponentType* type = ComponentRegistry::Find(node.name());
    if (!type) {
      Fail(std::string("unknown component '") + node.name() + "'");
      return;
    }
    Component* component = nullptr;
    // The first component of the same type is taken, so an instance can neither reach a second one
    // of that type nor add another beside it. Outside an instance each element makes a new
    // component.
    if (mayOverride)
      for (const auto& existing : object.components())
        if (existing->TypeName() == type->name) {
          component = existing.get();
          break;
        }
    if (!component) {
      std::unique_ptr<Component> made = type->Make();
      component = made.get();
      object.Attach(std::move(made));
    }
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      // Handled ahead of the type's own fields, so a field named "enabled" could not be set from a
      // file.
      if (name == "enabled") {
        bool enabled = true;
        if (FieldCodec<bool>::Parse(attribute.value(), enabled, *this)) component->SetEnabled(enabled);
        continue;
      }
      const FieldInfo* field = type->FindField(name);
      if (!field) {
        Fail(type->name + " has no field '" + std::string(name) + "'");
        return;
      }
      // The builder is passed along so that a field can defer a handle or report its own error. If
      // it did report one, that message stands and the general one below is dropped.
      if (!field->parse(*component, attribute.value(), *this)) {
        Fail("bad value for " + type->name + "." + std::string(name));
        return;
      }
    }
  }

  // The names in `skip` are those the caller has already used: "name" for an object, "template"
  // for an instance, "path" for an override. Any other unknown attribute is an error, which
  // catches misspellings. The first bad value ends the loop.
  void ApplyObjectAttributes(Object& object, const pugi::xml_node& node,
                             std::initializer_list<std::string_view> skip) {
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      if (std::find(skip.begin(), skip.end(), name) != skip.end()) continue;
      const std::string_view value = attribute.value();
      if (name == "name") {
        object.SetName(std::string(value));
      } else if (name == "tag") {
        object.SetTag(std::string(value));
      } else if (name == "layer") {
        // A layer name is tried first, and a number is accepted if no layer has that name.
        int layer = Layers::IdOf(value);
        if (layer < 0 && !FieldCodec<int>::Parse(value, layer, *this))
          return Fail("unknown layer '" + std::string(value) + "'");
        object.SetLayer(layer);
      } else if (name == "active") {
        bool active = true;
        if (!FieldCodec<bool>::Parse(value, active, *this)) return;
        // Written straight to the field, since the object is still suspended; activation takes it
        // into account when the tree is complete.
        object.activeSelf_ = active;
      } else if (name == "position") {
        glm::vec3 position(0.0f);
        if (!FieldCodec<glm::vec3>::Parse(value, position, *this)) return;
        object.transform().SetLocalPosition(position);
      } else if (name == "rotation") {
        // One number turns about z, so "90" gives (0, 0, 90); with more, they fill x, y and z in
        // turn and a missing z stays 0.
        float parsed[3] = {};
        int found = 0;
        if (!ParseNumbers(value, parsed, 3, found) || found == 0)
          return Fail("bad rotation '" + std::string(value) + "'");
        object.transform().SetLocalEulerAngles(found == 1 ? glm::vec3(0, 0, parsed[0])
                                                          : glm::vec3(parsed[0], parsed[1], parsed[2]));
      } else if (name == "scale") {
        // One number scales x and y alike and leaves z at 1, so "2" gives (2, 2, 1); two numbers
        // set x and y.
        float parsed[3] = {1, 1, 1};
        int found = 0;
        if (!ParseNumbers(value, parsed, 3, found) || found == 0)
          return Fail("bad scale '" + std::string(value) + "'");
        object.transform().SetLocalScale(found == 1   ? glm::vec3(parsed[0], parsed[0], 1)
                                         : found == 2 ? glm::vec3(parsed[0], parsed[1], 1)
                                                      : glm::vec3(parsed[0], parsed[1], parsed[2]));
      } else {
        return Fail("unknown object attribute '" + std::string(name) + "'");
      }
    }
  }

  friend class Templates;

  const Source& source_;
  int depth_;
  int line_ = 0;
  std::string error_;
  std::vector<Deferred> deferred_;
  std::vector<std::function<void()>> after_;
};

struct TemplateActivation {
  // Clears the whole subtree before activation begins, so that no object in it is still suspended
  // when the first one is activated.
  static void Unsuspend(Object& object) {
    object.suspended_ = false;
    for (size_t i = 0; i < object.childCount(); ++i) Unsuspend(*object.child(i));
  }
  static void Activate(Object& object) {
    Unsuspend(object);
    // An object without a parent counts as being under an active one; otherwise the parent's state
    // in the hierarchy decides.
    object.UpdateActivation(object.parent() ? object.parent()->activeInHierarchy() : true);
  }
  static void Place(std::unique_ptr<Object> built, Object* parent) {
    Object* raw = built.get();
    if (parent) {
      raw->parent_ = parent;
      parent->children_.push_back(std::move(built));
    } else {
      World::AdoptRoot(std::move(built));
    }
  }
};

namespace {

// The order matters: the parent link exists before the position is set, and both are settled
// before activation, so components start in their final place. A null position keeps the one from
// the template.
Object* Finish(std::unique_ptr<Object> built, Object* parent, const glm::vec3* position) {
  Object* raw = built.get();
  TemplateActivation::Place(std::move(built), parent);
  if (position) raw->transform().SetPosition(*position);
  TemplateActivation::Activate(*raw);
  return raw;
}

// Builds and resolves a copy but does not place it; the caller hands it to Finish. Returns null
// after reporting the error.
std::unique_ptr<Object> BuildFromSource(const Source& source) {
  Builder builder(source, 0);
  const pugi::xml_node rootNode = source.document.document_element();
  if (std::string_view(rootNode.name()) != "object") {
    Report(source.file + ": a template's root element must be <object>");
    return nullptr;
  }
  std::unique_ptr<Object> built = builder.BuildObject(rootNode);
  if (!builder.failed()) builder.Resolve(built.get(), nullptr);
  if (builder.failed()) {
    Report(builder.error());
    return nullptr;
  }
  return built;
}

bool BuildSceneFrom(const Source& source) {
  const pugi::xml_node rootNode = source.document.document_element();
  if (std::string_view(rootNode.name()) != "scene") {
    Report(source.file + ": a scene's root element must be <scene>");
    return false;
  }
  Builder builder(source, 0);
  std::vector<std::unique_ptr<Object>> roots;
  for (const pugi::xml_node& child : rootNode.children()) {
    if (child.type() != pugi::node_element || builder.failed()) continue;
    const std::string_view kind = child.name();
    if (kind == "object") {
      roots.push_back(builder.BuildObject(child));
    } else if (kind == "instance") {
      roots.push_back(builder.BuildInstance(child));
    } else {
      builder.At(child);
      builder.Fail("a scene holds only objects and instances, not <" + std::string(kind) + ">");
    }
  }
  std::vector<Object*> raw;
  for (const auto& root : roots)
    if (root) raw.push_back(root.get());
  // Scene handles may point from one root to another, so they are resolved only when all roots
  // exist.
  if (!builder.failed()) builder.Resolve(nullptr, &raw);
  if (builder.failed()) {
    Report(builder.error());
    return false;
  }
  // All roots enter the world before the first is activated, so a component that starts in one
  // root can already find the others. The pointers in `raw` stay valid because only ownership
  // moves, not the objects.
  for (auto& root : roots) TemplateActivation::Place(std::move(root), nullptr);
  for (Object* root : raw) TemplateActivation::Activate(*root);
  return true;
}

std::vector<std::string> ListXml(const std::string& folder) {
  std::vector<std::string> found;
  const std::filesystem::path base = Paths::Data() / folder;
  std::error_code error;
  if (!std::filesystem::exists(base, error)) return found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(base, error)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
    // The result is a name that can be passed back to Instantiate or BuildScene: "ui/Button.xml"
    // under the folder becomes "ui/Button", with forward slashes on every platform.
    std::string relative = std::filesystem::relative(entry.path(), base).replace_extension().generic_string();
    found.push_back(std::move(relative));
  }
  // Directory iteration has no fixed order, so sorting keeps the list the same from run to run.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

namespace {

Object* InstantiateFile(std::string_view path, Object* parent, const glm::vec3* position) {
  std::string error;
  const Source* source = LoadSource(TemplateFile(path), error);
  if (!source) {
    Report(error);
    return nullptr;
  }
  std::unique_ptr<Object> built = BuildFromSource(*source);
  return built ? Finish(std::move(built), parent, position) : nullptr;
}

}  // namespace

Object* Templates::Instantiate(std::string_view path, Object* parent) {
  return InstantiateFile(path, parent, nullptr);
}

Object* Templates::Instantiate(std::string_view path, glm::vec3 position, Object* parent) {
  return InstantiateFile(path, parent, &position);
}

Object* Templates::InstantiateText(std::string_view xml, Object* parent) {
  std::string error;
  // Text is parsed anew on each call and never cached; its errors carry "text" in place of a file
  // name.
  std::unique_ptr<Source> source = Parse("text", std::string(xml), error);
  if (!source) {
    Report(error);
    return nullptr;
  }
  std::unique_ptr<Object> built = BuildFromSource(*source);
  return built ? Finish(std::move(built), parent, nullptr) : nullptr;
}

// Looks only for the file, so a template that exists may still fail to build.
bool Templates::Exists(std::string_view path) { return Paths::DataExists(TemplateFile(path)); }

std::vector<std::string> Templates::All() { return ListXml("templates"); }
std::vector<std::string> Templates::AllScenes() { return ListXml("scenes"); }

bool Templates::BuildScene(std::string_view name) {
  std::string error;
  const Source* source = LoadSource("scenes/" + std::string(name) + ".xml", error);
  // Each way to return false goes through Report first, which is why SceneManager can read the
  // reason from LastError.
  if (!source) Report(error);
  return source && BuildSceneFrom(*source);
}

bool Templates::BuildSceneText(std::string_view xml) {
  std::string error;
  std::unique_ptr<Source> source = Parse("text", std::string(xml), error);
  if (!source) Report(error);
  return source && BuildSceneFrom(*source);
}

const std::string& Templates::LastError() { return LastFailure(); }

// Destroys every cached Source, so it must not run while a Builder is at work on one of them.
// Objects already built are not affected, and the next use of a file reads it from the data folder
// again.
void Templates::ClearCache() { Cache().clear(); }

}  // namespace engine
