/*
 * Builds wallet entities from the service's models, working inward from balance to currency to
 * metadata through overloads of one name. Conversion definitions are translated separately, in
 * their given order.
 */
#include "Runtime/Services/Wallet/Encoders/WalletEncoder.h"

#include <memory>

namespace Corvana::Platform::Wallet {

WalletBalance WalletEncoder::ToEntity(const Models::WalletBalance& model) const {
  const auto currencies = std::make_shared<WalletCurrencies>();
  // The model's currencies must be set, as they are dereferenced unchecked. The map key and the
  // currency's own type are taken over separately and not compared.
  for (const auto& [type, currency] : *model.Currencies) currencies->Set(type, ToEntity(currency));
  return WalletBalance(currencies);
}

WalletCurrency WalletEncoder::ToEntity(const Models::WalletCurrency& model) const {
  WalletCurrency currency{.Type = model.Type, .Amount = model.Amount};
  for (const auto& [name, metadata] : model.Metadata) currency.Metadata.Set(name, ToEntity(metadata));
  return currency;
}

std::vector<CurrencyConversionRate> WalletEncoder::ToEntity(
    const std::vector<Models::WalletConversionDefinition>& models) const {
  std::vector<CurrencyConversionRate> rates;
  rates.reserve(models.size());
  for (const auto& [from, to, ratio] : models) rates.push_back({from, to, ratio});
  return rates;
}

}  // namespace Corvana::Platform::Wallet
