/*
 * Hands a request for the store content to the handler, with an interface in front so that callers
 * don't depend on the handler. It neither caches nor logs.
 */
#pragma once

#include <memory>
#include <utility>

#include "Runtime/Services/Store/Handlers/StoreConfigurationHandler.h"

namespace Corvana::Platform::Store {

class IStoreConfigurationProvider {
 public:
  virtual ~IStoreConfigurationProvider() = default;

  virtual void RequestStoreContent(Callback<StoreContent> success, Callback<Error> failure) = 0;
};

class StoreConfigurationProvider final : public IStoreConfigurationProvider {
 public:
  explicit StoreConfigurationProvider(std::shared_ptr<IStoreConfigurationHandler> handler)
      : handler(std::move(handler)) {}

  // The handler gets both callbacks by move and alone decides which one is called.
  void RequestStoreContent(Callback<StoreContent> success, Callback<Error> failure) override {
    handler->RequestStoreContent(std::move(success), std::move(failure));
  }

 private:
  const std::shared_ptr<IStoreConfigurationHandler> handler;
};

}  // namespace Corvana::Platform::Store
