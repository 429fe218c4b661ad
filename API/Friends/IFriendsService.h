#pragma once

#include <string>

#include "API/Core/Callback.h"
#include "API/Core/Result.h"
#include "engine/tasks/Task.h"

namespace Corvana::Platform {

/// A friendship that the claim of an invite began.
class FriendshipStarted {
 public:
  FriendshipStarted() = default;
  explicit FriendshipStarted(bool isFirstTime) : isFirstTime(isFirstTime) {}

  /// As the friends back end says.
  [[nodiscard]] bool IsFirstTime() const { return isFirstTime; }

  [[nodiscard]] std::string ToString() const;

  bool operator==(const FriendshipStarted&) const = default;

 private:
  bool isFirstTime = false;
};

}  // namespace Corvana::Platform

namespace Corvana::Platform::Friends {

struct FriendsOptions {
  /// Hears, on the main thread, how each claim went of an invite link that opened the app.
  Callback<Result<FriendshipStarted>> OnInviteClaimed{};
};

/// Invites that a player shares as a deep link, and that the app of whoever opens it claims. Needs the deep-link
/// service. Main thread only.
class IFriendsService {
 public:
  virtual ~IFriendsService() = default;

  /// The URL of a new invite link, also put on the clipboard when asked. Waits until the player is authenticated. A
  /// failure holds a std::runtime_error that says why.
  [[nodiscard]] virtual Engine::Task<Result<std::string>> GenerateInviteLink(bool copyToClipboard) = 0;
};

}  // namespace Corvana::Platform::Friends
