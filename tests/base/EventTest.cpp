/*
 * Tests events whose handlers change or destroy them in the middle of a round, and subscriptions
 * made on one thread while another raises.
 */
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "base/Event.h"

namespace Base {
namespace {

TEST(EventTest, ChangesMadeByAHandlerDoNotDisturbTheRound) {
  Event<> event;
  std::string calls;
  Subscription second;
  Subscription late;
  // Resetting second before its turn silences it in this round, and late has to wait for the next
  // one. That leaves "ac", with first, third and late subscribed.
  const Subscription first = event.Subscribe([&] {
    calls += 'a';
    second.Reset();
    late = event.Subscribe([&] { calls += 'z'; });
  });
  second = event.Subscribe([&] { calls += 'b'; });
  const Subscription third = event.Subscribe([&] { calls += 'c'; });

  event.Raise();

  EXPECT_EQ(calls, "ac");
  EXPECT_EQ(event.HandlerCount(), 3u);
}

TEST(EventTest, AHandlerMayDestroyTheEventAndItsSubscriptionOutliveIt) {
  auto event = std::make_unique<Event<int>>();
  int heard = 0;
  const Subscription destroyer = event->Subscribe([&](int) { event.reset(); });
  const Subscription listener = event->Subscribe([&](int value) { heard = value; });

  event->Raise(7);

  EXPECT_EQ(heard, 7);
}

TEST(EventTest, HandlersComeAndGoWhileAnotherThreadRaises) {
  Event<> event;
  int calls = 0;
  const Subscription counter = event.Subscribe([&] { ++calls; });
  std::thread raiser([&] {
    for (int i = 0; i < 1000; ++i) event.Raise();
  });
  // The plain int is enough for calls, as the raising thread alone increments it and it is read
  // after the join.
  for (int i = 0; i < 1000; ++i) event.Subscribe([] {}).Reset();
  raiser.join();

  EXPECT_EQ(calls, 1000);
}

}  // namespace
}  // namespace Base
