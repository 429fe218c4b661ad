/*
 * Turns one showing of a view into a task: Show creates its completion source, and whichever of
 * Answer and Hide comes first takes the source and completes it.
 */
#include "shell/popups/PopupView.h"

#include "engine/scene/SceneObject.h"
#include "shell/analytics/GameAnalytics.h"

namespace UI {

using namespace Engine;
using Metagame::GameAnalytics;

Task<bool> PopupView::Show(const Job& setupCallback) {
  GameAnalytics::PopupShow(name);
  wasAnswered = false;
  Object().SetActive(true);
  if (setupCallback) setupCallback();
  return completionSource.emplace().GetTask();
}

void PopupView::Hide() {
  Object().SetActive(false);
  Complete(false);
}

void PopupView::Answer(bool result) {
  // A tap after the showing has ended is neither counted nor reported.
  if (!completionSource) return;
  GameAnalytics::PopupResult(name, result);
  // Set before completing, since whoever waits reads it on resuming.
  wasAnswered = true;
  Complete(result);
}

void PopupView::Complete(bool result) {
  // Taken first, because whoever waits may show this view again.
  if (const auto source = std::exchange(completionSource, std::nullopt)) source->TrySetResult(result);
}

}  // namespace UI
