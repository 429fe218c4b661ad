#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Runtime/Services/Store/Providers/StoreCheatsProvider.h"

namespace Corvana::Platform::Store {

class StoreCheats final : public IStoreCheats {
 public:
  explicit StoreCheats(std::shared_ptr<IStoreCheatsProvider> storeCheatsProvider)
      : storeCheatsProvider(std::move(storeCheatsProvider)) {}

  void Subscribe(const std::string& sku, Callback<> success, Callback<Error> failure) override {
    storeCheatsProvider->Subscribe(sku, std::move(success), std::move(failure));
  }
  void RenewSubscription(const std::string& transactionId, Callback<> success, Callback<Error> failure) override {
    storeCheatsProvider->RenewSubscription(transactionId, std::move(success), std::move(failure));
  }
  void EndSubscription(const std::string& transactionId, Callback<> success, Callback<Error> failure) override {
    storeCheatsProvider->EndSubscription(transactionId, std::move(success), std::move(failure));
  }
  void RestoreSubscription(const std::string& transactionId, Callback<> success, Callback<Error> failure) override {
    storeCheatsProvider->RestoreSubscription(transactionId, std::move(success), std::move(failure));
  }

 private:
  const std::shared_ptr<IStoreCheatsProvider> storeCheatsProvider;
};

}  // namespace Corvana::Platform::Store
