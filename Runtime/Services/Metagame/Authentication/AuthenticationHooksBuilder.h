#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Services/Metagame/Hooks/HookPools.h"

namespace Corvana::Platform::Metagame::Authentication {

using Hooks::Hook;
using Hooks::IReadOnlyPlayer;
using Hooks::NoArgsHook;
using Hooks::SingleArgHook;

/// The hooks of the create and authenticate exchanges, in the order they were built.
struct AuthenticationHookPools {
  Hooks::NoArgsHookPool RequestCreate;
  Hooks::SingleArgHookPool<IReadOnlyPlayer> RequestAuthenticate;
  Hooks::HookPool<IReadOnlyPlayer, std::int64_t> ResponseCreate;
  Hooks::HookPool<IReadOnlyPlayer, std::int64_t> ResponseAuthenticate;
};

class IAuthenticationHooksBuilder {
 public:
  virtual ~IAuthenticationHooksBuilder() = default;

  virtual void AddAuthenticateArgHook(SingleArgHook<IReadOnlyPlayer> hook) = 0;
  [[nodiscard]] virtual AuthenticationHookPools Build() const = 0;
};

/// Collects hooks; each pair of names adds to one list.
class AuthenticationHooksBuilder final : public IAuthenticationHooksBuilder,
                                         public Hooks::IAuthenticationHooksRegister {
 public:
  explicit AuthenticationHooksBuilder(std::shared_ptr<Hooks::IHookSerializer> serializer)
      : hookSerializer(std::move(serializer)) {}

  void AddCreateArgHook(NoArgsHook hook) override { requestCreateHooks.push_back(std::move(hook)); }
  void AddRequestCreateHook(NoArgsHook hook) override { requestCreateHooks.push_back(std::move(hook)); }
  void AddAuthenticateArgHook(SingleArgHook<IReadOnlyPlayer> hook) override {
    requestAuthenticateHooks.push_back(std::move(hook));
  }
  /// Kept apart, and passed to no pool.
  void AddRequestAuthenticateHook(SingleArgHook<IReadOnlyPlayer> hook) override {
    requestAuthenticateAbstractionHooks.push_back(std::move(hook));
  }
  void AddCreateHook(Hook<> hook) override { responseCreateHooks.push_back(std::move(hook)); }
  void AddResponseCreateHook(Hook<> hook) override { responseCreateHooks.push_back(std::move(hook)); }
  void AddAuthenticateHook(Hook<> hook) override { responseAuthenticateHooks.push_back(std::move(hook)); }
  void AddResponseAuthenticateHook(Hook<> hook) override { responseAuthenticateHooks.push_back(std::move(hook)); }

  [[nodiscard]] AuthenticationHookPools Build() const override {
    return {{hookSerializer, requestCreateHooks},
            {hookSerializer, requestAuthenticateHooks},
            {hookSerializer, responseCreateHooks},
            {hookSerializer, responseAuthenticateHooks}};
  }

 private:
  std::vector<NoArgsHook> requestCreateHooks;
  std::vector<Hook<>> responseCreateHooks;
  std::vector<SingleArgHook<IReadOnlyPlayer>> requestAuthenticateHooks;
  std::vector<SingleArgHook<IReadOnlyPlayer>> requestAuthenticateAbstractionHooks;
  std::vector<Hook<>> responseAuthenticateHooks;
  std::shared_ptr<Hooks::IHookSerializer> hookSerializer;
};

/// Tests on the game server's error records.
namespace Errors {

[[nodiscard]] inline bool IsAccountBanned(const IMetagameError& error) { return error.Code() == "403"; }
[[nodiscard]] inline bool IsLoginConflict(const IMetagameError& error) { return error.Code() == "409"; }

}  // namespace Errors

}  // namespace Corvana::Platform::Metagame::Authentication
