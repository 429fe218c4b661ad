/*
 * Routes text messages that arrive at one named scene object to the current billing observer.
 * CreateWithObserver finds or adds that object and swaps the observer in; OnMessage then looks the
 * method name up in Routes and calls the matching handler.
 */
#include "Runtime/Services/Purchases/Binding/BillingListener.h"

#include <algorithm>
#include <array>

#include "Runtime/Core/Utilities/LastingObject.h"

namespace Corvana::Platform::Purchases {
namespace {

using namespace Engine;

constexpr std::string_view ObjectName = "JyvBillingManagerBinding";

struct Route {
  std::string_view Method;
  void (IBillingObserver::*Handler)(const std::string&);
};

// Names are matched exactly, case included. A name without a row here makes OnMessage return
// false.
constexpr std::array Routes{Route{"onProductsUpdateFinished", &IBillingObserver::OnProductsUpdateFinished},
                            Route{"onPurchasesRestoreFinished", &IBillingObserver::OnPurchasesRestoreFinished},
                            Route{"onPurchaseSuccess", &IBillingObserver::OnPurchaseSuccess},
                            Route{"onPurchaseError", &IBillingObserver::OnPurchaseError},
                            Route{"onException", &IBillingObserver::OnException}};

BillingListener& Instance() {
  // Looking the object up first keeps a second call from adding another one under the same name.
  if (const SceneObject* existing = World::Current().Root().Find(ObjectName)) {
    return existing->Require<BillingListener>();
  }
  return AddLastingObject(ObjectName).Add<BillingListener>();
}

}  // namespace

void BillingListener::CreateWithObserver(std::weak_ptr<IBillingObserver> observer) {
  Instance().SetObserver(std::move(observer));
}

void BillingListener::SetObserver(std::weak_ptr<IBillingObserver> observer) {
  // The new observer is in place before the old one hears that it was replaced. An expired or
  // unset one is skipped.
  if (const auto previous = std::exchange(billingObserver, std::move(observer)).lock()) previous->OnReplaced();
}

bool BillingListener::OnMessage(std::string_view method, const std::string& text) {
  const auto route = std::ranges::find(Routes, method, &Route::Method);
  // The locked pointer keeps the observer alive until its handler returns.
  const auto observer = billingObserver.lock();
  if (route == Routes.end() || !observer) return false;
  std::invoke(route->Handler, *observer, text);
  return true;
}

}  // namespace Corvana::Platform::Purchases
