/*
 * Stores a grant as the mere presence of a key, so a later refusal doesn't withdraw it.
 */
#include "device/PermissionPrompt.h"

#include "engine/loop/MainThread.h"
#include "engine/storage/StoredSettings.h"

namespace Device {
namespace {

using namespace Engine;

std::string GrantKey(const std::string& permission) { return "Device.Granted." + permission; }

}  // namespace

bool PermissionPrompt::IsGranted(const std::string& permission) const {
  RequireMainThread();
  return StoredSettings::Current().Contains(GrantKey(permission));
}

void PermissionPrompt::Request(const std::string& permission, std::function<void(PermissionAnswer)> onAnswer) {
  RequireMainThread();
  // NextAnswer is copied now, so changing it later affects only later requests. The grant is
  // stored before onAnswer runs, which can already see it through IsGranted.
  MainThread::Post([permission, answer = NextAnswer, onAnswer = std::move(onAnswer)] {
    if (answer == PermissionAnswer::Granted) StoredSettings::Current().Set(GrantKey(permission), 1);
    onAnswer(answer);
  });
}

}  // namespace Device
