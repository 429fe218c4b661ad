/*
 * Describes a failed clans operation as a type to branch on and a text to show. The name table
 * beside the enum is what turns the type into readable text, so the two have to change together.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/Enum.h"

namespace Corvana::Platform::Clans {

enum class ClanErrorType : std::int32_t {
  NotInitialized = 0,
  ServerError = 1,
  AppNotFound = 2,
  UserNotFound = 3,
  InvalidInputData = 4,
  MaxClansReached = 5,
  ClanNotFound = 6,
  Forbidden = 7,
  MaxMembersReached = 8,
  AlreadyMember = 9,
  RequestNotFound = 10,
  AlreadyProcessed = 11,
  MembershipNotFound = 12,
  MaxLevelReached = 13,
  MinLevelReached = 14,
};

// The argument's value is ignored; its type alone selects this overload among the other enums'
// tables.
constexpr auto NamesOf(ClanErrorType) {
  using enum ClanErrorType;
  return Base::EnumNames<ClanErrorType>({{NotInitialized, "NotInitialized"},
                                         {ServerError, "ServerError"},
                                         {AppNotFound, "AppNotFound"},
                                         {UserNotFound, "UserNotFound"},
                                         {InvalidInputData, "InvalidInputData"},
                                         {MaxClansReached, "MaxClansReached"},
                                         {ClanNotFound, "ClanNotFound"},
                                         {Forbidden, "Forbidden"},
                                         {MaxMembersReached, "MaxMembersReached"},
                                         {AlreadyMember, "AlreadyMember"},
                                         {RequestNotFound, "RequestNotFound"},
                                         {AlreadyProcessed, "AlreadyProcessed"},
                                         {MembershipNotFound, "MembershipNotFound"},
                                         {MaxLevelReached, "MaxLevelReached"},
                                         {MinLevelReached, "MinLevelReached"}});
}

/// Why a clans operation failed. The reason is the service's own text, or one of the SDK's.
struct ClanError {
  // Value-initialized to 0, so an error made without a type reads as NotInitialized.
  ClanErrorType Error{};
  std::string Reason{};

  /// "Forbidden: Clan has invalid identifier"; a type without a name shows as its number.
  [[nodiscard]] std::string ToString() const;

  // Compares the reason too: two Forbidden errors with different texts are unequal. To test for
  // the kind of failure, compare Error alone.
  bool operator==(const ClanError&) const = default;
};

}  // namespace Corvana::Platform::Clans
