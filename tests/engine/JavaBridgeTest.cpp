/*
 * Checks that calls and values pass both ways between C++ and the Java bridge. The fixture
 * registers a class made of C++ lambdas under the name "Counter", and the tests reach it by that
 * name through JavaClass and JavaObject.
 */
#include "engine/java/JavaBridge.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class JavaBridgeTest : public Testing::EngineTest {
 protected:
  JavaBridgeTest() {
    const auto newCounter = [](std::int32_t start) {
      // Each object holds its own copy of start, so New(2) followed by plus with 3 gives 5.
      return JavaObject("Counter", JavaMembers().Method("plus", [start](std::int32_t more) { return start + more; }));
    };
    // The optional lets a missing name cross the bridge, which is then greeted as "nobody".
    const auto greet = [](const std::optional<std::string>& name, const JavaObject& listener) {
      listener.Call("onGreeting", "hello " + name.value_or("nobody"));
    };
    JavaBridge::Current().Register("Counter",
                                   JavaMembers().Constructor(newCounter).Method("greet", greet).Field("limit", 9));
  }
};

TEST_F(JavaBridgeTest, ValuesObjectsAndProxiesCrossBothWays) {
  std::vector<std::string> heard;
  const JavaObject proxy("IListener",
                         JavaMembers().Method("onGreeting", [&](const std::string& text) { heard.push_back(text); }));
  const JavaClass counter("Counter");

  counter.CallStatic("greet", "you", proxy);
  counter.CallStatic("greet", std::optional<std::string>(), proxy);

  EXPECT_THAT(heard, testing::ElementsAre("hello you", "hello nobody"));
  EXPECT_EQ(counter.New(2).Call<std::int32_t>("plus", 3), 5);
  EXPECT_EQ(counter.GetStatic<std::int32_t>("limit"), 9);
}

TEST_F(JavaBridgeTest, WhatDoesNotExistOrDoesNotFitThrows) {
  const JavaObject counter = JavaClass("Counter").New(2);

  // In turn: an unknown class, an unknown method, a missing argument, a text for an integer, and
  // an integer result asked for as text.
  EXPECT_THROW(JavaClass("Missing"), JavaException);
  EXPECT_THROW(counter.Call("minus", 1), JavaException);
  EXPECT_THROW(counter.Call("plus"), JavaException);
  EXPECT_THROW(counter.Call("plus", "1"), JavaException);
  EXPECT_THROW(counter.Call<std::string>("plus", 1), JavaException);
}

}  // namespace
}  // namespace Engine
