#pragma once

#include "API/Account/AccountErrors.h"
#include "API/Account/PlayerAccount.h"

namespace Corvana::Platform {

/// What a creation or an authentication hands to its success callback.
struct PlatformAccountResponse {
  PlayerAccount Account;
};

using CreateResponseCallbackParams = PlatformAccountResponse;
using AuthenticateResponseCallbackParams = PlatformAccountResponse;
using PlatformAccountCreationErrorCallbackParams = PlatformAccountError;
using PlatformAccountAuthenticationErrorCallbackParams = PlatformAccountError;

using IPlatformAccountResponse = const PlatformAccountResponse;
using ICreateResponse = const CreateResponseCallbackParams;
using IAuthenticateResponse = const AuthenticateResponseCallbackParams;

}  // namespace Corvana::Platform
