/*
 * Checks how wallet errors are parsed, and how the currencies of the store and the wallet compare,
 * hash and print.
 */
#include <stdexcept>
#include <unordered_set>

#include <gtest/gtest.h>

#include "API/Store/Content.h"
#include "API/Wallet/Currency.h"
#include "API/Wallet/WalletError.h"

namespace Corvana::Platform {
namespace {

TEST(EconomyTypesTest, AWalletErrorIsReadFromTheServicesCodeInAnyLetterCase) {
  using Wallet::WalletError;
  for (const char* code : {"InsufficientFunds", "INSUFFICIENTFUNDS", "insufficientfunds"}) {
    const WalletError error = WalletError::FromCode(code, "r");
    EXPECT_EQ(error.Error, Wallet::WalletErrorType::InsufficientFunds) << code;
    // The text shows the enumerator's own spelling, whatever case came in.
    EXPECT_EQ(error.ToString(), "InsufficientFunds: r") << code;
  }
  // A mere beginning of a known code, or an empty one, is refused and not mapped to some default.
  EXPECT_THROW((void)WalletError::FromCode("Insufficient", "r"), std::invalid_argument);
  EXPECT_THROW((void)WalletError::FromCode("", "r"), std::invalid_argument);
}

TEST(EconomyTypesTest, CurrenciesOfTheStoreAndOfTheWalletNeverEqualEachOther) {
  const Wallet::Currency wallet{"gems", 5};
  Store::Currency store;
  store.Type = "gems";
  store.Amount = 5;

  EXPECT_EQ(wallet, (Wallet::Currency{"gems", 5}));
  EXPECT_NE(wallet, (Wallet::Currency{"Gems", 5}));
  EXPECT_EQ(store, Store::Currency(store));
  // Tested from both sides, since either type could supply the operator.
  EXPECT_FALSE(store == wallet);
  EXPECT_FALSE(wallet == store);
  // Of the three, the two equal ones fall together, which needs a hash that agrees with equality.
  EXPECT_EQ(std::unordered_set<Wallet::Currency>({wallet, {"gems", 5}, {"coins", 5}}).size(), 2U);

  EXPECT_EQ(wallet.ToString(), "Currency { Type: gems, Amount: 5 }");
  const ConversionPair pair{{"gems", 120}, {"coins", 600}};
  EXPECT_EQ(pair.ToString(), "120(gems) -> 600(coins)");
  EXPECT_NE(pair, (ConversionPair{{"gems", 120}, {"coins", 601}}));
}

}  // namespace
}  // namespace Corvana::Platform
