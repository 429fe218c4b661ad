/*
 * Puts a narrow interface and a final forwarding class in front of five store providers, so that
 * code holding one can start a purchase or a claim but can't reach the rest of the provider. Calls
 * go straight through on the caller's thread with the callbacks moved along, and no check, error
 * or state is added on the way. The forwarding classes share ownership of their providers, which
 * therefore live at least as long as the facade does.
 */
#pragma once

#include <memory>
#include <utility>

#include "Runtime/Services/Store/Providers/AttemptPurchaseProvider.h"

namespace Corvana::Platform::Store {

// The providers' operations, without the means to dispose of them.

class IAttemptPurchase {
 public:
  virtual ~IAttemptPurchase() = default;

  // Looks the product up in the cache by the id in the parameters, and answers with
  // ProductNotFound when the cache has none. The other form is handed the product.
  virtual void BuyProduct(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure) = 0;
  virtual void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                          Callback<Error> failure) = 0;
};

class AttemptPurchaseInternal final : public IAttemptPurchase {
 public:
  explicit AttemptPurchaseInternal(std::shared_ptr<IAttemptPurchaseProvider> provider)
      : provider(std::move(provider)) {}

  void BuyProduct(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure) override {
    provider->BuyProduct(params, std::move(success), std::move(failure));
  }
  // AttemptPurchaseProvider copies the product and the parameters before it returns, so neither
  // has to outlive this call.
  void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                  Callback<Error> failure) override {
    provider->BuyProduct(product, params, std::move(success), std::move(failure));
  }

 private:
  const std::shared_ptr<IAttemptPurchaseProvider> provider;
};

class IClaimProductOrder {
 public:
  virtual ~IClaimProductOrder() = default;

  virtual void ClaimProductOrder(IReadOnlyIapOrder& order, Callback<Content> success, Callback<Error> failure) = 0;
};

class ClaimProductOrderInternal final : public IClaimProductOrder {
 public:
  explicit ClaimProductOrderInternal(std::shared_ptr<IClaimProductOrderProvider> provider)
      : provider(std::move(provider)) {}

  void ClaimProductOrder(IReadOnlyIapOrder& order, Callback<Content> success, Callback<Error> failure) override {
    provider->ClaimProductOrder(order, std::move(success), std::move(failure));
  }

 private:
  const std::shared_ptr<IClaimProductOrderProvider> provider;
};

class IPurchaseIap {
 public:
  virtual ~IPurchaseIap() = default;

  // Carries the new value of the flag below. Setting the flag to the value it already has raises
  // nothing.
  [[nodiscard]] virtual Base::Event<bool>& OnIapPendingInSessionChanged() = 0;
  [[nodiscard]] virtual bool IsIapPendingInSession() const = 0;
  // `success` gets an order and not content: the money is paid, but nothing has been given for it
  // yet. If `success` throws, `failure` is called too, so both callbacks can run for one purchase.
  virtual void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<IapOrder> success,
                          Callback<Error> failure) = 0;
};

class PurchaseIapInternal final : public IPurchaseIap {
 public:
  explicit PurchaseIapInternal(std::shared_ptr<IPurchaseIapProvider> provider) : provider(std::move(provider)) {}

  // Hands out the provider's own event by reference. The reference is good for as long as the
  // provider lives.
  [[nodiscard]] Base::Event<bool>& OnIapPendingInSessionChanged() override {
    return provider->OnIapPendingInSessionChanged();
  }
  [[nodiscard]] bool IsIapPendingInSession() const override { return provider->IsIapPendingInSession(); }
  void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<IapOrder> success,
                  Callback<Error> failure) override {
    provider->BuyProduct(product, params, std::move(success), std::move(failure));
  }

 private:
  const std::shared_ptr<IPurchaseIapProvider> provider;
};

class IPurchase {
 public:
  virtual ~IPurchase() = default;

  virtual void Buy(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure) = 0;
};

class PurchaseInternal final : public IPurchase {
 public:
  explicit PurchaseInternal(std::shared_ptr<IPurchaseProvider> provider) : provider(std::move(provider)) {}

  void Buy(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure) override {
    // No top-up comes before a direct purchase, so it starts with a new gift.
    // AttemptPurchaseProvider instead passes one gift to both the top-up and the purchase.
    provider->Buy(params, std::move(success), std::move(failure), Gift());
  }

 private:
  const std::shared_ptr<IPurchaseProvider> provider;
};

class IPurchaseUsingCurrency {
 public:
  virtual ~IPurchaseUsingCurrency() = default;

  virtual void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                          Callback<Error> failure) = 0;
};

class PurchaseUsingCurrencyInternal final : public IPurchaseUsingCurrency {
 public:
  explicit PurchaseUsingCurrencyInternal(std::shared_ptr<IPurchaseUsingCurrencyProvider> provider)
      : provider(std::move(provider)) {}

  void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                  Callback<Error> failure) override {
    provider->BuyProduct(product, params, std::move(success), std::move(failure));
  }

 private:
  const std::shared_ptr<IPurchaseUsingCurrencyProvider> provider;
};

}  // namespace Corvana::Platform::Store
