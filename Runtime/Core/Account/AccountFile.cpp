#include "Runtime/Core/Account/AccountFile.h"

#include <nlohmann/json.hpp>

#include "Runtime/Core/Utilities/UUIDValidator.h"
#include "base/Console.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/java/JavaBridge.h"
#include "engine/web/WebClient.h"

namespace Corvana::Platform {
namespace {

constexpr std::string_view ProtectedPrefix = "keystore:v1:";

std::string AskKeyStore(std::string_view method, std::string_view text) {
  return Engine::JavaClass("com.corvanaworks.platform.core.KeyStore").CallStatic<std::string>(method, text);
}

/// Every request as the player carries the id and the token in its headers: an account without them working there
/// would fail every request of this run and of every later start.
void RefuseUnusable(const PlayerAccount& account) {
  if (!UUIDValidator::IsValidUUID(account.Id)) {
    throw UnusableAccount(fmt::format("The account's id {:?} is no UUID.", account.Id));
  }
  if (!Engine::IsOneLine(account.SecurityToken)) {
    throw UnusableAccount("The account's token holds a line break or a null character.");
  }
}

}  // namespace

Base::Reading<PlayerAccount> AccountFile::Read() const {
  return file.Read<PlayerAccount>([](PlayerAccount& read) {
    if (!read.SecurityToken.starts_with(ProtectedPrefix)) return;
    try {
      read.SecurityToken = AskKeyStore("decrypt", read.SecurityToken.substr(ProtectedPrefix.size()));
    } catch (const Engine::JavaIOException& error) {
      throw Base::UnusableNow(error.what());
    }
  });
}

std::optional<std::string> AccountFile::StoredId() const {
  const auto text = file.PeekText();
  if (!text.Value) return std::nullopt;
  Base::Json stored;
  try {
    stored = Base::ParseJson(*text.Value);
  } catch (const Base::JsonError&) {
    // Damage tells no id, and the next read sets it aside.
    return std::nullopt;
  }
  if (const auto id = stored.find("id"); stored.is_object() && id != stored.end() && id->is_string()) {
    return id->get<std::string>();
  }
  return std::nullopt;
}

PlayerAccount AccountFile::Sealed(PlayerAccount account) const {
  account.SecurityToken = std::string(ProtectedPrefix) + AskKeyStore("encrypt", account.SecurityToken);
  // The token of another account may be all that is left of it.
  if (const auto stored = Read(); stored.Value && stored.Value->Id != account.Id) {
    file.KeepACopy(Base::Copy::Replaced, fmt::format("the account {} takes its place", account.Id));
  }
  return account;
}

bool AccountFile::Keep(PlayerAccount account) const {
  RefuseUnusable(account);
  // Sealing saves the key and the copy, each of which can fail as the file's own write can; until it has, the account
  // is what reads of the file give, to every build, with its token only in memory.
  return file.KeepWhenMade(account, [this, account] { return Sealed(account); });
}

void AccountFile::Write(PlayerAccount account) const {
  RefuseUnusable(account);
  file.Write(Sealed(account));
}

}  // namespace Corvana::Platform
