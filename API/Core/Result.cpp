/*
 * Builds the text shared by both kinds of Result.
 */
#include "API/Core/Result.h"

#include <fmt/core.h>

#include "base/Console.h"
#include "base/Text.h"

namespace Corvana::Platform::Detail {

std::string Outcome::ExceptionText() const { return failure ? Base::MessageOf(failure) : "null"; }

std::string Outcome::Text(bool hasValue) const {
  if (!hasValue)
    return fmt::format("Result: IsSuccessful={0} Exception={1}", Base::BoolText(IsSuccessful()), ExceptionText());
  // Ends inside an open brace, which Result<T>::ToString closes after the value: a success holding
  // 5 ends in "Exception={ null }, Value={ 5 }".
  return fmt::format("Result: IsSuccessful={0}, Exception={{ {1} }}, Value={{ ", Base::BoolText(IsSuccessful()),
                     ExceptionText());
}

}  // namespace Corvana::Platform::Detail
