/*
 * A std::out_of_range whose message ends with the given product id; handlers for std::logic_error
 * catch it too.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace Corvana::Platform::Store {

class ProductNotFound : public std::out_of_range {
 public:
  explicit ProductNotFound(const std::string& productId)
      : std::out_of_range("Store doesn't contain productId " + productId) {}
};

}  // namespace Corvana::Platform::Store
