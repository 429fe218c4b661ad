#include "shell/screens/ScreenView.h"

#include "shell/startup/Running.h"

namespace UI {

void ScreenView::OnCreate() {
  if (!Root) Root = &Object();
  if (!Wireframe) Wireframe = Object().GetInParents<UI::Wireframe>();
}

void PlayerScreenView::OnFocusIn() {
  playerChanges = App::Player().AddCacheObserverCallback([this] { UpdateData(); }, /*addOnly=*/false);
}

void PlayerScreenView::OnFocusOut() { Metagame::MetagameCache::RemoveObserverCallback(playerChanges); }

void PlayerScreenView::UpdateData() {
  if (IsEnabled()) Refresh();
}

void PlayerScreenView::OnEnable() {
  // A restart replaces the player's cache while the page is off, so a page that has the focus subscribes anew.
  if (Focused) {
    OnFocusIn();
  } else {
    UpdateData();
  }
}

}  // namespace UI
