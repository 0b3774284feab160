#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Objects built from the XML files of the data folder: templates under "templates/" (units, windows,
// effects: anything copied at run time) and scenes under "scenes/".
//
//   <object name="Tank" tag="enemy" layer="Units" position="0 0" rotation="0" scale="1">
//     <SpriteRenderer sprite="enemy/abrams/body_01" sortingLayer="Units"/>
//     <Enemy speed="1.2" shadow="Shadow"/>
//     <object name="Shadow"> ... </object>
//     <instance template="fx/smoke" name="Smoke" position="0 0.3">
//       <override path="Puff"><SpriteRenderer color="#ffffff80"/></override>
//     </instance>
//   </object>
//
// Every element other than `object`, `instance` and `override` is a component, its attributes
// the component's fields ("enabled" too). Handles name objects by their path from the template's
// root ("." is the root); in a scene file the path starts with a root object's name. Components'
// hooks run only after the whole copy exists, with every field and handle in place.
class Templates {
 public:
  // A copy of "templates/<path>.xml" under `parent`, or as a root of the current scene. Null when the
  // template is missing or malformed; the error, which names file and line, is logged.
  static Object* Instantiate(std::string_view path, Object* parent = nullptr);
  // The same, placed at a world position before any hook runs.
  static Object* Instantiate(std::string_view path, glm::vec3 position, Object* parent = nullptr);
  // A copy of a template given as text, for tests and tools.
  static Object* InstantiateText(std::string_view xml, Object* parent = nullptr);
  static bool Exists(std::string_view path);
  // Every template's path, for the test that builds them all.
  static std::vector<std::string> All();
  static std::vector<std::string> AllScenes();
  // Builds the roots of "scenes/<name>.xml" into the current scene.
  static bool BuildScene(std::string_view name);
  static bool BuildSceneText(std::string_view xml);
  // "file:line: what went wrong" of the last failure.
  static const std::string& LastError();
  static void ClearCache();
};

}  // namespace engine
