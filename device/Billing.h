#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "device/SandboxStore.h"
#include "engine/java/JavaBridge.h"

namespace Device {

/// The Java side's billing class. Billing is unavailable unless the settings describe a sandbox store. It answers every
/// request in a later frame, by a message. Main thread only.
class Billing : public std::enable_shared_from_this<Billing> {
 public:
  enum class Checkout { Pay, Cancel, Decline, PayLater };

  /// Throws std::runtime_error when the setting "SandboxStore" is malformed.
  Billing();

  /// What the player does when the sandbox store asks for payment.
  Checkout AtCheckout = Checkout::Pay;
  /// Raised before each call that changes something, with a text such as "FinishTransaction(coins)".
  Base::Event<const std::string&> Called;

  void Register();

  /// Pays for the orders of Checkout::PayLater.
  void CompleteLatePayments();

  /// Sends the SDK a message, as the Java side does.
  static void Send(std::string method, std::string text);

 private:
  using Texts = std::vector<std::string>;

  [[nodiscard]] Engine::JavaMembers Members();
  void Later(std::function<void(Billing&)> work);

  void Connect();
  [[nodiscard]] const SandboxStore::Product* FindListed(const std::string& sku) const;
  [[nodiscard]] bool IsConsumable(const std::string& sku) const;
  [[nodiscard]] std::string ProductsList() const;
  void Buy(const std::string& sku, const std::optional<std::string>& replacedSku, const Base::TextMap& payload);
  void CheckOut(SandboxStore& sandbox, SandboxStore::Order order);
  void Restore() const;
  void Finish(const std::string& sku);

  std::optional<SandboxStore> store;
  Texts skus;
  Texts consumables;
  /// For the purchase that follows, which keeps it.
  Base::TextMap nextPayload;
};

}  // namespace Device
