#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Corvana::Platform::Wallet {

template <class T>
class IObservable;

template <class T>
class IObserver {
 public:
  virtual ~IObserver() = default;

  virtual void Update(IObservable<T>& observable) = 0;
};

template <class T>
class IObservable {
 public:
  virtual ~IObservable() = default;

  /// One that is attached twice is notified twice.
  virtual void Attach(std::shared_ptr<IObserver<T>> observer) = 0;
  virtual void Detach(const std::shared_ptr<IObserver<T>>& observer) = 0;
  virtual void DetachAll() = 0;
  virtual void Notify() = 0;
};

/// Implements the observable side of the interface T.
template <class T>
class Observable : public T {
 public:
  void Attach(std::shared_ptr<IObserver<T>> observer) final { observers.push_back(std::move(observer)); }
  void Detach(const std::shared_ptr<IObserver<T>>& observer) final {
    if (const auto first = std::ranges::find(observers, observer); first != observers.end()) observers.erase(first);
  }
  void DetachAll() final { observers.clear(); }
  void Notify() final {
    // Over a copy, since an observer may attach or detach one.
    for (const auto& observer : std::vector(observers)) observer->Update(*this);
  }

 private:
  std::vector<std::shared_ptr<IObserver<T>>> observers;
};

}  // namespace Corvana::Platform::Wallet
