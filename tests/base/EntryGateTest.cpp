/*
 * Tests a gate that counts who is inside, and whose Close blocks until they have left.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "base/EntryGate.h"

namespace Base {
namespace {

TEST(EntryGateTest, AClosedGateRefusesUntilItIsOpenedAgain) {
  EntryGate gate(false);
  EXPECT_FALSE(gate.TryEnter());

  gate.Open();
  ASSERT_TRUE(gate.TryEnter());
  gate.Leave();

  gate.Close();
  EXPECT_FALSE(gate.TryEnter());
}

TEST(EntryGateTest, ClosingWaitsForTheLastOneInsideAndRefusesTheNextMeanwhile) {
  EntryGate gate(true);
  ASSERT_TRUE(gate.TryEnter());
  ASSERT_TRUE(gate.TryEnter());

  std::atomic<bool> closed = false;
  std::jthread closer([&] {
    gate.Close();
    closed = true;
  });
  while (gate.TryEnter()) gate.Leave();
  // The loop ended because closing had begun; one of the two entries is still inside, so Close
  // must keep waiting.
  gate.Leave();
  EXPECT_FALSE(closed);

  gate.Leave();
  closer.join();
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace Base
