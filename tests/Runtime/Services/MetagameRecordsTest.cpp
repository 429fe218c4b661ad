#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>
#include <unordered_set>

#include <gmock/gmock.h>
#include <unistd.h>

#include "Runtime/Services/Metagame/Authentication/AuthenticationHooksBuilder.h"
#include "Runtime/Services/Metagame/Base/MetagameClient.h"
#include "Runtime/Services/Metagame/Base/MetagameRequestHandler.h"
#include "Runtime/Services/Metagame/MetagameError.h"
#include "Runtime/Services/Metagame/Quenza/Dispatchers.h"
#include "Runtime/Services/Metagame/Quenza/QuenzaBinding.h"
#include "Runtime/Services/Metagame/Quenza/QuenzaClient.h"
#include "device/quenza/Frame.h"
#include "device/quenza/Native.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform::Metagame;
using namespace testing;

MetagameError ErrorWith(std::string code, std::string message, std::optional<MetagameMetadata> metadata = {}) {
  return {std::move(code), std::move(message), std::move(metadata)};
}

TEST(MetagameErrorTest, MetadataIsComparedByItsPairsInAnyOrder) {
  const auto error = ErrorWith("404", "gone", MetagameMetadata{{"a", 1}, {"b", "x"}});
  EXPECT_EQ(error, ErrorWith("404", "gone", MetagameMetadata{{"b", "x"}, {"a", 1}}));
  EXPECT_NE(error, ErrorWith("404", "gone", MetagameMetadata{{"a", 2}, {"b", "x"}}));
  EXPECT_NE(error, ErrorWith("404", "other", MetagameMetadata{{"a", 1}, {"b", "x"}}));
  EXPECT_EQ(ErrorWith("404", "gone"), ErrorWith("404", "gone"));
  EXPECT_NE(ErrorWith("404", "gone"), ErrorWith("404", "gone", MetagameMetadata{}));
  // Equal errors share a set's slot.
  const std::unordered_set<MetagameError> errors{error,
                                                 ErrorWith("404", "gone", MetagameMetadata{{"b", "x"}, {"a", 1}})};
  EXPECT_EQ(errors.size(), 1);
  EXPECT_EQ(error.ToString(), "404: gone");

  const MetagameServerError carried(error);
  EXPECT_EQ(carried.Code(), "404");
  EXPECT_STREQ(carried.what(), "gone");
  EXPECT_EQ(carried.Metadata(), error.Metadata());
  EXPECT_EQ(carried.ToString(), "MetagameServerError: Code=404, Metadata={a: 1, b: x}, Exception=gone");
  EXPECT_EQ(MetagameConnectionError("QZN-TLS", "bad chain").ToString(),
            "MetagameConnectionError: Code=QZN-TLS, Exception=bad chain");
}

TEST(MetagameErrorTest, OnlyAFewServerErrorsAreNotCritical) {
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"500", "", true},      {"404", "missing", true}, {"E-404", "", true},  {"200", "", false},
      {"MSG-200", "", false}, {"399", "", false},       {"200", "why", true}, {"QZN-LIB-INT", "", true},
      {"", "", true},         {"4000", "", false},
  };
  for (const auto& [code, message, critical] : cases) {
    EXPECT_EQ(MetagameQueueServerErrorHandler::IsCriticalError(ErrorWith(code, message)), critical) << code;
  }
  using Authentication::Errors::IsAccountBanned;
  using Authentication::Errors::IsLoginConflict;
  EXPECT_TRUE(IsAccountBanned(ErrorWith("403", "")));
  EXPECT_FALSE(IsAccountBanned(ErrorWith("403 ", "")));
  EXPECT_FALSE(IsAccountBanned(ErrorWith("409", "")));
  EXPECT_TRUE(IsLoginConflict(ErrorWith("409", "")));
}

TEST(SnakeCaseContractResolverTest, EveryCapitalAfterTheFirstGetsItsUnderscore) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"PlayerId", "player_id"},     {"A", "a"}, {"", ""}, {"URLPath", "u_r_l_path"}, {"level2Up", "level2_up"},
      {"snake_Case", "snake__case"}, {"x", "x"},
  };
  for (const auto& [name, snake] : cases) EXPECT_EQ(SnakeCaseContractResolver::ToSnakeCase(name), snake) << name;
}

class Rewards {
 public:
  void Grant(const Hooks::IReadOnlyPlayer& /*player*/) {}
  void Pair(const Hooks::IReadOnlyPlayer& /*player*/, std::int64_t /*amount*/) {}
  void Reset() {}
  void Count(int /*times*/) {}

  static std::vector<Hooks::HookMethod> HookMethods() {
    return {Hooks::MethodOf("Grant", &Rewards::Grant), Hooks::MethodOf("Pair", &Rewards::Pair),
            Hooks::MethodOf("Reset", &Rewards::Reset), Hooks::MethodOf("Count", &Rewards::Count)};
  }
};

TEST(HookTest, AHookNamesAMethodThatFitsItsKind) {
  using Hooks::IReadOnlyPlayer;
  const auto target = std::make_shared<Rewards>();
  EXPECT_THAT([&] { Hooks::Hook<>(target, "Missing"); },
              ThrowsMessage<std::invalid_argument>("Provided hook method doesn't exist"));
  EXPECT_THAT([&] { Hooks::NoArgsHook(target, "Grant"); },
              ThrowsMessage<std::invalid_argument>("This hook only accepts methods without arguments"));
  EXPECT_THAT([&] { Hooks::SingleArgHook<IReadOnlyPlayer>(target, "Pair"); },
              ThrowsMessage<std::invalid_argument>("This hook only accepts a single, predefined argument"));
  EXPECT_THAT([&] { Hooks::SingleArgHook<IReadOnlyPlayer>(target, "Count"); },
              ThrowsMessage<std::invalid_argument>("First method argument must be of type IReadOnlyPlayer"));
  EXPECT_THAT([&] { Hooks::Hook<IReadOnlyPlayer>(target, "Reset"); },
              ThrowsMessage<std::invalid_argument>("First method argument must be of type IReadOnlyPlayer"));

  Authentication::AuthenticationHooksBuilder builder(nullptr);
  EXPECT_THAT(builder.Build().RequestCreate.Hooks(), IsEmpty());
  builder.AddCreateArgHook({target, "Reset"});
  builder.AddRequestCreateHook({target, "Reset"});
  builder.AddAuthenticateArgHook({target, "Grant"});
  builder.AddRequestAuthenticateHook({target, "Grant"});
  builder.AddResponseAuthenticateHook({target, "Pair"});
  const auto pools = builder.Build();
  EXPECT_EQ(pools.RequestCreate.Hooks().size(), 2);
  EXPECT_EQ(pools.RequestAuthenticate.Hooks().size(), 1);
  EXPECT_THAT(pools.ResponseCreate.Hooks(), IsEmpty());
  ASSERT_EQ(pools.ResponseAuthenticate.Hooks().size(), 1);
  EXPECT_EQ(pools.ResponseAuthenticate.Hooks()[0].MethodName(), "Pair");
  EXPECT_EQ(pools.ResponseAuthenticate.Hooks()[0].Target(), target);
}

TEST(EventManagerTest, ARequestNumberedAsTheCounterWrapsIsAnsweredLikeAnyOther) {
  constexpr std::uint32_t Last = std::numeric_limits<std::uint32_t>::max();
  Quenza::EventManager events(Last - 1);
  std::vector<std::string> heard;
  const auto add = [&](const std::string& name) {
    return events.AddCallBack(
        [&heard, name](const Quenza::Bytes&) { heard.push_back(name + " answered"); },
        [&heard, name](const Quenza::QuenzaError& error) { heard.push_back(name + " " + error.Msg); });
  };
  const std::vector<std::uint32_t> ids{add("first"), add("second"), add("third")};
  EXPECT_THAT(ids, ElementsAre(Last, 1, 2));
  events.InvokeCallBack(ids[1], {});
  events.InvokeCallBack(ids[1], {});
  events.Dispose();
  EXPECT_THAT(heard, UnorderedElementsAre("second answered", "first quenza exited", "third quenza exited"));
  EXPECT_EQ(add("late"), 0);
}

class MainQueueDispatcherTest : public EngineTest {};

TEST_F(MainQueueDispatcherTest, ActionsRunOnTheNextFrameInOrderPastOneThatThrows) {
  const auto dispatcher = Quenza::MainQueueDispatcher::Create(true);
  EXPECT_EQ(Quenza::MainQueueDispatcher::Create(true), dispatcher);
  std::vector<int> ran;
  std::thread([&] {
    dispatcher->Dispatch([&] { ran.push_back(1); });
    dispatcher->Dispatch([] { throw std::runtime_error("broken"); });
    dispatcher->Dispatch([&] { ran.push_back(3); });
  }).join();
  EXPECT_THAT(ran, IsEmpty());
  RunFrames(1);
  EXPECT_THAT(ran, ElementsAre(1, 3));
  EXPECT_THAT(console.TakeErrors(), ElementsAre("Exception ocurred on dispatcher list: broken"));
  RunFrames(1);
  EXPECT_THAT(ran, ElementsAre(1, 3));
}

TEST_F(MainQueueDispatcherTest, ADispatcherEndsWithItsEngineAndTheImmediateOneComesBack) {
  // As a client made without a dispatcher installs it for every client of the process.
  const auto dispatcher = Quenza::MainQueueDispatcher::Create(true);
  Quenza::StaticQuenzaBinding::SetQueueDispatcher(dispatcher);
  auto held = std::make_shared<int>(0);
  const std::weak_ptr<int> watched = held;
  std::thread([&dispatcher, held = std::move(held)]() mutable {
    dispatcher->Dispatch([held = std::move(held)] {});
  }).join();

  Restart();
  EXPECT_TRUE(watched.expired()) << "What waited went with the engine.";
  const auto current = Quenza::StaticQuenzaBinding::QueueDispatcher();
  EXPECT_NE(current, dispatcher);
  std::vector<std::string> ran;
  std::thread([&] {
    current->Dispatch([&ran] { ran.emplace_back("the binding's"); });
    dispatcher->Dispatch([&ran] { ran.emplace_back("the ended one's"); });
  }).join();
  EXPECT_THAT(ran, ElementsAre("the binding's", "the ended one's")) << "Both run at once.";

  const auto next = Quenza::MainQueueDispatcher::Create(true);
  EXPECT_NE(next, dispatcher);
  next->Dispatch([&ran] { ran.emplace_back("the next engine's"); });
  RunFrames(1);
  EXPECT_THAT(ran, Contains("the next engine's"));
}

TEST(QuenzaLibraryTest, ACallAfterTheLibraryHasEndedFailsAtOnce) {
  // A fork would copy the locks of the library's thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto exitAndCallLate = [] {
    static void* client = nullptr;
    // Registered before the library starts, so that it runs once the library has ended.
    std::atexit([] {
      qz_tls_set_ca_file("none.pem", nullptr);
      qz_engine_update_client_info("linux", "1", "1.0");
      const int connected = qz_client_connect(client, "127.0.0.1", 1, nullptr);
      const int requested = qz_engine_binary_request(
          client, "echo", nullptr, 0, 1, 1, [](void*, std::uint32_t, const QuenzaBuffer*) {},
          [](void*, std::uint32_t, const QuenzaBindingError*) {});
      const int state = qz_client_state(client);
      const bool created = qz_engine_create(false, false, false, 1) != nullptr;
      qz_engine_destroy(client);
      std::fprintf(stderr, "connect=%d request=%d state=%d created=%d\n", connected, requested, state, created);
    });
    client = qz_engine_create(false, false, false, 1);
    alarm(10);  // A call that waits for ever ends the process with a signal.
    std::exit(0);
  };
  EXPECT_EXIT(exitAndCallLate(), ExitedWithCode(0), "connect=-2 request=-2 state=4 created=0");
}

TEST(QuenzaLibraryTest, CallsThatRaceTheLibrarysEndAreServedOrFailAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto exitWhileCalling = [] {
    void* const client = qz_engine_create(false, false, false, 1);
    static std::atomic<int> rounds = 0;
    // Not joined: they go on calling while the process ends under them. One only reads the client, the other has the
    // library's thread work.
    std::thread([client] {
      for (;; ++rounds) std::ignore = qz_client_state(client);
    }).detach();
    std::thread([client] {
      for (;; ++rounds) {
        qz_tls_set_ca_file("none.pem", nullptr);
        std::ignore = qz_client_connect(client, "127.0.0.1", 1, nullptr);
        std::ignore = qz_engine_binary_request(
            client, "echo", nullptr, 0, 1, 1, [](void*, std::uint32_t, const QuenzaBuffer*) {},
            [](void*, std::uint32_t, const QuenzaBindingError*) {});
        std::ignore = qz_client_disconnect(client);
        qz_engine_destroy(qz_engine_create(false, false, false, 1));
      }
    }).detach();
    while (rounds < 1000) std::this_thread::yield();
    alarm(10);  // A call that waits for ever ends the process with a signal.
    std::exit(0);
  };
  EXPECT_EXIT(exitWhileCalling(), ExitedWithCode(0), "");
}

TEST(FrameTest, FramesRoundTripAndBrokenOnesAreRefused) {
  using namespace Quenza::Wire;
  const Frame request{.Type = FrameType::Request, .Id = 0x01020304, .Route = "player.greet", .Body = "{}"};
  const std::string encoded = Encode(request);
  ASSERT_EQ(encoded.size(), LengthSize + 1 + 4 + 2 + 12 + 2);
  const auto* bytes = reinterpret_cast<const unsigned char*>(encoded.data());
  EXPECT_EQ(ReadLength(bytes), encoded.size() - LengthSize);
  const Frame decoded = Decode(std::string_view(encoded).substr(LengthSize));
  EXPECT_EQ(decoded.Id, request.Id);
  EXPECT_EQ(decoded.Route, request.Route);
  EXPECT_EQ(decoded.Body, request.Body);

  EXPECT_THROW(std::ignore = Decode(std::string_view(encoded).substr(LengthSize, 6)), ProtocolError);
  EXPECT_THROW(std::ignore = Decode("\x09"), ProtocolError);
  const unsigned char tooLong[] = {0x00, 0x10, 0x00, 0x01};
  EXPECT_THROW(std::ignore = ReadLength(tooLong), ProtocolError);
  const unsigned char empty[] = {0, 0, 0, 0};
  EXPECT_THROW(std::ignore = ReadLength(empty), ProtocolError);
  EXPECT_THROW(std::ignore = Encode({.Type = FrameType::Push, .Route = "r", .Body = std::string(MaxFrameSize, 'x')}),
               ProtocolError);
}

}  // namespace
}  // namespace Testing
