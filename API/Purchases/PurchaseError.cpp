/*
 * Writes an error as its type's name and its reason: "PaymentFailed: declined".
 */
#include "API/Purchases/PurchaseError.h"

#include <fmt/core.h>

namespace Corvana::Platform::Purchases {

std::string PurchaseError::ToString() const { return fmt::format("{0}: {1}", Base::EnumName(Error), Reason); }

}  // namespace Corvana::Platform::Purchases
