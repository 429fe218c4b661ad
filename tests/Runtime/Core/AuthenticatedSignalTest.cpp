#include "Runtime/Core/Account/AuthenticatedSignal.h"
#include "tests/support/sdk/SdkTest.h"
#include "tests/support/sdk/WatchedAccountManager.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;

class AuthenticatedSignalTest : public SdkTest {};

TEST_F(AuthenticatedSignalTest, ASignInThatEndsRightAfterTheStatusWasReadStillOpensTheSignal) {
  backEnd.On("POST /accounts", NoAnswerYet());
  Start(NewBuilder().WithPlayer(AccountId));
  WatchedAccountManager account(Services().Account);
  ASSERT_EQ(account.AuthenticationStatus(), AuthenticationStatus::Authenticating);

  account.AfterStatusRead = [&] {
    backEnd.Answer("POST /accounts", AccountAnswer(AccountId, Token));
    ASSERT_TRUE(RunUntil([&] { return account.AuthenticationStatus() == AuthenticationStatus::Authenticated; }));
  };
  const AuthenticatedSignal signal(account);
  RunFrames();

  const auto authenticated = signal.Authenticated();
  ASSERT_TRUE(authenticated.IsCompleted());
  EXPECT_TRUE(authenticated.Result());
}

}  // namespace
}  // namespace Testing
