#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "API/Metagame/MetagameErrors.h"
#include "API/Store/Content.h"
#include "engine/tasks/Task.h"

// Methods of an application's own that take part in the game server's account exchanges. A hook's target names the
// methods it offers:
//
//   class Rewards {
//    public:
//     void Grant(const IReadOnlyPlayer& player);
//     static std::vector<Hooks::HookMethod> HookMethods() { return {Hooks::MethodOf("Grant", &Rewards::Grant)}; }
//   };
namespace Corvana::Platform::Metagame::Hooks {

/// A method's name and the types of its parameters, without references or const.
struct HookMethod {
  std::string_view Name{};
  std::vector<std::type_index> Parameters{};
};

template <class Target, class Result, class... Args>
[[nodiscard]] HookMethod MethodOf(std::string_view name, Result (Target::*)(Args...)) {
  return {name, {std::type_index(typeid(std::remove_cvref_t<Args>))...}};
}

template <class Target, class Result, class... Args>
[[nodiscard]] HookMethod MethodOf(std::string_view name, Result (Target::*)(Args...) const) {
  return {name, {std::type_index(typeid(std::remove_cvref_t<Args>))...}};
}

/// The unqualified name of a type, as the compiler spells it.
template <class T>
[[nodiscard]] std::string TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name = name.substr(name.rfind("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  if (const auto scope = name.rfind("::"); scope != std::string_view::npos) name = name.substr(scope + 2);
  return std::string(name);
}

class IHook {
 public:
  virtual ~IHook() = default;

  [[nodiscard]] virtual const std::shared_ptr<void>& Target() const = 0;
  [[nodiscard]] virtual const std::string& MethodName() const = 0;
};

/// Names a method of the target's. The plain one takes any parameters; Hook<T> one whose first parameter is a T.
template <class T = void>
class Hook;

template <>
class Hook<void> : public IHook {
 public:
  /// Throws std::invalid_argument when the target offers no such method.
  template <class Target>
  Hook(std::shared_ptr<Target> target, std::string methodName)
      : target(std::move(target)), methodName(std::move(methodName)) {
    for (HookMethod& method : Target::HookMethods()) {
      if (method.Name == this->methodName) {
        parameters = std::move(method.Parameters);
        return;
      }
    }
    throw std::invalid_argument("Provided hook method doesn't exist");
  }

  [[nodiscard]] const std::shared_ptr<void>& Target() const override { return target; }
  [[nodiscard]] const std::string& MethodName() const override { return methodName; }
  [[nodiscard]] std::span<const std::type_index> Parameters() const { return parameters; }

 private:
  std::shared_ptr<void> target;
  std::string methodName;
  std::vector<std::type_index> parameters;
};

/// A hook whose method takes no argument.
class NoArgsHook : public Hook<> {
 public:
  template <class Target>
  NoArgsHook(std::shared_ptr<Target> target, std::string methodName) : Hook(std::move(target), std::move(methodName)) {
    if (!Parameters().empty()) throw std::invalid_argument("This hook only accepts methods without arguments");
  }
};

template <class T>
class Hook : public Hook<> {
 public:
  template <class Target>
  Hook(std::shared_ptr<Target> target, std::string methodName) : Hook<>(std::move(target), std::move(methodName)) {
    if (Parameters().empty() || Parameters().front() != std::type_index(typeid(T))) {
      throw std::invalid_argument("First method argument must be of type " + TypeName<T>());
    }
  }
};

/// A hook whose method takes exactly one argument, a T.
template <class T>
class SingleArgHook : public Hook<T> {
 public:
  template <class Target>
  SingleArgHook(std::shared_ptr<Target> target, std::string methodName)
      : Hook<T>(std::move(target), std::move(methodName)) {
    if (this->Parameters().size() != 1) {
      throw std::invalid_argument("This hook only accepts a single, predefined argument");
    }
  }
};

/// How a hook's arguments and results cross to the game server.
class IHookSerializer {
 public:
  virtual ~IHookSerializer() = default;

  [[nodiscard]] virtual std::any Unmarshal(std::span<const std::uint8_t> additionalArgs, std::type_index type) = 0;
  [[nodiscard]] virtual std::vector<std::uint8_t> Marshal(std::span<const std::any> objects) = 0;
};

/// The player that an authenticate hook is given.
class IReadOnlyPlayer {
 public:
  virtual ~IReadOnlyPlayer() = default;

  [[nodiscard]] virtual std::string Id() const = 0;
  [[nodiscard]] virtual std::string SecurityToken() const = 0;
  [[nodiscard]] virtual std::string ShortId() const = 0;
};

class IAuthenticationHooksRegister {
 public:
  virtual ~IAuthenticationHooksRegister() = default;

  virtual void AddCreateArgHook(NoArgsHook hook) = 0;
  virtual void AddRequestCreateHook(NoArgsHook hook) = 0;
  virtual void AddAuthenticateArgHook(SingleArgHook<IReadOnlyPlayer> hook) = 0;
  virtual void AddRequestAuthenticateHook(SingleArgHook<IReadOnlyPlayer> hook) = 0;
  virtual void AddCreateHook(Hook<> hook) = 0;
  virtual void AddResponseCreateHook(Hook<> hook) = 0;
  virtual void AddAuthenticateHook(Hook<> hook) = 0;
  virtual void AddResponseAuthenticateHook(Hook<> hook) = 0;
};

// The kinds of hook pool.

class INoArgsHookPool {
 public:
  virtual ~INoArgsHookPool() = default;
};

template <class T>
class ISingleArgHookPool {
 public:
  virtual ~ISingleArgHookPool() = default;
};

template <class T1, class T2>
class IHookPool {
 public:
  virtual ~IHookPool() = default;
};

}  // namespace Corvana::Platform::Metagame::Hooks

// Configuration of the game server, which no part of the SDK implements yet.
namespace Corvana::Platform::Metagame {

class IConfigInfo {
 public:
  virtual ~IConfigInfo() = default;

  [[nodiscard]] virtual std::string Name() const = 0;
  virtual void SetName(std::string name) = 0;
  [[nodiscard]] virtual std::type_index Type() const = 0;
  virtual void SetType(std::type_index type) = 0;
};

using ConfigInfos = std::vector<std::shared_ptr<IConfigInfo>>;

class IConfigurationPool {
 public:
  virtual ~IConfigurationPool() = default;

  virtual void AddConfigs(const ConfigInfos& configInfos) = 0;
  [[nodiscard]] virtual ConfigInfos AllConfigInfos() const = 0;
};

class IMetagameConfigurationRetriever {
 public:
  virtual ~IMetagameConfigurationRetriever() = default;

  virtual void AddConfigsToRetrieve(const ConfigInfos& configInfos) = 0;
  [[nodiscard]] virtual ConfigInfos ConfigsToRetrieve() const = 0;
};

class IMetagameConfigurationClient {
 public:
  virtual ~IMetagameConfigurationClient() = default;

  /// Null on success.
  [[nodiscard]] virtual Engine::Task<MetagameErrorPtr> GetConfigs(std::string accountId, std::string securityToken) = 0;
};

}  // namespace Corvana::Platform::Metagame

namespace Corvana::Platform::Metagame::Configuration {

class IHasher {
 public:
  virtual ~IHasher() = default;

  [[nodiscard]] virtual std::string GenerateHash(std::span<const std::uint8_t> data) = 0;
};

}  // namespace Corvana::Platform::Metagame::Configuration

namespace Corvana::Platform {
class IPlatformLogger;
class IPlatformThreading;
}  // namespace Corvana::Platform

namespace Corvana::Platform::Metagame::Configuration::Builders {

class IConfigurationBuilder {
 public:
  virtual ~IConfigurationBuilder() = default;

  virtual IConfigurationBuilder& AddConfigs(const ConfigInfos& configInfos) = 0;
  virtual IConfigurationBuilder& SetHasher(std::shared_ptr<IHasher> hasher) = 0;
  virtual IConfigurationBuilder& SetThreading(std::shared_ptr<IPlatformThreading> threading) = 0;
  virtual IConfigurationBuilder& SetLogger(std::shared_ptr<IPlatformLogger> logger) = 0;
  [[nodiscard]] virtual std::shared_ptr<IMetagameConfigurationClient> Build() = 0;
};

}  // namespace Corvana::Platform::Metagame::Configuration::Builders

namespace Corvana::Platform::Metagame::Abstractions::Inventory {

class IItemGiver {
 public:
  virtual ~IItemGiver() = default;

  virtual void Give(std::span<Store::IReadOnlyItem> items) = 0;
};

}  // namespace Corvana::Platform::Metagame::Abstractions::Inventory
