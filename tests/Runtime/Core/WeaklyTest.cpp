/*
 * Checks the helper that binds a shared object, a method or callable, and leading arguments into a
 * handler that holds the object weakly. The tests call the handler while the object lives, after
 * it is gone and while it dies, and compare what was heard with the owner counts.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Core/Utilities/Weakly.h"

namespace Corvana::Platform {
namespace {

/// Records what it hears, and whether it was still owned while it heard it.
struct Listener {
  std::vector<std::string> Heard;
  // Points at the test's own shared_ptr so that the call can reset it; Dropped needs it set.
  std::shared_ptr<Listener>* Owner = nullptr;

  void Answered(const std::shared_ptr<const std::string>& request, const std::string& answer) {
    Heard.push_back(*request + ":" + answer);
  }

  /// Drops the last owner while the call runs.
  void Dropped() {
    Owner->reset();
    Heard.emplace_back("still here");
  }
};

TEST(WeaklyTest, BoundArgumentsComeFirstAndStayForEveryCall) {
  const auto listener = std::make_shared<Listener>();
  const auto request = std::make_shared<const std::string>("get");
  const auto handler = Weakly(listener, &Listener::Answered, request);

  handler("one");
  handler(std::string("two"));

  EXPECT_EQ(listener->Heard, (std::vector<std::string>{"get:one", "get:two"}));
}

TEST(WeaklyTest, NeitherTheHandlerNorWhatItBindsKeepsTheServiceAndNothingIsCalledOnceItIsGone) {
  auto listener = std::make_shared<Listener>();
  const std::weak_ptr<Listener> watched = listener;
  const auto request = std::make_shared<const std::string>("get");
  const auto handler = Weakly(listener, &Listener::Answered, request);
  // Counts owners only: the local pointer is the one, so the handler adds none.
  EXPECT_EQ(watched.use_count(), 1);

  listener.reset();
  handler("late");

  EXPECT_TRUE(watched.expired());
  // The local pointer and the handler's copy make two.
  EXPECT_EQ(request.use_count(), 2) << "the handler keeps its bound arguments";
}

TEST(WeaklyTest, TheServiceLivesUntilTheCallReturns) {
  auto listener = std::make_shared<Listener>();
  listener->Owner = &listener;
  const std::weak_ptr<Listener> watched = listener;
  std::vector<std::string> heard;
  const auto handler = Weakly(listener, [&heard](Listener& self) {
    self.Dropped();
    // Copied out during the call, because the listener is gone once the handler returns.
    heard = self.Heard;
  });

  handler();

  EXPECT_EQ(heard, std::vector<std::string>{"still here"});
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace Corvana::Platform
