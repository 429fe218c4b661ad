#pragma once

#include <string>

#include "base/JsonMapping.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform::Purchases {

struct PurchaseParams {
  std::string Sku{};
  /// Where in the app the player buys.
  std::string PurchaseLocation{};
  /// Goes to the phone's store with the purchase, except for entries whose key or value is empty.
  Base::TextMap CustomMetadata{};
};

/// Something that the player has paid for.
struct Purchase {
  std::string Sku{};
  std::string OrderId{};
  /// The custom metadata that the purchase was started with, as the phone's store keeps it with the payment. Empty when
  /// the store gave none back, as an older store does.
  Base::TextMap Payload{};

  bool operator==(const Purchase&) const = default;

  static constexpr auto Fields = std::tuple{Base::Key{"Sku", &Purchase::Sku}, Base::Key{"OrderId", &Purchase::OrderId},
                                            Base::Key{"Payload", &Purchase::Payload}};
};

}  // namespace Corvana::Platform::Purchases
