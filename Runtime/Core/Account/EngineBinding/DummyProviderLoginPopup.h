#pragma once

#include <string>

#include "API/Core/Callback.h"
#include "Runtime/Core/Account/EngineBinding/GUISizer.h"
#include "engine/ui/Widgets.h"

namespace Corvana::Platform {

/// A modal panel that asks for an id and a token.
class DummyProviderLoginPopup final : public Engine::Component {
 public:
  /// The confirm action gets the id and the token.
  void Setup(const std::string& providerName, Callback<std::string, std::string> confirm, Callback<> cancel);

  [[nodiscard]] static Base::Vector2 GetTopLeft(Base::Vector2 center, Base::Vector2 size) {
    return center - size / 2.0f;
  }

 private:
  void OnCreate() override;
  void OnLayout() override;

  GUISizer sizer;
  Engine::SceneObject* panel = nullptr;
  Engine::Text* title = nullptr;
  Callback<std::string, std::string> confirmAction;
  Callback<> cancelAction;
};

/// A handle on one popup.
class DummyProviderLoginViewController {
 public:
  void Present();
  void Setup(const std::string& providerName, Callback<std::string, std::string> confirmAction,
             Callback<> cancelAction);
  void Dismiss();

 private:
  DummyProviderLoginPopup& LoadView();

  Engine::Weak<DummyProviderLoginPopup> view;
};

}  // namespace Corvana::Platform
