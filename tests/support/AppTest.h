#pragma once

#include <string>

#include <gmock/gmock.h>

#include "app/Crosstown.h"
#include "tests/support/ShellTest.h"
#include "tests/support/sdk/Answers.h"

namespace Testing {

/// The whole application, on the fixture's configuration, over a back end that creates the account AccountId with the
/// secret Token and then authenticates it.
class AppTest : public ShellTest {
 protected:
  static inline const std::string AccountId{TestAccountId};
  static inline const std::string Token{TestAccountToken};

  AppTest() { ServeTheTestAccount(backEnd); }

  void Launch() override { App::Launch(configuration); }

  /// Every start since the first authenticated the account that the first one made, with its token.
  void ExpectTheFirstAccount() {
    EXPECT_EQ(backEnd.RequestsTo("POST /accounts").size(), 1) << "a new account";
    const auto signIns = backEnd.RequestsTo("POST /accounts:authenticate");
    ASSERT_THAT(signIns, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(signIns.back().Body, testing::AllOf(testing::HasSubstr(AccountId), testing::HasSubstr(Token)));
  }
};

}  // namespace Testing
