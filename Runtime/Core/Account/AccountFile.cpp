#include "Runtime/Core/Account/AccountFile.h"

#include "base/Files.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {
namespace {

constexpr std::string_view ProtectedPrefix = "keystore:v1:";

std::string AskKeyStore(std::string_view method, std::string_view text) {
  return Engine::JavaClass("com.corvanaworks.platform.core.KeyStore").CallStatic<std::string>(method, text);
}

}  // namespace

std::optional<PlayerAccount> AccountFile::Read() const {
  auto account = file.Read<PlayerAccount>([](PlayerAccount& read) {
    if (!read.SecurityToken.starts_with(ProtectedPrefix)) return;
    try {
      read.SecurityToken = AskKeyStore("decrypt", read.SecurityToken.substr(ProtectedPrefix.size()));
    } catch (const Engine::JavaIOException& error) {
      throw Base::UnusableNow(error.what());
    }
  });
  if (const auto& reason = file.WhyLeftAlone()) throw UnreadableAccount(*reason);
  return account;
}

void AccountFile::Write(PlayerAccount account) const {
  account.SecurityToken = std::string(ProtectedPrefix) + AskKeyStore("encrypt", account.SecurityToken);
  file.Write(account);
}

}  // namespace Corvana::Platform
