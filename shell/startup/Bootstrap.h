#pragma once

#include <string>
#include <string_view>

#include "engine/scene/World.h"

namespace App {

/// Hands over from the first scene to the main one.
class Bootstrap : public Engine::Component {
 public:
  static constexpr std::string_view MainScene = "MainScene";

 private:
  void OnStart() override {
    Engine::World::Current().LoadScene(std::string(MainScene), Engine::LoadMode::Single).Forget();
  }
};

}  // namespace App
