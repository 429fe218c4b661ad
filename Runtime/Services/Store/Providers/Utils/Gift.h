#pragma once

#include <memory>

#include "API/Core/Callback.h"
#include "API/Core/Error.h"

namespace Corvana::Platform::Store {

/// Whether the player has anything of one purchase: the product's content, or a pack that topped the wallet up for it.
/// Made where the purchase starts and handed to every step of it, so that every failure of the purchase, told through
/// it, says so once anything was given. Copies share what they know.
class Gift {
 public:
  void Given() const { *isGiven = true; }
  [[nodiscard]] bool IsGiven() const { return *isGiven; }
  /// The error, with `Errors::ContentGivenKey` once anything was given.
  [[nodiscard]] Error Told(Error error) const;
  /// The failure callback, telling.
  [[nodiscard]] Callback<Error> Telling(Callback<Error> failure) const;

 private:
  std::shared_ptr<bool> isGiven = std::make_shared<bool>(false);
};

}  // namespace Corvana::Platform::Store
