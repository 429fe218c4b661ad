#include "API/Wallet/Currency.h"

#include <fmt/core.h>

namespace Corvana::Platform {

std::string Wallet::Currency::ToString() const {
  return fmt::format("Currency {{ Type: {0}, Amount: {1} }}", Type, Amount);
}

std::string ConversionPair::ToString() const {
  return fmt::format("{}({}) -> {}({})", Source.Amount, Source.Type, Target.Amount, Target.Type);
}

}  // namespace Corvana::Platform
