/*
 * Drives the account manager through whole platform builds, with scripted back-end answers, a
 * simulated phone and files in a data folder. A test usually queues answers, starts a build, lets
 * the pending work settle, and then looks at callbacks, requests and files. Restart followed by
 * Start plays a relaunch over the same files, which is how the tests prove what was really stored.
 * The fixture's vectors gather the callbacks over the whole test, so a loop that counts them
 * clears them for each round.
 */
#include <nlohmann/json.hpp>

#include "API/PlayerConsent/IPlayerConsent.h"
#include "Runtime/Core/Account/EngineBinding/GUISizer.h"
#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Account/Recovery/LoginController.h"
#include "Runtime/Core/Account/Recovery/Providers/DevelopmentProviders.h"
#include "Runtime/Core/Account/Recovery/Providers/GooglePlayGamesProvider.h"
#include "Runtime/Core/Build/BuildPlan.h"
#include "engine/ui/Input.h"
#include "tests/support/base/OutsideText.h"
#include "tests/support/sdk/RecordingAnalytics.h"
#include "tests/support/sdk/SdkTest.h"

namespace Corvana::Platform {
namespace {

using namespace Testing;
using namespace testing;

class AccountTest : public SdkTest {
 protected:
  static inline const std::string OtherId = "99999999-2222-4333-8444-555555555555";
  static inline const std::string LookUp = "GET /providers/facebook/accounts";

  void StartWithAnalytics() {
    // The user is set before the build, so a Facebook login has someone to return. The ampersand
    // in the token shows whether it is escaped in a URL.
    phone->Facebook->NextUser = {.Id = "fb-1", .Token = "fb&token"};
    platform = BuildPlatform({.Options = {"p1"},
                              .StoragePath = StorageFile(""),
                              .Analytics = AnalyticsOptions{.CustomAnalytics = analytics}});
    Settle();
  }
  IPlatformAccountManagerInternal& Manager() {
    // Needs a built platform. The cast to a reference throws std::bad_cast if the public account
    // object lacks the internal interface.
    return dynamic_cast<IPlatformAccountManagerInternal&>(platform->Account());
  }
  void Associate(ProviderType type) {
    // Doesn't settle, unlike Recover, because the tests of the dummy provider must tap its popup
    // while the login is still open.
    Manager().AssociateAccountWithProvider(type, [this] { ++associations; }, Into(associationErrors));
  }
  void Recover(ProviderType type = ProviderType::Facebook) {
    Manager().RecoverAccountFromProvider(type, Into(recovered), Into(recoveryErrors));
    Settle();
  }

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  int associations = 0;
  std::vector<AccountAssociationError> associationErrors;
  std::vector<PlatformPlayer> recovered;
  std::vector<AccountRecoveryError> recoveryErrors;
};

// An HTTP status and a timeout come through as their own codes, while an answer of 200 that can't
// be decoded or lacks an account becomes 500. Since no round stores anything, the next one creates
// an account again.
TEST_F(AccountTest, ABadCreateAnswerFailsOnceAndStoresNothing) {
  for (const auto& [answer, code] : {std::pair{Http(409), 409},
                                     {TimedOut(), static_cast<int>(NetworkError::Timeout)},
                                     {Http(200, "<html>"), 500},
                                     {Http(200, R"({"account":{}})"), 500}}) {
    std::vector<int> codes;
    Restart();
    backEnd.On("POST /accounts", answer);
    Start(NewBuilder().WithAuthenticationResultHandler(
        [&](auto&, auto& result) { codes.push_back(result.Error->Code); }));
    // Exactly one element: the handler must not hear of the same failure twice.
    EXPECT_THAT(codes, ElementsAre(code));
    EXPECT_FALSE(exists(StorageFile("platform_account_manager.json")));
  }
}

TEST_F(AccountTest, AnAccountWhoseIdOrTokenCantBeSentFailsEverySignInAndIsNotStored) {
  const auto file = StorageFile("platform_account_manager.json");
  // In turn: an id of another form than the usual one, a line break in the id, one in the token,
  // and a null character in the token. The last needs its length spelled out, or the string would
  // end at the null.
  const std::pair<std::string, std::string> accounts[] = {
      {"player-1", Token},
      {AccountId + "\r\nX-Injected: yes", Token},
      {AccountId, "tok\r\nX-Injected: yes"},
      {AccountId, std::string("tok\0en", 6)},
  };
  for (const auto& [id, token] : accounts) {
    SCOPED_TRACE(Base::JsonText(id) + " " + Base::JsonText(token));
    const auto answer = Http(200, Base::JsonText({{"account", {{"id", id}, {"securityToken", token}}}}));
    std::vector<PlatformAuthenticationResult> results;
    const auto into = [&](auto&, auto& result) { results.push_back(result); };

    // A creation.
    Restart();
    // An earlier round left a stored account, with which the build would authenticate and never
    // ask for a creation.
    std::filesystem::remove_all(dataFolder.Path() / "Development-Data");
    backEnd.On("POST /accounts", answer);
    Start(NewBuilder().WithAuthenticationResultHandler(into));
    ASSERT_THAT(results, ElementsAre(Field(&PlatformAuthenticationResult::Error,
                                           Optional(Field(&PlatformAccountError::Code, 500)))));
    EXPECT_EQ(Manager().AuthenticationStatus(), AuthenticationStatus::Unauthenticated);
    EXPECT_FALSE(exists(file));
    EXPECT_NE(platform->Identification().Player().AccountId, id);

    // A recovery, once the player has an account.
    Restart();
    backEnd.On("POST /accounts", AccountAnswer(AccountId, Token));
    StartWithAnalytics();
    // Kept as raw text, so the comparison below shows that the refused recovery didn't touch the
    // file at all.
    const std::string stored = *Base::ReadFile(file);
    backEnd.On(LookUp, answer);
    Recover();
    EXPECT_THAT(recoveryErrors,
                ElementsAre(FieldsAre(AccountRecoveryErrorType::InternalError, HasSubstr("not persisted"))));
    // Cleared because the next round again expects exactly one error.
    recoveryErrors.clear();
    EXPECT_EQ(Base::ReadFile(file), stored);
    EXPECT_EQ(platform->Identification().Player().AccountId, AccountId);

    // An authentication of such an account, as an older version may have stored it.
    if (id != AccountId) continue;
    Restart();
    // The token is written in clear, a form that a start accepts, so the refusal comes from the
    // token's contents and not from a failed decryption.
    Base::ReplaceFile(file, Base::JsonText({{"securityToken", token}, {"id", id}}));
    results.clear();
    Start(NewBuilder().WithAuthenticationResultHandler(into));
    ASSERT_THAT(results, ElementsAre(Field(&PlatformAuthenticationResult::Error,
                                           Optional(Field(&PlatformAccountError::Code, 500)))));
    EXPECT_FALSE(Manager().Account());
  }
  std::ignore = console.TakeAll();
}

// Sends each awkward text through every field that outsiders fill here: the account id, the
// error's code and message, the Facebook user, and the provider list. Each may end up in the log,
// where it must not pass for a line of its own.
TEST_F(AccountTest, TheServersAndTheProvidersWordsReachTheLogOnLinesOfOurs) {
  for (const auto& text : OutsideTexts()) {
    SCOPED_TRACE(text.substr(0, 10));
    Restart();
    backEnd.On("POST /accounts", Http(200, Base::JsonText({{"account", {{"id", text}, {"securityToken", Token}}}})));
    Start();
    ExpectLinesOfOurs(console.TakeAll());

    Restart();
    // The second pass refuses the creation, so the text now travels in the error's code and
    // message.
    backEnd.On("POST /accounts", Http(409, Base::JsonText({{"code", text}, {"message", text}})));
    phone->Facebook->NextUser = {.Id = text, .Token = text};
    Start();
    backEnd.On("GET /accounts/" + AccountId + "/providers",
               Http(200, Base::JsonText({{"providers", {{{"providerName", text}, {"providerUserId", text}}}}})));
    Manager().LoadAssociatedProviders([](const auto&) {}, {});
    Recover();
    Settle();
    ExpectLinesOfOurs(console.TakeAll());
  }
}

TEST_F(AccountTest, AThrowingResultHandlerStopsNeitherTheSignInNorLaterHandlers) {
  using enum AuthenticationStatus;
  // The refusal comes first because it stores nothing. After the successful round an account would
  // be on disk, and a further start would authenticate and not create.
  for (const auto& [answer, status] :
       {std::pair{Http(409), Unauthenticated}, {AccountAnswer(AccountId, Token), Authenticated}}) {
    int laterCalls = 0;
    Restart();
    backEnd.On("POST /accounts", answer);
    Start(NewBuilder()
              .WithAuthenticationResultHandler([](auto&, auto&) { throw std::runtime_error("the app's fault"); })
              .WithAuthenticationResultHandler([&](auto&, auto&) { ++laterCalls; }));
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(Manager().AuthenticationStatus(), status);
  }
}

TEST_F(AccountTest, AThrowingListenerDoesNotStopTheSignIn) {
  // Built without settling, so that both listeners are subscribed before the sign-in has run its
  // course.
  platform = NewBuilder().Build();
  int authentications = 0;
  const auto thrower =
      Manager().OnPlayerAccountDataReceived().Subscribe([](auto&) { throw std::runtime_error("the app's fault"); });
  const auto listener = Manager().OnAuthenticated().Subscribe([&] { ++authentications; });
  Settle();
  EXPECT_EQ(authentications, 1);
  EXPECT_EQ(Manager().AuthenticationStatus(), AuthenticationStatus::Authenticated);
}

TEST_F(AccountTest, AClearTokenIsReadAndProtectedAndAnotherKeyDoesNotOpenIt) {
  // This first run creates the account and the key, so that the file replaced below is met by a
  // device that already has a key.
  Start();
  Restart();
  const auto file = StorageFile("platform_account_manager.json");
  Base::ReplaceFile(file, R"({"securityToken":"old-token","id":")" + AccountId + "\"}");
  Start();
  EXPECT_EQ(Manager().Account()->SecurityToken, "old-token");
  // Reading the clear token also rewrites the file, so after one start it no longer shows on disk.
  EXPECT_THAT(*Base::ReadFile(file), Not(HasSubstr("old-token")));

  Restart();
  // Without its old key the device can't open the file. It is set aside as damaged and a new
  // account is created.
  ASSERT_TRUE(remove(dataFolder / "Device" / "key_store.key"));
  Start();
  EXPECT_TRUE(exists(StorageFile("platform_account_manager.json.damaged")));
  // One creation by the first start and one by the last; the start that read the clear token
  // needed none.
  EXPECT_THAT(backEnd.RequestsTo("POST /accounts"), SizeIs(2));
}

// Tells a file that can't be read now from one that is damaged. The first must lead to no new
// account and no renamed file, because the next start may read it again, and a new account would
// cost the player the old one.
TEST_F(AccountTest, AFileOrKeyThatCantBeReadForOneStartCostsNoAccount) {
  Start();
  ASSERT_THAT(backEnd.RequestsTo("POST /accounts"), SizeIs(1));
  // Counts the successful relaunches, one a round, so that the failed start in between can be
  // shown to have sent nothing.
  std::size_t authentications = 0;
  for (const auto& unreadable : {dataFolder / "Device" / "key_store.key", StorageFile("platform_account_manager.json"),
                                 StorageFile("player_data.json")}) {
    SCOPED_TRACE(unreadable.filename());
    // A folder in the file's place fails the read, as a failing disk would.
    Restart();
    const std::string contents = *Base::ReadFile(unreadable);
    std::filesystem::remove(unreadable);
    std::filesystem::create_directory(unreadable);
    std::vector<int> codes;
    Start(NewBuilder().WithAuthenticationResultHandler(
        [&](auto&, auto& result) { codes.push_back(result.Error ? result.Error->Code : 200); }));
    EXPECT_THAT(codes, ElementsAre(0));
    EXPECT_EQ(Manager().AuthenticationStatus(), AuthenticationStatus::Unauthenticated);
    EXPECT_THAT(backEnd.RequestsTo("POST /accounts"), SizeIs(1));
    EXPECT_THAT(backEnd.RequestsTo("POST /accounts:authenticate"), SizeIs(authentications));
    EXPECT_THAT(dataFolder.Files(), Not(Contains(HasSubstr(".damaged"))));
    std::ignore = console.TakeWarnings();

    Restart();
    // The folder must go first, since the file is put back under the same name.
    std::filesystem::remove(unreadable);
    Base::ReplaceFile(unreadable, contents);
    Start();
    EXPECT_EQ(Manager().AuthenticationStatus(), AuthenticationStatus::Authenticated);
    const auto sent = backEnd.RequestsTo("POST /accounts:authenticate");
    // Grows by one in each round and reaches 3, while the creations stay at the single one from
    // the beginning.
    ASSERT_THAT(sent, SizeIs(++authentications));
    EXPECT_THAT(sent.back().Body, HasSubstr(Token));
    EXPECT_THAT(backEnd.RequestsTo("POST /accounts"), SizeIs(1));
  }
}

// Each round spoils the account file again. A fixed name for the copy would let the third
// overwrite the first, so later copies get the endings ".2" and ".3".
TEST_F(AccountTest, EveryDamagedAccountFileIsKept) {
  Start();
  const auto file = StorageFile("platform_account_manager.json");
  for (const std::string damaged : {"{first", "{second", "{third"}) {
    Restart();
    Base::ReplaceFile(file, damaged);
    Start();
  }
  EXPECT_EQ(Base::ReadFile(StorageFile("platform_account_manager.json.damaged")), "{first");
  EXPECT_EQ(Base::ReadFile(StorageFile("platform_account_manager.json.damaged.2")), "{second");
  EXPECT_EQ(Base::ReadFile(StorageFile("platform_account_manager.json.damaged.3")), "{third");
  std::ignore = console.TakeWarnings();
}

TEST_F(AccountTest, AnAppsOwnAnalyticsHearsOfTheBuildAndSwitchesConsentOff) {
  StartWithAnalytics();
  // The build's event is the first one recorded. It names the enabled services, with Analytics at
  // the end because this build was given its own.
  EXPECT_EQ(*analytics->Events.at(0).second.Find("enabled_services"),
            "AccountManager;CloudSave;DeviceInfo;Identification;Logging;Networking;PlayerConsent;PlayerProfile;"
            "Telemetry;Analytics");
  EXPECT_EQ(phone->Facebook->AdvertiserTracking, true);
  EXPECT_FALSE(platform->PlayerConsent().IsConsentRequestRequired());
}

TEST_F(AccountTest, AProviderIsAssociatedOnlyWhenItsUserHasNoAccount) {
  StartWithAnalytics();
  // One answer for each of the three attempts: the user already has an account, the service fails,
  // and the user is unknown. Only the last lets the association go on to its POST, hence two
  // errors and one success.
  backEnd.On(LookUp, AccountAnswer(OtherId, "t"), Http(500), Http(404));
  backEnd.On("POST /providers/facebook/accounts", Http(200, R"({"providers":[{"providerName":"facebook"}]})"));
  for (int attempt = 0; attempt < 3; ++attempt) {
    Associate(ProviderType::Facebook);
    Settle();
  }
  using enum AccountAssociationErrorType;
  EXPECT_THAT(associationErrors, ElementsAre(FieldsAre(ProviderAlreadyAssociatedWithAnotherAccount, _),
                                             FieldsAre(InternalError, "ProtocolError (500)")));
  EXPECT_EQ(associations, 1);
  // The ampersand of the token arrives as %26; unescaped, it would cut the token short and begin
  // another parameter.
  EXPECT_THAT(backEnd.RequestsTo(LookUp)[0].Url,
              EndsWith("?providerUserToken=fb%26token&providerUserId=fb-1&tenantId=p1:production"));
  EXPECT_EQ(*analytics->Events.back().second.Find("isNewAccountCreation"), "true");
  EXPECT_TRUE(Manager().IsAssociated(ProviderType::Facebook));

  backEnd.On("PUT /providers/facebook/accounts", Http(200, "{}"));
  Manager().DisassociateAccountFromProvider(ProviderType::Facebook, {}, {});
  Settle();
  EXPECT_FALSE(Manager().IsAssociated(ProviderType::Facebook));
}

TEST_F(AccountTest, ARecoverySwitchesNothingUntilTheAccountIsStored) {
  StartWithAnalytics();
  backEnd.On(LookUp, AccountAnswer(OtherId, "other-token"));
  // The old account has no providers, so nothing could bring it back. The event checked below
  // reports it as an ephemeral account that was discarded.
  backEnd.On("GET /accounts/" + AccountId + "/providers", Http(200, "{}"));
  {
    // Saving fails until the end of this block. The recovery must then report an error and leave
    // the old account in use, or the player would lose the new one at the next launch.
    const FailingDisk full;
    Recover();
  }
  EXPECT_THAT(recoveryErrors, ElementsAre(FieldsAre(AccountRecoveryErrorType::InternalError, _)));
  EXPECT_EQ(Manager().Account()->Id, AccountId);

  Recover();
  EXPECT_THAT(recovered, ElementsAre(Field(&PlatformPlayer::AccountId, OtherId)));
  EXPECT_EQ(Manager().Account()->SecurityToken, "other-token");
  // The last request of the recovery still carries the old account's token, not that of the
  // recovered account.
  EXPECT_EQ(backEnd.Requests().back().Headers.Get("Corvana-Platform-Player-Token"), Token);
  EXPECT_EQ(*analytics->Events.back().second.Find("isEphemeralAccountIdDiscard"), "true");
  Restart();
  Start();
  // The relaunch authenticates with the recovered token, which proves that it reached the disk.
  EXPECT_THAT(backEnd.Requests().back().Body, HasSubstr("other-token"));
}

TEST_F(AccountTest, ARecoveryAnswerWithoutAnAccountIdKeepsThisDevicesAccount) {
  StartWithAnalytics();
  // No account, a null one, one without fields, and one whose id is only a space though its token
  // is fine.
  for (const auto& answer : {Http(200, "{}"), Http(200, R"({"account":null})"), Http(200, R"({"account":{}})"),
                             Http(200, R"({"account":{"id":" ","securityToken":"other-token"}})")}) {
    SCOPED_TRACE(answer);
    recoveryErrors.clear();
    backEnd.On(LookUp, answer);
    Recover();
    EXPECT_THAT(recoveryErrors, SizeIs(1));
    // Never cleared in the loop, so it must stay empty through all four answers.
    EXPECT_THAT(recovered, IsEmpty());
    EXPECT_EQ(Manager().Account()->Id, AccountId);
    EXPECT_EQ(Manager().Account()->SecurityToken, Token);
  }
}

TEST_F(AccountTest, ASlowCreationDoesNotUndoARecovery) {
  // The creation stays open while the recovery runs from start to end. Its answer then arrives
  // last and must not replace the account that the player chose in the meantime.
  backEnd.On("POST /accounts", NoAnswerYet());
  backEnd.On(LookUp, AccountAnswer(OtherId, "other-token"));
  StartWithAnalytics();
  Recover();
  backEnd.Answer("POST /accounts", AccountAnswer(AccountId, Token));
  Settle();
  EXPECT_EQ(Manager().Account()->Id, OtherId);
}

// Runs two builds over one data folder. The first one's creation is answered only after the second
// has recovered another account, and the late answer must leave that account on disk.
TEST_F(AccountTest, ASignInOfADisposedBuildOrOneOvertakenByAnotherBuildsRecoveryWritesNothing) {
  for (const bool isDisposed : {true, false}) {
    SCOPED_TRACE(isDisposed ? "disposed" : "reset");
    Restart();
    std::filesystem::remove_all(dataFolder.Path() / "Development-Data");
    // The first build's creation waits; the next build's is answered.
    backEnd.On("POST /accounts", NoAnswerYet(), AccountAnswer(AccountId, Token));
    std::vector<PlatformAuthenticationResult> firstResults;
    platform = NewBuilder()
                   .WithAuthenticationResultHandler([&](auto&, auto& result) { firstResults.push_back(result); })
                   .Build();
    RunFrames();
    // A build that is disposed and dropped, or one that a reset let another build stand beside.
    if (isDisposed) {
      // The exchange gives up the test's only pointer, so the build is dropped at the end of this
      // statement, once it has been disposed.
      std::exchange(platform, nullptr)->Dispose();
    } else {
      Builder::ResetState();
    }
    // Holds the first build alive beside the second after a reset; after a disposal it is null.
    const auto first = std::exchange(platform, nullptr);
    backEnd.On(LookUp, AccountAnswer(OtherId, "other-token"));
    StartWithAnalytics();
    Recover();
    ASSERT_THAT(recovered, ElementsAre(Field(&PlatformPlayer::AccountId, OtherId)));
    recovered.clear();

    backEnd.Answer("POST /accounts", AccountAnswer(AccountId, Token));
    Settle();
    EXPECT_EQ(Manager().Account()->Id, OtherId);
    // The build that stands takes the stored account; a dropped one's handlers are gone with it.
    if (!isDisposed) {
      // The build that was reset still gets an outcome: one success, though its own account was
      // not the one kept.
      ASSERT_THAT(firstResults, SizeIs(1));
      EXPECT_FALSE(firstResults[0].Error);
      EXPECT_EQ(dynamic_cast<IPlatformAccountManagerInternal&>(first->Account()).AuthenticationStatus(),
                AuthenticationStatus::Authenticated);
    }
    Restart();
    // A creation would be answered here too, so a lost account file would show in the last request
    // and not as a missing answer.
    backEnd.On("POST /accounts", AccountAnswer(AccountId, Token));
    Start();
    EXPECT_THAT(backEnd.Requests().back().Body, HasSubstr("other-token"));
    EXPECT_EQ(platform->Identification().Player().AccountId, OtherId);
  }
  std::ignore = console.TakeAll();
}

// Covers an account that exists on the server but couldn't be saved yet. A second build must use
// it and not create another, and once a recovery has replaced it, the waiting save must never be
// written over the newer account.
TEST_F(AccountTest, AnAccountSaveThatWaitsIsWhatEveryBuildSeesUntilALaterSignInTakesItsPlace) {
  for (const bool isDisposed : {true, false}) {
    SCOPED_TRACE(isDisposed ? "disposed" : "reset");
    Restart();
    std::filesystem::remove_all(dataFolder.Path() / "Development-Data");
    backEnd.On("POST /accounts", AccountAnswer(AccountId, Token));
    const auto creations = [this] {
      // Counts over both rounds, hence the figure taken beforehand. The provider look-ups don't
      // match, because their URLs go on with a query.
      return std::ranges::count_if(backEnd.Requests(),
                                   [](const auto& request) { return request.Url.ends_with("/accounts"); });
    };
    const auto creationsBefore = creations();
    std::shared_ptr<ICorvanaPlatform> first;
    {
      // Lasts over both builds: the first can't save its account, and the second starts while that
      // save is still waiting.
      const FailingDisk full;
      Start();
      // A build that is disposed but still held, or one that a reset let another build stand beside.
      first = std::exchange(platform, nullptr);
      if (isDisposed) {
        first->Dispose();
      } else {
        Builder::ResetState();
      }
      backEnd.On(LookUp, AccountAnswer(OtherId, "other-token"));
      StartWithAnalytics();
      // The first build's account, whose save waits, is the stored one: no second account is made.
      EXPECT_EQ(Manager().Account()->Id, AccountId);
      EXPECT_EQ(creations(), creationsBefore + 1);
    }
    Recover();
    ASSERT_THAT(recovered, ElementsAre(Field(&PlatformPlayer::AccountId, OtherId)));
    recovered.clear();
    // The account that was overtaken is not lost; it is kept in a file of its own.
    EXPECT_THAT(Base::ReadFile(StorageFile("platform_account_manager.json.replaced")), Optional(HasSubstr(AccountId)));
    // Every later chance of the first build's save, and its end, leave the recovered account.
    Base::StoredFile::SaveWaiting();
    first.reset();

    Restart();
    Start();
    EXPECT_THAT(backEnd.Requests().back().Body, HasSubstr("other-token"));
    EXPECT_EQ(platform->Identification().Player().AccountId, OtherId);
  }
  std::ignore = console.TakeAll();
}

TEST_F(AccountTest, EveryLoginThatCannotSucceedAnswers) {
  Start();
  using enum ProviderType;
  for (const auto type : {Facebook, GooglePlayGames, GameCenter, SignInWithApple, DeviceId}) Recover(type);
  // Five logins and five errors: a provider that can't log in must still call back, or its caller
  // would wait for good.
  EXPECT_THAT(recoveryErrors, AllOf(SizeIs(5), Each(FieldsAre(AccountRecoveryErrorType::LoginWithProviderFailed, _))));
}

TEST_F(AccountTest, TheDummyPopupCancelsOrLogsInAsTypedEvenOnAFullDisk) {
  Start();
  Associate(ProviderType::Dummy);
  Tap("DummyProviderLoginPopup/Cancel");
  EXPECT_THAT(associationErrors, ElementsAre(FieldsAre(_, "Dummy: Failed to log in. Canceled")));

  // From here on the login can't be saved. That must neither keep the popup open nor stop the
  // association.
  const FailingDisk full;
  Associate(ProviderType::Dummy);
  Tap("DummyProviderLoginPopup/Id");
  // The tap before it puts the field in focus, and the frames after it let the field take the text
  // before the button is tapped.
  Engine::Input::Current().Push(Engine::TypedText{"ann"});
  RunFrames();
  Tap("DummyProviderLoginPopup/Log in");
  EXPECT_FALSE(Find("DummyProviderLoginPopup"));
  // The request carries the typed id, so the login went through and its user was looked up.
  EXPECT_THAT(backEnd.Requests().back().Url, HasSubstr("providerUserId=ann&"));
}

TEST_F(AccountTest, AFacebookTokenWithoutALoggedInUserFailsTheLogin) {
  using namespace Engine;
  // The result looks like a success, with no error, no cancellation and an access token, while
  // isLoggedIn below says false. The login must go by the latter.
  const JavaObject result("LoginResult", JavaMembers()
                                             .Field("error", std::string())
                                             .Field("cancelled", false)
                                             .Field("rawResult", std::string("{}"))
                                             .Field("accessToken", JavaObject("User", {})));
  // Registered before the start, so that the build talks to this Facebook class.
  JavaBridge::Current().Register(
      "com.corvanaworks.platform.login.Facebook",
      JavaMembers()
          .Method("isInitialized", [] { return true; })
          .Method("activateApp", [] {})
          .Method("getCurrentAccessToken", [] {})
          .Method("isLoggedIn", [] { return false; })
          .Method("logInWithReadPermissions",
                  [result](const JavaValue&, const JavaObject& callback) { callback.Call("onResult", result); }));
  Start();
  Recover();
  EXPECT_THAT(recoveryErrors, ElementsAre(FieldsAre(AccountRecoveryErrorType::LoginWithProviderFailed, _)));
}

TEST_F(AccountTest, PlayGamesLogsInWithoutALoggerAndNamesItsUserByEmail) {
  phone->PlayGames->NextUser = {"id", "token", "ann@example.com"};
  // Made directly and not by a build, hence without a logger, which the login must do without.
  const auto provider = std::make_shared<GooglePlayGamesProvider>();
  std::vector<PlayerInfoFromProvider> users;
  provider->Login(Into(users), {});
  Settle();
  EXPECT_THAT(users, ElementsAre(FieldsAre("id", "token")));
  EXPECT_EQ(provider->GetUserId(), "ann@example.com");
}

TEST_F(AccountTest, OnlyAnAcceptedDisassociationClearsTheFlagAndTheUserStaysLoggedIn) {
  StartWithAnalytics();
  backEnd.On(LookUp, Http(404));
  backEnd.On("POST /providers/facebook/accounts", Http(200, "{}"));
  Associate(ProviderType::Facebook);
  Settle();

  const std::string undecodable = "Failed to deserialize the server response";
  // A refusal by status must give its own message, neither success nor a decoding failure. The
  // next three are accepted by status but hold no JSON object. The empty object comes last,
  // because it ends the association that the earlier cases need.
  const std::vector<std::pair<Engine::WebResponse, Matcher<const std::string&>>> cases = {
      {Http(500), Not(AnyOf("ok", undecodable))},
      {Http(200, "<html>"), undecodable},
      {Http(200, ""), undecodable},
      {Http(200, "null"), undecodable},
      {Http(200, "{}"), "ok"},
  };
  for (const auto& [answer, outcome] : cases) {
    SCOPED_TRACE(answer);
    std::vector<std::string> outcomes;
    backEnd.On("PUT /providers/facebook/accounts", answer);
    Manager().DisassociateAccountFromProvider(
        ProviderType::Facebook, [&] { outcomes.emplace_back("ok"); },
        [&](const AccountDisassociationError& error) { outcomes.push_back(error.Message); });
    Settle();
    EXPECT_THAT(outcomes, ElementsAre(outcome));
    // Still associated after each failure, and no longer after the one "ok".
    EXPECT_EQ(Manager().IsAssociated(ProviderType::Facebook), outcomes != std::vector<std::string>{"ok"});
    EXPECT_TRUE(Manager().IsLogged(ProviderType::Facebook));
  }
}

TEST_F(AccountTest, TheProviderListDropsUnknownNamesAndLogsOutAnotherUser) {
  // The phone is logged in as "fb-1" while the server's list names "fb-2". The association is the
  // server's to tell and stays, but the local login belongs to someone else and is ended.
  phone->Facebook->CurrentUser = {.Id = "fb-1"};
  Start();
  backEnd.On("GET /accounts/" + AccountId + "/providers",
             Http(200, R"({"providers":[{"providerName":"x"},{"providerName":"facebook","providerUserId":"fb-2"}]})"));
  std::vector<std::vector<ProviderType>> lists;
  Manager().LoadAssociatedProviders(Into(lists), {});
  Settle();
  EXPECT_THAT(lists, ElementsAre(ElementsAre(ProviderType::Facebook)));
  EXPECT_TRUE(Manager().IsAssociated(ProviderType::Facebook));
  EXPECT_FALSE(Manager().IsLogged(ProviderType::Facebook));
}

TEST_F(AccountTest, TheLoginControllersCallbacksHearOfARefusalInsideTheCall) {
  Start();
  // Points at a part of the platform but shares ownership of the whole, so the controller can't
  // outlive what it uses.
  const std::shared_ptr<IPlatformIdentification> identification(platform, &platform->Identification());
  const std::shared_ptr<ILoginController> controller = std::make_shared<LoginController>(
      std::shared_ptr<IPlatformNetworking>(platform, &platform->NetworkClient()), identification, nullptr);
  // The only provider registered, so Dummy below has none and is refused.
  controller->Providers[ProviderType::DeviceId] = std::make_shared<DeviceIdProvider>(identification);
  std::vector<PlatformAccountError> errors;
  // Nothing settles between these calls and the check, so each refusal must arrive before its call
  // returns. The missing success callbacks must do no harm.
  controller->Login(ProviderType::Dummy, {}, Into(errors));
  controller->RecoverAccount(ProviderType::DeviceId, {}, Into(errors));
  controller->AssociateAccountToPlayer({}, ProviderType::DeviceId, {}, Into(errors));
  controller->DisassociateAccountFromPlayer({}, ProviderType::DeviceId, {}, Into(errors));
  EXPECT_THAT(errors, ElementsAre(FieldsAre(400, "Unable to retrieve provider. "),
                                  FieldsAre(400, "DeviceId: User not logged in."),
                                  FieldsAre(400, "DeviceId: User not logged in."),
                                  FieldsAre(400, "DeviceId not available for current platform.")));

  std::vector<PlayerInfoFromProvider> users;
  controller->Login(ProviderType::DeviceId, Into(users), {});
  // A device login needs no popup or network: its user is the device id, with a fixed token.
  EXPECT_THAT(users, ElementsAre(FieldsAre(platform->Identification().DeviceId(), "dummy")));
}

TEST_F(AccountTest, ADummyLoginOutlivesARestartButNotALogout) {
  Start();
  Associate(ProviderType::Dummy);
  // Accepts the id that the popup offers, since only the stored login matters here.
  Tap("DummyProviderLoginPopup/Log in");
  Restart();
  Start();
  EXPECT_TRUE(Manager().IsLogged(ProviderType::Dummy));
  EXPECT_TRUE(Manager().Logout(ProviderType::Dummy));
  // With the file gone, a later start has no login to restore.
  EXPECT_FALSE(exists(StorageFile("platform_dummy_provider.json")));
}

// The expected numbers fit a canvas of 1024 by 768. In landscape the scale is 1080 / 768 =
// 1.40625, the width becomes 1440, and half of the 480 left over is 240. In portrait it is 1080 /
// 1024 = 1.0546875, the height becomes 810, and half of the remaining 1110 is 555.
TEST(GUISizerTest, TheCanvasFillsTheShorterSideAndIsCentredAlongTheOther) {
  using Base::Vector2;
  GUISizer sizer;
  for (const auto& [screen, scale, offset] : {std::tuple{Vector2(1920, 1080), 1.40625f, Vector2(240, 0)},
                                              {Vector2(1080, 1920), 1.0546875f, Vector2(0, 555)}}) {
    sizer.BeginGUI(screen);
    // Both scales are exact in binary, so they can be compared without a tolerance.
    EXPECT_THAT(sizer.Current(), FieldsAre(scale, offset));
    sizer.EndGUI();
  }
}

}  // namespace
}  // namespace Corvana::Platform
