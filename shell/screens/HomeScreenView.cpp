/*
 * Shows the player's level, coins and stars, and starts the current level from the play button. A
 * refresh on a build below the configured minimum also starts DemandUpdate, which leads the player
 * to the store.
 */
#include "shell/screens/HomeScreenView.h"

#include "engine/host/Host.h"
#include "shell/flow/MetagameBus.h"
#include "shell/popups/Popups.h"
#include "shell/screens/NonDrawingButton.h"
#include "shell/startup/Running.h"
#include "shell/util/BuildInfo.h"

namespace UI {

using namespace Engine;

namespace {

bool IsBuildTooOld() {
  constexpr int DevelopersBuild = 1;
  const auto build = Base::ParseNumber<int>(Jyv::BuildInfo::BuildNumber());
  // With a MinBuild of 40, build 39 is too old and 40 is not. A build number that can't be parsed
  // never is.
  return build && *build != DevelopersBuild && *build < App::Config().PlayerConfig().MinBuild;
}

}  // namespace

void HomeScreenView::OnPlayButton() { Metagame::MetagameBus::PlayCurrentLevel().Forget(); }

void HomeScreenView::Refresh() {
  const auto& player = App::Player();
  levelLabel.Content = LevelTitle(player.CurrentLevel());
  coinsLabel.Content = std::to_string(player.Coins());
  starsLabel.Content = std::to_string(player.Stars());
  // The label sits on the play button, so this ties playing to having a life.
  SetAffordable(levelLabel, player.Lives() > 0);
  if (IsBuildTooOld()) DemandUpdate().Forget();
}

Task<> HomeScreenView::DemandUpdate() {
  const bool isIPhone = Application::Current().Info().Platform == RuntimePlatform::IPhone;
  // It stands before anything else, and is shown again at every refresh.
  App::Popups().DismissCurrentPopup();
  const bool confirmed = co_await App::Popups().ShowPopup<GenericPopup>([isIPhone](GenericPopup& popup) {
    popup.Setup("New Version!", "A new version is available. Please update!", isIPhone ? "App Store" : "Google Play",
                "");
  });
  // A later refresh dismisses this popup, which reads as no, so the older demand ends here and
  // only the newest can open the store.
  if (!confirmed) co_return;
  Host::Current().OpenUrl(isIPhone ? App::Setup().AppStoreLink : App::Setup().GooglePlayLink);
  UpdateData();
}

}  // namespace UI
