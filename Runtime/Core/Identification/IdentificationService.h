#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "API/Identification/IPlatformIdentification.h"
#include "Runtime/Core/Persistency/FileSaver.h"

namespace Corvana::Platform {

/// What identification keeps from one run to the next.
struct IdentificationData {
  std::optional<PlatformPlayer> Player;
  InstallInfo CurrentInstall;
  InstallInfo FirstInstall;
  std::int64_t SessionCount = 0;
  /// Of the session that wrote the file, which is the previous one to whoever reads it.
  std::int64_t LastSessionStartTimestamp = 0;

  static constexpr auto Fields =
      std::tuple{Base::Key{"player", &IdentificationData::Player},
                 Base::Key{"currentInstall", &IdentificationData::CurrentInstall},
                 Base::Key{"firstInstall", &IdentificationData::FirstInstall},
                 Base::Key{"sessionCount", &IdentificationData::SessionCount},
                 Base::Key{"lastSessionStartTimestamp", &IdentificationData::LastSessionStartTimestamp}};
};

/// Reads, writes and checks identification's file.
class IIdentificationService {
 public:
  virtual ~IIdentificationService() = default;

  /// False, after a warning, when the write fails.
  [[nodiscard]] virtual bool StoreIdentificationData(const IdentificationData& data) = 0;
  /// The stored text: absent when there is none, or none that can be read now.
  [[nodiscard]] virtual std::optional<std::string> FetchIdentificationData() = 0;
  /// Absent for a text that does not decode, which moves the file aside.
  [[nodiscard]] virtual std::optional<IdentificationData> LoadIdentificationData(const std::string& text) = 0;
  /// Whether the file is there but could not be read. Nothing is stored over it until a later start reads it.
  [[nodiscard]] virtual bool IsLeftAlone() const = 0;
  /// Logs what is missing.
  [[nodiscard]] virtual bool VerifyIdentificationData(const IPlatformIdentification& identification) const = 0;
};

class IdentificationService final : public IIdentificationService {
 public:
  explicit IdentificationService(std::unique_ptr<IFileSaver> fileSaver) : fileSaver(std::move(fileSaver)) {}

  [[nodiscard]] bool StoreIdentificationData(const IdentificationData& data) override;
  [[nodiscard]] std::optional<std::string> FetchIdentificationData() override { return fileSaver->ReadText(); }
  [[nodiscard]] std::optional<IdentificationData> LoadIdentificationData(const std::string& text) override {
    return fileSaver->Decode<IdentificationData>(text);
  }
  [[nodiscard]] bool IsLeftAlone() const override { return fileSaver->WhyLeftAlone().has_value(); }
  [[nodiscard]] bool VerifyIdentificationData(const IPlatformIdentification& identification) const override;

 private:
  const std::unique_ptr<IFileSaver> fileSaver;
};

}  // namespace Corvana::Platform
