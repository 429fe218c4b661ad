#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "API/Identification/IPlatformIdentification.h"
#include "Runtime/Core/Persistency/FilePersistency.h"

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
  /// The stored text. A file that is there but can't be read is left alone: nothing is stored over it until a later
  /// start reads it.
  [[nodiscard]] virtual Base::Reading<std::string> FetchIdentificationData() = 0;
  /// What a fetched text holds; a text that does not decode moves the file aside.
  [[nodiscard]] virtual Base::Reading<IdentificationData> LoadIdentificationData(
      const Base::Reading<std::string>& text) = 0;
  /// Logs what is missing.
  [[nodiscard]] virtual bool VerifyIdentificationData(const IPlatformIdentification& identification) const = 0;
};

class IdentificationService final : public IIdentificationService {
 public:
  explicit IdentificationService(const std::filesystem::path& path) : file(path, JsonSerializer(), Folder::IsMade) {}

  [[nodiscard]] bool StoreIdentificationData(const IdentificationData& data) override;
  [[nodiscard]] Base::Reading<std::string> FetchIdentificationData() override { return file.ReadText(); }
  [[nodiscard]] Base::Reading<IdentificationData> LoadIdentificationData(
      const Base::Reading<std::string>& text) override {
    return file.Decode<IdentificationData>(text);
  }
  [[nodiscard]] bool VerifyIdentificationData(const IPlatformIdentification& identification) const override;

 private:
  const FilePersistency file;
};

}  // namespace Corvana::Platform
