/*
 * Joins the dialog's four texts into one labelled line, for reading rather than parsing, since
 * semicolons within them stay unescaped.
 */
#include "API/Purchases/PurchasesOptions.h"

#include <fmt/core.h>

namespace Corvana::Platform {

std::string RetryPopupConfig::ToString() const {
  return fmt::format("Title: {}; Message: {}; Retry Button Title: {}; Cancel Button Title: {}", Title, Message,
                     RetryButtonTitle, CancelButtonTitle);
}

}  // namespace Corvana::Platform
