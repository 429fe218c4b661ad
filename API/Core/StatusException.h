#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace Corvana::Platform {

/// The base of a service's failure that stands for an HTTP status, with the messages that those services share. A
/// service's exception X derives from StatusException<X>, and adds its own Unknown.
template <class Derived>
class StatusException : public std::runtime_error {
 public:
  StatusException(const std::string& message, std::int32_t statusCode, std::exception_ptr innerException = nullptr)
      : std::runtime_error(message), statusCode(statusCode), innerException(std::move(innerException)) {}

  [[nodiscard]] static Derived BadRequest(std::exception_ptr inner = nullptr) {
    return {"bad request", 400, std::move(inner)};
  }
  [[nodiscard]] static Derived Unauthorized(std::exception_ptr inner = nullptr) {
    return {"unauthorized access", 401, std::move(inner)};
  }
  [[nodiscard]] static Derived NotFound(std::exception_ptr inner = nullptr) {
    return {"success on communication, but no entity was found", 404, std::move(inner)};
  }
  [[nodiscard]] static Derived InternalServerError(std::exception_ptr inner = nullptr) {
    return {"internal server error", 500, std::move(inner)};
  }

  /// The HTTP status, or the SDK's own code for a request that got no answer.
  [[nodiscard]] std::int32_t StatusCode() const { return statusCode; }
  /// Why the answer's body did not decode, if it didn't.
  [[nodiscard]] const std::exception_ptr& InnerException() const { return innerException; }

 protected:
  std::int32_t statusCode;

 private:
  std::exception_ptr innerException;
};

}  // namespace Corvana::Platform
