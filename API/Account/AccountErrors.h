/*
 * Error values that account operations report: one carries a numeric code, one only a message, and
 * the rest pair a message with an enum of what can go wrong in that operation. The ToStatusCode
 * overloads turn the recovery and association enums into separate ranges of telemetry numbers.
 */
#pragma once

#include <string>

namespace Corvana::Platform {

struct PlatformAccountError {
  /// The request's status code, or 400 or 500 for a failure that the SDK found itself.
  int Code = 0;
  std::string Message{};

  bool operator==(const PlatformAccountError&) const = default;
};

enum class AccountAssociationErrorType {
  LoginWithProviderFailed = 0,
  InternalError = 1,
  ProviderAlreadyAssociatedWithAnotherAccount = 2
};
enum class AccountDisassociationErrorType { InternalError = 0 };
enum class AccountRecoveryErrorType { NoAccountFound = 0, LoginWithProviderFailed = 1, InternalError = 2 };

// Each enum makes a distinct type, so the errors of two operations do not convert to each other. A
// default-made error holds enumerator 0, which for recovery is NoAccountFound, so ErrorType has to
// be set explicitly.
template <class Type>
struct TypedAccountError {
  Type ErrorType{};
  std::string Message{};

  bool operator==(const TypedAccountError&) const = default;
};

using AccountAssociationError = TypedAccountError<AccountAssociationErrorType>;
using AccountDisassociationError = TypedAccountError<AccountDisassociationErrorType>;
using AccountRecoveryError = TypedAccountError<AccountRecoveryErrorType>;

struct ProviderAssociationLoadError {
  std::string Message{};
};

using IPlatformAccountError = const PlatformAccountError;
using IPlatformAccountCreationError = IPlatformAccountError;
using IPlatformAccountAuthenticationError = IPlatformAccountError;
using IPlatformAssociateAccountError = IPlatformAccountError;
using IAccountAssociationError = const AccountAssociationError;
using IAccountDisassociationError = const AccountDisassociationError;
using IAccountRecoveryError = const AccountRecoveryError;
using IProviderAssociationLoadError = const ProviderAssociationLoadError;

/// The numbers under which telemetry counts the error types; -1 for a value that is not defined.
namespace AccountErrorTypes {

// The numbers do not follow the enum's own: NoAccountFound is 0 there and 1003 here. With no
// default label, a compiler can warn of an enumerator that has no case.
[[nodiscard]] constexpr int ToStatusCode(AccountRecoveryErrorType type) {
  switch (type) {
    case AccountRecoveryErrorType::InternalError: return 1001;
    case AccountRecoveryErrorType::LoginWithProviderFailed: return 1002;
    case AccountRecoveryErrorType::NoAccountFound: return 1003;
  }
  return -1;
}

[[nodiscard]] constexpr int ToStatusCode(AccountAssociationErrorType type) {
  switch (type) {
    case AccountAssociationErrorType::InternalError: return 1101;
    case AccountAssociationErrorType::LoginWithProviderFailed: return 1102;
    case AccountAssociationErrorType::ProviderAlreadyAssociatedWithAnotherAccount: return 1103;
  }
  return -1;
}

}  // namespace AccountErrorTypes

}  // namespace Corvana::Platform
