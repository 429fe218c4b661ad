#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Corvana::Platform::Purchases {

/// Hears the Java side's billing messages.
class IBillingObserver {
 public:
  virtual ~IBillingObserver() = default;

  virtual void OnProductsUpdateFinished(const std::string& errorReason) = 0;
  virtual void OnPurchasesRestoreFinished(const std::string& resultString) = 0;
  virtual void OnPurchaseSuccess(const std::string& successString) = 0;
  virtual void OnPurchaseError(const std::string& errorString) = 0;
  virtual void OnException(const std::string& error) = 0;

  /// Another observer gets the messages from now on.
  virtual void OnReplaced() = 0;
};

/// The one scene object to which the Java side sends its billing messages. It outlasts every scene and every build of
/// the SDK, and holds its observer weakly.
class BillingListener final : public Engine::Component {
 public:
  /// Creates the object unless it exists.
  static void CreateWithObserver(std::weak_ptr<IBillingObserver> observer);

  void SetObserver(std::weak_ptr<IBillingObserver> observer);

 private:
  bool OnMessage(std::string_view method, const std::string& text) override;

  std::weak_ptr<IBillingObserver> billingObserver;
};

}  // namespace Corvana::Platform::Purchases
