/*
 * Checks that bytes survive the trip to Base64 text and back, and that malformed text yields no
 * value.
 */
#include <gtest/gtest.h>

#include "base/Base64.h"

namespace Base {
namespace {

using namespace std::string_literals;

TEST(Base64Test, KeepsEveryByteWhateverThePadding) {
  // The s suffix keeps the zero byte, where a plain literal would end.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"f\0"s, "ZgA="}, {"\xff\xfe\0"s, "//4A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
}

TEST(Base64Test, RefusesOtherText) {
  for (const char* text : {"Zg", "Z===", "====", "Zg=a", "Z g=", "Zg==Zg=="}) EXPECT_FALSE(FromBase64(text)) << text;
}

}  // namespace
}  // namespace Base
