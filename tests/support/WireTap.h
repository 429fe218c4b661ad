#pragma once

#include <memory>
#include <string>

namespace Testing {

/// A relay on 127.0.0.1 that passes each connection on to a port of 127.0.0.1, and keeps the bytes that cross it both
/// ways as anybody on the path would see them.
class WireTap {
 public:
  explicit WireTap(int targetPort);
  ~WireTap();

  [[nodiscard]] int Port() const;
  /// Everything that has crossed so far, in either direction.
  [[nodiscard]] std::string Bytes() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace Testing
