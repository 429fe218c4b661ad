/*
 * Marks errors once content was given. A wrapped callback reads the shared flag when the error
 * arrives, so content given after the wrapping still counts.
 */
#include "Runtime/Services/Store/Providers/Utils/Gift.h"

#include <utility>

#include "API/Store/Errors.h"

namespace Corvana::Platform::Store {

Error Gift::Told(Error error) const {
  if (IsGiven()) error.Metadata.Set(Errors::ContentGivenKey, true);
  return error;
}

Callback<Error> Gift::Telling(Callback<Error> failure) const {
  // An empty callback stays empty, so that a caller can still test for it.
  if (!failure) return {};
  return [gift = *this, failure = std::move(failure)](const Error& error) { failure(gift.Told(error)); };
}

}  // namespace Corvana::Platform::Store
