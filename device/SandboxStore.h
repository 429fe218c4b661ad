#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "base/OrderedMap.h"
#include "engine/storage/DeploymentSettings.h"

namespace Device {

/// The books of a test store that takes no money: what it sells, and the orders that are open or owned.
class SandboxStore {
 public:
  struct Product {
    std::string Sku;
    std::string Name;
    std::string Price;
    std::int64_t PriceMicros = 0;
    std::string CurrencyCode;

    static constexpr auto Fields = std::tuple{
        Base::Key{"Sku", &Product::Sku}, Base::Key{"Name", &Product::Name}, Base::Key{"Price", &Product::Price},
        Base::Key{"PriceMicros", &Product::PriceMicros}, Base::Key{"CurrencyCode", &Product::CurrencyCode}};
  };

  enum class OrderState { AwaitingPayment, Unfinished, Owned };

  struct Order {
    std::string Sku;
    std::string OrderId;
    OrderState State{};
    /// The subscription that ends when this order is finished.
    std::optional<std::string> ReplacedSku;
    /// The custom payload that the purchase was made with, given back with its payment. Books of older versions have
    /// none.
    Base::TextMap Payload;

    static constexpr auto Fields = std::tuple{
        Base::Key{"Sku", &Order::Sku}, Base::Key{"OrderId", &Order::OrderId}, Base::Key{"State", &Order::State},
        Base::Key{"ReplacedSku", &Order::ReplacedSku}, Base::Key{"Payload", &Order::Payload}};
  };

  /// Nothing when the setting "SandboxStore" is null; throws std::runtime_error when it is malformed. Without a folder
  /// the orders live in memory only. Books that can't be read now are left for a later run, and take no orders.
  [[nodiscard]] static std::optional<SandboxStore> Open(const Engine::DeploymentSettings& settings,
                                                        const std::optional<std::filesystem::path>& folder);

  [[nodiscard]] const Product* FindProduct(std::string_view sku) const;

  /// One at most for a SKU.
  [[nodiscard]] const std::vector<Order>& Orders() const { return orders; }
  [[nodiscard]] std::optional<Order> FindOrder(std::string_view sku) const;

  // These two throw std::system_error, and change nothing, when the orders can't be saved.
  void Put(const Order& order);
  void Remove(std::string_view sku);

 private:
  SandboxStore(std::vector<Product> catalogue, const std::optional<std::filesystem::path>& folder);

  [[nodiscard]] std::vector<Order> OrdersWithout(std::string_view sku) const;
  void Save(std::vector<Order> changed);

  std::vector<Product> catalogue;
  std::unique_ptr<const Base::StoredFile> file;
  std::vector<Order> orders;
};

}  // namespace Device
