/*
 * Prints a player and maps it to and from JSON, with one field list for reading and another for
 * writing. Both lists share the identity fields and the ban reason. The token is only in the read
 * list and the ban date only in the written one, so a round trip through JSON carries neither.
 */
#include "API/Identification/PlatformPlayer.h"

#include <fmt/core.h>

namespace Corvana::Platform {
namespace {

// Goes into both lists, so a key added here is read as well as written.
constexpr auto IdentityFields =
    std::tuple{Base::Key{"name", &PlatformPlayer::DeviceName}, Base::Key{"accountId", &PlatformPlayer::AccountId},
               Base::Key{"privateId", &PlatformPlayer::PrivateId}, Base::Key{"publicId", &PlatformPlayer::PublicId}};
constexpr Base::Key BanReasonField{"banReason", &PlatformPlayer::BanReason};

// Earlier versions stored the token, which is still read. The ban date comes from the server at every start.
constexpr auto ReadFields = std::tuple_cat(
    IdentityFields, std::tuple{Base::Key{"authenticationToken", &PlatformPlayer::AuthenticationToken}, BanReasonField});
// The token must stay out of this list, since that is what keeps the secret out of the JSON.
constexpr auto WrittenFields =
    std::tuple_cat(IdentityFields, std::tuple{Base::Key{"bannedUntil", &PlatformPlayer::BannedUntil}, BanReasonField});

}  // namespace

// Leaves out the token and also the private and public ids.
std::string PlatformPlayer::ToString() const {
  return fmt::format("PlatformPlayer: AccountId={}, Name={}, BannedUntil={}, BanReason={}", AccountId, DeviceName,
                     BannedUntil.ToString(), BanReason);
}

}  // namespace Corvana::Platform

using Corvana::Platform::PlatformPlayer;

void Base::JsonCodec<PlatformPlayer>::Read(const JsonReader& reader, PlatformPlayer& player) {
  JsonRecordCodec<PlatformPlayer, Corvana::Platform::ReadFields>::Read(reader, player);
}

void Base::JsonCodec<PlatformPlayer>::Write(const JsonWriter& writer, const PlatformPlayer& player) {
  JsonRecordCodec<PlatformPlayer, Corvana::Platform::WrittenFields>::Write(writer, player);
}
