#pragma once

#include <optional>
#include <vector>

#include "API/Core/Callback.h"
#include "API/Core/Error.h"
#include "API/Core/IPlatformService.h"
#include "API/Store/Order.h"
#include "API/Store/PurchaseParams.h"
#include "API/Store/StoreContent.h"

namespace Corvana::Platform::Store {

class IStoreService {
 public:
  virtual ~IStoreService() = default;

  /// Buys a product that the app built for an offer. Its source must be "Belvane".
  virtual void Buy(const std::optional<Product>& product, const PurchaseParams& params, Callback<Content> success,
                   Callback<Error> failure) = 0;
};

/// Sells the catalogue for virtual currencies or real money. Main thread only. Each operation answers exactly once.
class IStore : public IStoreService, public IPlatformService {
 public:
  virtual void RequestStoreContent(Callback<SharedStoreContent> success, Callback<Error> failure) = 0;
  /// Null until the store is initialized.
  [[nodiscard]] virtual SharedStoreContent GetStoreContent() const = 0;

  /// The real-money orders come first.
  virtual void RequestPendingOrders(Callback<std::vector<Order>> success, Callback<Error> failure) = 0;
  /// Those of the last request; nothing until the store is initialized.
  [[nodiscard]] virtual std::optional<std::vector<Order>> GetPendingOrders() const = 0;
  /// Claims every pending real-money order, and gives what each claim grants unless that order was given before. Of
  /// several failures the first order's is reported.
  virtual void ClaimPendingOrders(Callback<std::vector<Order>> success, Callback<Error> failure) = 0;

  using IStoreService::Buy;
  /// The content giver delivers before the service is asked, and a refusal takes nothing back. So grant nothing in
  /// `success`, which is told what the service granted.
  virtual void Buy(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure) = 0;
};

}  // namespace Corvana::Platform::Store
