/*
 * Holds lists of hooks together with their serializer, one pool type for each shape of hook
 * arguments. The shared template does the storing, and the final classes join it to the matching
 * interface.
 */
#pragma once

#include <memory>
#include <vector>

#include "API/Metagame/Hooks.h"

namespace Corvana::Platform::Metagame::Hooks {

/// Hooks of one kind, in the order they were registered, with the serializer of their arguments.
template <class T>
class HookPoolImpl {
 public:
  HookPoolImpl(std::shared_ptr<IHookSerializer> serializer, std::vector<T> hooks)
      : hooks(std::move(hooks)), serializer(std::move(serializer)) {}

  // A reference into the pool, valid only while the pool lives. The list has no setter.
  [[nodiscard]] const std::vector<T>& Hooks() const { return hooks; }
  [[nodiscard]] const std::shared_ptr<IHookSerializer>& Serializer() const { return serializer; }

 private:
  std::vector<T> hooks;
  std::shared_ptr<IHookSerializer> serializer;
};

class NoArgsHookPool final : public HookPoolImpl<NoArgsHook>, public INoArgsHookPool {
 public:
  using HookPoolImpl::HookPoolImpl;
};

template <class T>
class SingleArgHookPool final : public HookPoolImpl<SingleArgHook<T>>, public ISingleArgHookPool<T> {
 public:
  using HookPoolImpl<SingleArgHook<T>>::HookPoolImpl;
};

// T1 and T2 appear only in the interface; the hooks are stored as Hook<> whatever the two types
// are.
template <class T1, class T2>
class HookPool final : public HookPoolImpl<Hook<>>, public IHookPool<T1, T2> {
 public:
  using HookPoolImpl::HookPoolImpl;
};

}  // namespace Corvana::Platform::Metagame::Hooks
