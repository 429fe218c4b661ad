#pragma once

#include <any>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Ambient.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// What can be loaded by name: the scenes, object templates and resources that the application registers at start,
/// and the files of the assets folder.
class Assets : public Ambient<Assets> {
 public:
  /// The folder "assets" beside the running program, wherever that was started from.
  [[nodiscard]] static std::filesystem::path Folder();
  [[nodiscard]] static std::optional<std::string> ReadFile(std::string_view path);

  void AddScene(std::string name, Template build) { scenes[std::move(name)] = std::move(build); }

  /// Null when there is no such scene.
  [[nodiscard]] const Template* FindScene(std::string_view name) const;

  /// An object template is a resource of the type Template.
  template <class T>
  void Add(std::string path, T resource) {
    resources[std::move(path)] = std::move(resource);
  }

  /// Null when the resource is missing or of another type.
  template <class T>
  [[nodiscard]] T* Load(std::string_view path) {
    const auto found = resources.find(path);
    return found == resources.end() ? nullptr : std::any_cast<T>(&found->second);
  }

 private:
  std::map<std::string, Template, std::less<>> scenes;
  std::map<std::string, std::any, std::less<>> resources;
};

}  // namespace Engine
