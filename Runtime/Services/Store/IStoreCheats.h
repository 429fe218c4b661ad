#pragma once

#include <string>

#include "API/Core/Callback.h"
#include "API/Core/Error.h"

namespace Corvana::Platform::Store {

/// Drives a subscription on the store service, for tests. Nothing in the SDK builds it.
class IStoreCheats {
 public:
  virtual ~IStoreCheats() = default;

  virtual void Subscribe(const std::string& sku, Callback<> success, Callback<Error> failure) = 0;
  virtual void RenewSubscription(const std::string& transactionId, Callback<> success, Callback<Error> failure) = 0;
  virtual void EndSubscription(const std::string& transactionId, Callback<> success, Callback<Error> failure) = 0;
  virtual void RestoreSubscription(const std::string& transactionId, Callback<> success, Callback<Error> failure) = 0;
};

}  // namespace Corvana::Platform::Store
