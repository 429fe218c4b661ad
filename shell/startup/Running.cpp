/*
 * Looks each piece up anew at every call and turns a null pointer into a cancellation.
 */
#include "shell/startup/Running.h"

#include "shell/startup/AppDelegate.h"

namespace App {
namespace {

template <class T>
T& Present(T* piece) {
  if (!piece) throw Engine::OperationCanceled();
  return *piece;
}

}  // namespace

Metagame::MetagameProvider& Model() { return Present(GameInitializer::Provider.Get()); }

Metagame::IGameplayFactory& Game() { return Present(GameInitializer::GameplayFactory()); }

// The locked pointer ends with this statement, so the reference does not keep the platform alive.
Corvana::Platform::ICorvanaPlatform& Sdk() { return Present(GameInitializer::Platform.lock().get()); }

const GameSetup& Setup() { return Present(AppDelegate::GameSetup.Get()); }

UI::Wireframe& Views() { return Present(AppDelegate::Wireframe.Get()); }

}  // namespace App
