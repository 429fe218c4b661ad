/*
 * Checks that a Result keeps its outcome apart from its exception, hands its value out safely from
 * temporaries, and prints itself and its errors in a fixed form.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "API/Core/Error.h"
#include "API/Core/Result.h"

namespace Corvana::Platform {
namespace {

TEST(ResultTest, TheOutcomeAndNotTheExceptionDecidesWhichBranchRuns) {
  const auto branch = [](const auto& result) {
    // The variadic lambda fits both the result without a value and the one with a value.
    return result.Match([](auto...) { return "success"; }, [](const std::exception_ptr&) { return "failure"; });
  };

  EXPECT_STREQ(branch(Result<>()), "success");
  EXPECT_STREQ(branch(Result<int>()), "success");
  // A failure may carry a null exception, so testing the exception for null would take the wrong
  // branch.
  EXPECT_STREQ(branch(Result<>::Error(nullptr)), "failure");
  EXPECT_STREQ(branch(Result<int>::Error(std::runtime_error("no"))), "failure");
}

TEST(ResultTest, AResultThatEndsWithTheExpressionGivesItsValueAway) {
  static_assert(std::is_same_v<decltype(std::declval<const Result<int>&>().Value()), const int&>);
  static_assert(std::is_same_v<decltype(std::declval<Result<int>>().Value()), int>);

  const auto fetched = [](std::vector<std::string> entries) { return Result<std::vector<std::string>>(entries); };
  std::string joined;
  // The temporary Result may be gone before the loop's first step. Value() on it therefore returns
  // by value, and the loop keeps that vector alive; a reference would dangle.
  for (const std::string& entry : fetched({"a", "b"}).Value()) joined += entry;
  EXPECT_EQ(joined, "ab");
}

TEST(ResultTest, ResultsAndErrorsDescribeThemselves) {
  EXPECT_EQ(Result<>::Success().ToString(), "Result: IsSuccessful=True Exception=null");
  EXPECT_EQ(Result<int>::Success(5).ToString(), "Result: IsSuccessful=True, Exception={ null }, Value={ 5 }");
  // The null here is the empty optional of a failed result.
  EXPECT_EQ(Result<std::optional<int>>::Error(std::runtime_error("no")).ToString(),
            "Result: IsSuccessful=False, Exception={ no }, Value={ null }");
  EXPECT_EQ(Result<std::vector<std::string>>::Success({"a", "b"}).ToString(),
            "Result: IsSuccessful=True, Exception={ null }, Value={ [a, b] }");

  const Error error{"ResponseError", "x", {{"statusCode", 404}, {"response", "gone"}}};
  EXPECT_EQ(error.ToString(), "Error: [ResponseError] x\n- statusCode: 404\n- response: gone");
  // Equality leaves the metadata out: the copy has none and still equals the original.
  EXPECT_EQ(error, error.WithMetadata({}));
}

}  // namespace
}  // namespace Corvana::Platform
