/*
 * Turns a wallet operation into one protobuf event and hands it to DispatchEvent, together with
 * the analytics and the thread dispatcher. Earn, spend and convert events carry transactions built
 * by a shared helper, so their fields are filled alike, while the balance event holds one entry
 * per currency. No state is kept between calls and nothing is reported back to the caller.
 */
#include "Runtime/Services/Wallet/Analytics/AnalyticsSender.h"

#include "Runtime/Core/Utilities/DispatchEvent.h"
#include "catalog/modules/wallet/convert_currency.pb.h"
#include "catalog/modules/wallet/currencies_balance.pb.h"
#include "catalog/modules/wallet/earn_currency.pb.h"
#include "catalog/modules/wallet/spend_currency.pb.h"

namespace Corvana::Platform::Wallet {
namespace {

namespace Events = catalog::modules::wallet;

// Amount and balance go in unchecked and with their sign unchanged. The message has no field for
// the direction: that follows from whether the caller stores it as an earn or a spend transaction.
Events::Transaction MakeTransaction(const std::string& currency, std::int64_t amount, std::int64_t balance,
                                    const std::string& reason) {
  Events::Transaction transaction;
  transaction.set_currency_type(currency);
  transaction.set_amount(amount);
  transaction.set_balance(balance);
  // The wallet's reason travels in the field named kind.
  transaction.set_kind(reason);
  return transaction;
}

}  // namespace

void AnalyticsSender::EarnCurrency(const std::string& currency, std::int64_t amount, std::int64_t balance,
                                   const std::string& reason) {
  Events::EarnCurrency event;
  *event.mutable_earn_transaction() = MakeTransaction(currency, amount, balance, reason);
  // The dispatcher is dereferenced here, so it must not be null. The event is given up by the move
  // and must not be used afterwards.
  DispatchEvent(*threadDispatcher, analytics, std::move(event));
}

void AnalyticsSender::SpendCurrency(const std::string& currency, std::int64_t amount, std::int64_t balance,
                                    const std::string& reason) {
  Events::SpendCurrency event;
  *event.mutable_spend_transaction() = MakeTransaction(currency, amount, balance, reason);
  DispatchEvent(*threadDispatcher, analytics, std::move(event));
}

void AnalyticsSender::ConvertCurrency(const std::string& source, const std::string& destination,
                                      std::int64_t sourceAmount, std::int64_t destinationAmount,
                                      std::int64_t sourceBalance, std::int64_t destinationBalance,
                                      const std::string& reason) {
  // One event carries both halves. Converting 2 gems into 200 coins, with balances of 3 and 500,
  // gives a spend transaction of gems, 2, 3 and an earn transaction of coins, 200, 500, both with
  // the same reason.
  Events::ConvertCurrency event;
  *event.mutable_spend_transaction() = MakeTransaction(source, sourceAmount, sourceBalance, reason);
  *event.mutable_earn_transaction() = MakeTransaction(destination, destinationAmount, destinationBalance, reason);
  DispatchEvent(*threadDispatcher, analytics, std::move(event));
}

void AnalyticsSender::CurrenciesBalance(const CurrencyAmounts& currencies) {
  Events::CurrenciesBalance event;
  // With no currencies the loop adds nothing, and an event with an empty list is still dispatched.
  for (const auto& [type, amount] : currencies) {
    // The new entry belongs to the event, so it is filled in place through the reference.
    Events::WalletCurrency& balance = *event.add_balances();
    balance.set_currency_type(type);
    balance.set_amount(amount);
  }
  DispatchEvent(*threadDispatcher, analytics, std::move(event));
}

}  // namespace Corvana::Platform::Wallet
