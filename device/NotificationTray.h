#pragma once

#include "base/Lifetime.h"
#include "engine/host/LocalNotifications.h"

namespace Device {

/// Keeps channels and notifications in the stored settings. What falls due in the foreground is announced; what fell
/// due in the background or between runs just counts as delivered. Nothing is drawn, so icons and colours are not kept.
class NotificationTray final : public Engine::LocalNotifications, private Base::Owner {
 public:
  /// Nobody can tap a notification on a desktop, so only a test sets this.
  std::optional<Engine::NotificationIntent> LaunchedBy;

  void Initialize() override;

  [[nodiscard]] std::vector<Engine::NotificationChannel> Channels() const override;
  void RegisterChannel(const Engine::NotificationChannel& channel) override;
  void DeleteChannel(const std::string& id) override;

  [[nodiscard]] std::int32_t Schedule(const Engine::AndroidNotification& notification,
                                      const std::string& channel) override;
  void CancelScheduled(std::int32_t id) override;
  void CancelAllScheduled() override;
  void CancelAllDisplayed() override;
  [[nodiscard]] Engine::NotificationStatus Status(std::int32_t id) const override;

  [[nodiscard]] std::optional<Engine::NotificationIntent> LaunchNotification() const override;
  void OpenSettings() override;

 private:
  struct Entry {
    std::int32_t Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    Base::DateTime FireTime;
    std::string IntentData;
    bool IsDelivered = false;

    static constexpr auto Fields = std::tuple{Base::Key{"id", &Entry::Id},
                                              Base::Key{"channel", &Entry::Channel},
                                              Base::Key{"title", &Entry::Title},
                                              Base::Key{"text", &Entry::Text},
                                              Base::Key{"fireTime", &Entry::FireTime},
                                              Base::Key{"intentData", &Entry::IntentData},
                                              Base::Key{"isDelivered", &Entry::IsDelivered}};
  };

  struct State {
    std::int32_t LastId = 0;
    std::vector<Engine::NotificationChannel> Channels;
    std::vector<Entry> Entries;

    static constexpr auto Fields =
        std::tuple{Base::Key{"lastId", &State::LastId}, Base::Key{"channels", &State::Channels},
                   Base::Key{"entries", &State::Entries}};
  };

  void Load();
  void Save() const;
  std::vector<Engine::NotificationIntent> DeliverDue();
  void AnnounceDue();

  State state;
  bool isInitialized = false;
};

}  // namespace Device
