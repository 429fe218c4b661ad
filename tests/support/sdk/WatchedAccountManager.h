/*
 * Wraps an account manager so that a test can change the state between a service's read of the
 * status and its next step. Reading the status takes the value from the wrapped manager, runs the
 * test's function if one is set, and then returns the value taken before. Every other call goes
 * straight to the wrapped manager, with its callbacks and results unchanged. The test sets the
 * function just before the step it wants to interrupt, since the first read through this object
 * uses it up.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"

namespace Testing {

/// The real account manager, with a moment of the test's own just after a service reads the status: what another
/// thread does between that read and whatever the service does next.
class WatchedAccountManager final : public Corvana::Platform::IPlatformAccountManagerInternal {
 public:
  using Status = Corvana::Platform::AuthenticationStatus;

  // The manager must not be null: every method dereferences it without a check.
  explicit WatchedAccountManager(std::shared_ptr<Corvana::Platform::IPlatformAccountManagerInternal> real)
      : real(std::move(real)) {}

  /// Runs once, after the next read of the status and before the read returns what it saw.
  mutable std::function<void()> AfterStatusRead;

  [[nodiscard]] Status AuthenticationStatus() const override {
    // Taken before the moment runs, so the caller acts on a status that may be out of date. If the
    // moment changes the status from A to B, this read still gives A and the next one gives B.
    const Status seen = real->AuthenticationStatus();
    // The member is emptied before the call, so a moment that reads the status itself doesn't
    // start itself again, and one that sets a new moment keeps it for the following read. It runs
    // on the reader's thread, and the read waits for it. With nothing set, the read is a plain
    // one.
    if (const auto moment = std::exchange(AfterStatusRead, nullptr)) moment();
    return seen;
  }

  // The wrapped manager's own event, not a copy: a listener added here also hears what is raised
  // when the test uses that manager directly.
  [[nodiscard]] Base::Event<>& OnAuthenticated() override { return real->OnAuthenticated(); }
  [[nodiscard]] Base::Event<Corvana::Platform::IPlatformAccountError&>& OnFailedToAuthenticate() override {
    return real->OnFailedToAuthenticate();
  }
  [[nodiscard]] Base::Event<Corvana::Platform::IPlayerAccount&>& OnPlayerAccountDataReceived() override {
    return real->OnPlayerAccountDataReceived();
  }
  [[nodiscard]] std::optional<Corvana::Platform::PlayerAccount> Account() const override { return real->Account(); }
  void Create(
      Corvana::Platform::Callback<Corvana::Platform::CreateResponseCallbackParams> success,
      Corvana::Platform::Callback<Corvana::Platform::PlatformAccountCreationErrorCallbackParams> fail) override {
    real->Create(std::move(success), std::move(fail));
  }
  void Authenticate(
      Corvana::Platform::Callback<Corvana::Platform::AuthenticateResponseCallbackParams> success,
      Corvana::Platform::Callback<Corvana::Platform::PlatformAccountAuthenticationErrorCallbackParams> fail) override {
    real->Authenticate(std::move(success), std::move(fail));
  }
  void Dispose() override { real->Dispose(); }
  void SetupAnalytics(std::shared_ptr<Corvana::Platform::IAnalytics> analytics) override {
    real->SetupAnalytics(std::move(analytics));
  }
  void EnableAnalytics(std::shared_ptr<Corvana::Platform::IAccountManagerAnalytics> analytics) override {
    real->EnableAnalytics(std::move(analytics));
  }

  // Status reads that the wrapped manager makes on itself in here don't pass through this object,
  // so they leave the moment waiting.
  void CreateOrAuthenticate(
      Corvana::Platform::Callback<Corvana::Platform::PlatformAuthenticationResult> callback) override {
    real->CreateOrAuthenticate(std::move(callback));
  }
  void AssociateAccountWithProvider(
      Corvana::Platform::ProviderType type, Corvana::Platform::Callback<> success,
      Corvana::Platform::Callback<Corvana::Platform::AccountAssociationError> failure) override {
    real->AssociateAccountWithProvider(type, std::move(success), std::move(failure));
  }
  void DisassociateAccountFromProvider(
      Corvana::Platform::ProviderType type, Corvana::Platform::Callback<> success,
      Corvana::Platform::Callback<Corvana::Platform::AccountDisassociationError> failure) override {
    real->DisassociateAccountFromProvider(type, std::move(success), std::move(failure));
  }
  void RecoverAccountFromProvider(
      Corvana::Platform::ProviderType type, Corvana::Platform::Callback<Corvana::Platform::PlatformPlayer> success,
      Corvana::Platform::Callback<Corvana::Platform::AccountRecoveryError> failure) override {
    real->RecoverAccountFromProvider(type, std::move(success), std::move(failure));
  }
  void LoadAssociatedProviders(
      Corvana::Platform::Callback<std::vector<Corvana::Platform::ProviderType>> success,
      Corvana::Platform::Callback<Corvana::Platform::ProviderAssociationLoadError> failure) override {
    real->LoadAssociatedProviders(std::move(success), std::move(failure));
  }
  bool Logout(Corvana::Platform::ProviderType type) override { return real->Logout(type); }
  [[nodiscard]] bool IsLogged(Corvana::Platform::ProviderType type) const override { return real->IsLogged(type); }
  [[nodiscard]] bool IsAssociated(Corvana::Platform::ProviderType type) const override {
    return real->IsAssociated(type);
  }
  [[nodiscard]] bool IsProviderEnabled(Corvana::Platform::ProviderType type) const override {
    return real->IsProviderEnabled(type);
  }

 private:
  // Shared, so a test can keep its own pointer to the same manager and change it from within the
  // moment.
  const std::shared_ptr<Corvana::Platform::IPlatformAccountManagerInternal> real;
};

}  // namespace Testing
