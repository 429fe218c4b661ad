#include "Runtime/Core/Account/AccountFile.h"

#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {
namespace {

constexpr std::string_view ProtectedPrefix = "keystore:v1:";

std::string AskKeyStore(std::string_view method, std::string_view text) {
  return Engine::JavaClass("com.corvanaworks.platform.core.KeyStore").CallStatic<std::string>(method, text);
}

}  // namespace

std::optional<PlayerAccount> AccountFile::Read() const {
  return ReadStoredFile(file.Path(), [](std::string_view text) {
    auto account = JsonSerializer().DeserializeObject<PlayerAccount>(text);
    if (account && account->SecurityToken.starts_with(ProtectedPrefix)) {
      account->SecurityToken = AskKeyStore("decrypt", account->SecurityToken.substr(ProtectedPrefix.size()));
    }
    return account;
  });
}

void AccountFile::Write(PlayerAccount account) const {
  account.SecurityToken = std::string(ProtectedPrefix) + AskKeyStore("encrypt", account.SecurityToken);
  file.Write(account);
}

}  // namespace Corvana::Platform
