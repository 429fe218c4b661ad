#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "API/Core/Callback.h"
#include "API/Core/Error.h"
#include "API/Store/Content.h"

namespace Corvana::Platform::Store {

// The store owns neither the player's currencies nor the inventory; these plug them in. It calls them on the main
// thread, and one that throws fails the purchase.

/// Thrown by an extension point that can't serve yet, such as a charger whose currencies were never fetched: the
/// purchase fails with Errors::NotInitialized rather than as though the player lacked something.
class ExtensionNotReady : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ICharger {
 public:
  virtual ~ICharger() = default;

  /// Takes all of the amounts, or none.
  [[nodiscard]] virtual bool SpendCurrencies(const CurrencyAmounts& currencies, const std::string& reason) = 0;
  [[nodiscard]] virtual bool HasEnoughCurrency(const CurrencyAmounts& currencies) const = 0;
  /// Gives back what SpendCurrencies took for a purchase that then gave nothing. By default nothing is given back.
  virtual void ReturnCurrencies(const CurrencyAmounts& /*currencies*/, const std::string& /*reason*/) {}
};

class ICurrencyConverter {
 public:
  virtual ~ICurrencyConverter() = default;

  [[nodiscard]] virtual bool ExistsConversionsTo(const std::vector<std::string>& currencies) const = 0;
  /// The shortfall of each currency of which the player has too little.
  [[nodiscard]] virtual CurrencyAmounts MissingCurrencies(const CurrencyAmounts& expectedCurrencies) const = 0;
  [[nodiscard]] virtual std::vector<ConversionPair> GetConversionPairs(const CurrencyAmounts& amounts) const = 0;
  /// By the currency that is spent.
  [[nodiscard]] virtual CurrencyAmounts GetConversionCosts(const CurrencyAmounts& amounts) const = 0;
  /// Calls one of the two when all conversions have ended.
  virtual void ConvertCurrencies(const std::vector<ConversionPair>& currenciesToBeConverted, Callback<> onSuccess,
                                 Callback<> onFailure) = 0;
};

class IContentGiver {
 public:
  virtual ~IContentGiver() = default;

  /// Save the content before returning: a real-money transaction is finished then. Throw when it can't be given: a
  /// real-money purchase then stays open and comes back at the next start, and a currency purchase is given back.
  virtual void Give(IReadOnlyContent& content) = 0;

  /// Gives the content of a real-money order; by default through Give. The store keeps the orders that it gave in the
  /// stored settings, so a giver that saves there is given each order once. One that saves elsewhere can be cut short
  /// between its save and the store's, and the order then comes again: it stays exactly-once by keeping the
  /// transaction ids that it gave in its own save, and by giving nothing for one that it holds.
  virtual void GiveOrder(IReadOnlyContent& content, const std::string& /*transactionId*/) { Give(content); }
};

class IConversionConfirmationHook {
 public:
  virtual ~IConversionConfirmationHook() = default;

  /// Asks the player. The answer may come later, and only the first counts.
  virtual void ConversionConfirmationHook(const std::vector<ConversionPair>& currenciesToBeConverted, Callback<> accept,
                                          Callback<> reject) = 0;
};

class ICallIapToAcquireCurrencyHook {
 public:
  virtual ~ICallIapToAcquireCurrencyHook() = default;

  /// Offers the player a product that supplies what is missing, and answers with its id. Any failure is a refusal.
  virtual void CallIapToAcquireCurrencyHook(const CurrencyAmounts& missingCurrencies, Callback<std::string> success,
                                            Callback<Error> failure) = 0;
};

}  // namespace Corvana::Platform::Store
