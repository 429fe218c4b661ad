#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Device {

struct SignInUser {
  std::string Id;
  std::string Token;
  std::string Email;
};

/// One of the two sign-in SDKs. They belong to the main thread, and answer there in the next frame.
struct SignInSdk {
  /// Who the next sign-in finds. Nobody can sign in on a desktop, so only a test sets this.
  std::optional<SignInUser> NextUser;
  /// Why it fails when there is nobody; empty when the player cancels.
  std::string NextError = "Nobody can sign in on this device";

  std::optional<SignInUser> CurrentUser;
  bool IsInitialized = false;
  bool IsActivated = false;
  std::optional<bool> AdvertiserTracking;
};

void RegisterFacebook(const std::shared_ptr<SignInSdk>& sdk);
void RegisterPlayGames(const std::shared_ptr<SignInSdk>& sdk);

}  // namespace Device
