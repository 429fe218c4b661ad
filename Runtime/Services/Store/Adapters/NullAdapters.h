/*
 * Gives five store extension points an answer that needs no app code: there is always enough
 * currency, conversion is never needed or on offer, and both hooks end in refusal or failure. The
 * methods that take callbacks answer through Notify with one of the two, so a caller that waits
 * for an answer gets one. The charger and the content giver also hold a shared logger.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "API/Logging/IPlatformLogger.h"
#include "API/Store/ExtensionPoints.h"

namespace Corvana::Platform::Store {

// These stand in for the extension points that the app left out.

/// Always has enough, and spends nothing.
class NullCharger final : public ICharger {
 public:
  explicit NullCharger(std::shared_ptr<IPlatformLogger> logger) : logger(std::move(logger)) {}

  [[nodiscard]] bool SpendCurrencies(const CurrencyAmounts& currencies, const std::string& reason) override;
  [[nodiscard]] bool HasEnoughCurrency(const CurrencyAmounts& /*currencies*/) const override { return true; }

 private:
  const std::shared_ptr<IPlatformLogger> logger;
};

// The answers agree with one another: nothing is missing, so there are no pairs, and no pairs cost
// nothing. A change to one of them has to keep the others in step.
class NullCurrencyConverter final : public ICurrencyConverter {
 public:
  [[nodiscard]] bool ExistsConversionsTo(const std::vector<std::string>& /*currencies*/) const override {
    return false;
  }
  [[nodiscard]] CurrencyAmounts MissingCurrencies(const CurrencyAmounts& /*expectedCurrencies*/) const override {
    return {};
  }
  [[nodiscard]] std::vector<ConversionPair> GetConversionPairs(const CurrencyAmounts& /*amounts*/) const override {
    return {};
  }
  [[nodiscard]] CurrencyAmounts GetConversionCosts(const CurrencyAmounts& /*amounts*/) const override { return {}; }
  void ConvertCurrencies(const std::vector<ConversionPair>& /*currenciesToBeConverted*/, Callback<> onSuccess,
                         Callback<> /*onFailure*/) override {
    // Success, because GetConversionPairs yields no pairs and so leaves nothing to convert.
    Notify(onSuccess);
  }
};

class NullContentGiver final : public IContentGiver {
 public:
  explicit NullContentGiver(std::shared_ptr<IPlatformLogger> logger) : logger(std::move(logger)) {}

  void Give(IReadOnlyContent& content) override;

 private:
  const std::shared_ptr<IPlatformLogger> logger;
};

class NullConversionConfirmationHook final : public IConversionConfirmationHook {
 public:
  void ConversionConfirmationHook(const std::vector<ConversionPair>& /*currenciesToBeConverted*/, Callback<> /*accept*/,
                                  Callback<> reject) override {
    // Accepting here would confirm a conversion that nobody was asked about.
    Notify(reject);
  }
};

class NullCallIapToAcquireCurrencyHook final : public ICallIapToAcquireCurrencyHook {
 public:
  void CallIapToAcquireCurrencyHook(const CurrencyAmounts& /*missingCurrencies*/, Callback<std::string> /*success*/,
                                    Callback<Error> failure) override {
    // Success would need a string that this class has no way to supply.
    Notify(failure, Error{.Code = "NotImplemented", .Message = "Not implemented"});
  }
};

}  // namespace Corvana::Platform::Store
