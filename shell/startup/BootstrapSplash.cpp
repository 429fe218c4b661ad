#include "shell/startup/BootstrapSplash.h"

#include "engine/scene/World.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"

namespace App {

using namespace Engine;

void BootstrapSplash::Build(SceneObject& object) {
  constexpr int AboveEverything = 100;
  object.Add<Canvas>(AboveEverything);
  object.Add<BootstrapSplash>();

  AddWidget<Image>(object, "Backdrop", {}, Sprite{"art/ui/page_backdrop.svg"}).TakesPointer = true;
  AddWidget<Image>(object, "Emblem", Placement::At(Anchor::Center, {0, 260}, {560, 560}), Sprite{"art/ui/emblem.svg"});
  AddWidget<Text>(object, "Title", Placement::At(Anchor::Center, {0, -170}, {1000, 220}), "Crosstown",
                  Theme::Outlined(170));
}

void BootstrapSplash::OnCreate() {
  // A debug restart releases a splash that is long gone, and that must not count for this one.
  release = false;
  World::Current().KeepAcrossScenes(Object());
}

void BootstrapSplash::OnUpdate(float /*deltaTime*/) {
  if (std::exchange(release, false)) Object().Destroy();
}

}  // namespace App
