#include "Runtime/Core/Account/Recovery/Providers/DummyProvider.h"

#include "Runtime/Core/Account/EngineBinding/DummyProviderLoginPopup.h"
#include "base/Console.h"

namespace Corvana::Platform {

DummyProvider::DummyProvider(std::unique_ptr<IFilePersistency> persistency)
    : persistency(std::move(persistency)), boundAccount(this->persistency->Read<PlayerInfoFromProvider>().Value) {}

void DummyProvider::Login(Callback<PlayerInfoFromProvider> success, Callback<std::string> failure) {
  if (const auto user = boundAccount) return Notify(success, *user);

  waitingLogin = true;
  DummyProviderLoginViewController controller;
  controller.Present();
  const auto confirm = [self = shared_from_this(), controller, success](const std::string& id,
                                                                        const std::string& token) mutable {
    controller.Dismiss();
    self->Bind({id, token});
    self->waitingLogin = false;
    Notify(success, PlayerInfoFromProvider{id, token});
  };
  const auto cancel = [self = shared_from_this(), controller, failure]() mutable {
    controller.Dismiss();
    self->waitingLogin = false;
    Notify(failure, "Canceled");
  };
  controller.Setup(GetProviderName(), confirm, cancel);
}

bool DummyProvider::Logout() {
  persistency->Delete();
  boundAccount.reset();
  return true;
}

void DummyProvider::Bind(const PlayerInfoFromProvider& user) {
  boundAccount = user;
  try {
    persistency->Write(user);
  } catch (const std::runtime_error& error) {
    Base::Console::Warning("The dummy login holds for this run only: {}", error.what());
  }
}

}  // namespace Corvana::Platform
