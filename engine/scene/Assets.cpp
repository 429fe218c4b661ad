/*
 * Resolves file paths against the assets folder and finds scenes by name, returning a pointer to
 * the map's own entry and not a copy.
 */
#include "engine/scene/Assets.h"

#include "base/Files.h"

namespace Engine {

std::filesystem::path Assets::Folder() { return Base::ProgramFolder() / "assets"; }

std::optional<std::string> Assets::ReadFile(std::string_view path) { return Base::ReadFile(Folder() / path); }

const Template* Assets::FindScene(std::string_view name) const {
  const auto found = scenes.find(name);
  return found == scenes.end() ? nullptr : &found->second;
}

}  // namespace Engine
