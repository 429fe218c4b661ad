#pragma once

#include <optional>
#include <string>
#include <vector>

#include "API/Account/PlayerAccount.h"

// The bodies of the authentication service.
namespace Corvana::Platform {

struct CreateRequest {
  std::string TenantId;
  std::string Id;
  PlayerAccountData AccountData;

  static constexpr auto Fields =
      std::tuple{Base::Key{"tenantId", &CreateRequest::TenantId}, Base::Key{"id", &CreateRequest::Id},
                 Base::Key{"accountData", &CreateRequest::AccountData}};
};

struct CreateResponse {
  std::optional<PlayerAccount> Account;

  static constexpr auto Fields = std::tuple{Base::Key{"account", &CreateResponse::Account}};
};

struct AuthenticateRequest {
  std::string TenantId;
  std::string AccountId;
  std::string SecurityToken;
  PlayerAccountData AccountData;

  static constexpr auto Fields = std::tuple{Base::Key{"tenantId", &AuthenticateRequest::TenantId},
                                            Base::Key{"accountId", &AuthenticateRequest::AccountId},
                                            Base::Key{"securityToken", &AuthenticateRequest::SecurityToken},
                                            Base::Key{"accountData", &AuthenticateRequest::AccountData}};
};

struct AuthenticateResponse {
  std::string Id;

  static constexpr auto Fields = std::tuple{Base::Key{"accountId", &AuthenticateResponse::Id}};
};

struct Provider {
  std::string ProviderName;
  std::optional<std::string> ProviderUserId;

  static constexpr auto Fields = std::tuple{Base::Key{"providerName", &Provider::ProviderName},
                                            Base::Key{"providerUserId", &Provider::ProviderUserId}};
};

struct RecoverAccountResponse {
  std::optional<PlayerAccount> Account;
  std::vector<Provider> Providers;

  static constexpr auto Fields = std::tuple{Base::Key{"account", &RecoverAccountResponse::Account},
                                            Base::Key{"providers", &RecoverAccountResponse::Providers}};
};

struct GetPlayerProvidersResponse {
  std::vector<Provider> Providers;

  static constexpr auto Fields = std::tuple{Base::Key{"providers", &GetPlayerProvidersResponse::Providers}};
};

struct DisassociateAccountRequest {
  std::string TenantId;
  std::string AccountId;

  static constexpr auto Fields = std::tuple{Base::Key{"tenantId", &DisassociateAccountRequest::TenantId},
                                            Base::Key{"accountId", &DisassociateAccountRequest::AccountId}};
};

}  // namespace Corvana::Platform
