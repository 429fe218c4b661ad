/*
 * Declares the translation from the service's models to the entities that the rest of the wallet
 * works with. The overloads share one name and are told apart by the model type, the larger ones
 * calling the smaller ones for their parts. The encoder has no state, so one instance can serve
 * any number of translations.
 */
#pragma once

#include <vector>

#include "API/Wallet/CurrencyConversionChart.h"
#include "API/Wallet/WalletBalance.h"
#include "Runtime/Services/Wallet/API/Models.h"

namespace Corvana::Platform::Wallet {

/// From complete wire models to new entities.
class IWalletEncoder {
 public:
  virtual ~IWalletEncoder() = default;

  [[nodiscard]] virtual WalletBalance ToEntity(const Models::WalletBalance& model) const = 0;
  [[nodiscard]] virtual WalletCurrency ToEntity(const Models::WalletCurrency& model) const = 0;
  [[nodiscard]] virtual CurrencyMetadata ToEntity(const Models::CurrencyMetadata& model) const = 0;
  // Keeps order and duplicates, and passes ratios on without judging whether they are usable.
  [[nodiscard]] virtual std::vector<CurrencyConversionRate> ToEntity(
      const std::vector<Models::WalletConversionDefinition>& models) const = 0;
};

class WalletEncoder final : public IWalletEncoder {
 public:
  [[nodiscard]] WalletBalance ToEntity(const Models::WalletBalance& model) const override;
  [[nodiscard]] WalletCurrency ToEntity(const Models::WalletCurrency& model) const override;
  [[nodiscard]] CurrencyMetadata ToEntity(const Models::CurrencyMetadata& model) const override {
    return {model.PropertyMap};
  }
  [[nodiscard]] std::vector<CurrencyConversionRate> ToEntity(
      const std::vector<Models::WalletConversionDefinition>& models) const override;
};

}  // namespace Corvana::Platform::Wallet
