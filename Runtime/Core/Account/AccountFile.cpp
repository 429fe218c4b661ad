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
  std::optional<std::string> text;
  try {
    text = Base::ReadFile(file.Path());
  } catch (const std::system_error& error) {
    throw UnreadableAccount(error.what());
  }
  if (!text || text->empty()) return std::nullopt;
  try {
    auto account = JsonSerializer().DeserializeObject<PlayerAccount>(*text);
    if (account && account->SecurityToken.starts_with(ProtectedPrefix)) {
      account->SecurityToken = AskKeyStore("decrypt", account->SecurityToken.substr(ProtectedPrefix.size()));
    }
    return account;
  } catch (const Engine::JavaIOException& error) {
    throw UnreadableAccount(error.what());
  } catch (const std::exception& error) {
    Base::MoveAside(file.Path(), error.what());
    return std::nullopt;
  }
}

void AccountFile::Write(PlayerAccount account) const {
  account.SecurityToken = std::string(ProtectedPrefix) + AskKeyStore("encrypt", account.SecurityToken);
  file.Write(account);
}

}  // namespace Corvana::Platform
