/*
 * Builds the services one after another and drives them frame by frame. RunFrame moves real time
 * on, runs posted jobs and real-time calls, and hands over to RunGameTime unless paused; destroyed
 * objects are freed and settings saved either way. SetPaused, SetFocused and Quit compare with a
 * stored flag first, so a repeated call raises no event. Quit closes the services down in order,
 * and the destructor calls it too, so an owner need not.
 */
#include "engine/Application.h"

#include "base/Console.h"
#include "base/Files.h"
#include "engine/animation/TweenPlayer.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/java/JavaBridge.h"
#include "engine/loop/MainThread.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/Time.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/web/WebClient.h"

namespace Engine {
namespace {

using Base::Console::CallAndReport;

std::optional<Base::FolderLock> Claim(const std::optional<std::filesystem::path>& folder) {
  if (!folder) return std::nullopt;
  Base::CreateFolder(*folder);
  if (auto lock = Base::FolderLock::TryAcquire(*folder)) return lock;
  throw std::runtime_error(fmt::format("Another instance is already using the data folder {}.", folder->string()));
}

}  // namespace

/// Each may use those before it until it is destroyed, and each is published only while it stands whole.
struct Application::Services {
  Services(const ApplicationInfo& info, std::unique_ptr<IWebTransport> transport)
      : DataFolderLock(Claim(info.DataFolder)), Stored(info.DataFolder), Web(std::move(transport)) {}

  // First, so that it is released last, after Stored and everything else that might still write to
  // the folder is gone.
  std::optional<Base::FolderLock> DataFolderLock;
  Published<StoredSettings> Stored;
  Published<MainThread> Main;
  Published<Time> Clock;
  Published<Screen> Display;
  Published<JavaBridge> Java;
  Published<Assets> Catalogue;
  Published<Scheduler> Timers;
  Published<TweenPlayer> Tweens;
  Published<WorkerPool> Workers;
  /// Destroyed once the transport's thread has let go of every answer, while the services above still stand.
  struct AbandonedJobs {
    ~AbandonedJobs() { MainThread::Current().DropAbandoned(); }
  } Abandoned;
  Published<WebClient> Web;
  Published<Input> Controls;
  Published<World> Scenes;
};

// The services get this->info because the parameter of the same name has already been moved from.
Application::Application(ApplicationInfo info, std::unique_ptr<IWebTransport> transport)
    : info(std::move(info)), services(std::make_unique<Services>(this->info, std::move(transport))) {}

Application::~Application() { Quit(); }

void Application::RunFrame(Seconds elapsed) {
  if (hasQuit) return;
  services->Clock->AdvanceRealTime(ToNanoseconds(elapsed));
  services->Timers->RealTime.Advance(ToNanoseconds(elapsed));
  services->Main->RunPosted();
  services->Timers->RealTime.RunDue();
  if (!isPaused) RunGameTime(elapsed);
  services->Scenes->FreeDestroyed();
  services->Stored->SaveChanges();
}

// The clock turns the elapsed time into the delta that timers, updates and tweens share. Fixed
// steps come before Update and may run several times in a frame or not at all.
void Application::RunGameTime(Seconds elapsed) {
  const auto delta = services->Clock->BeginFrame(elapsed);
  const float deltaTime = std::chrono::duration<float>(delta).count();
  services->Timers->GameTime.Advance(delta);

  World& world = *services->Scenes;
  services->Controls->BeginFrame();
  while (services->Clock->TakeFixedStep()) world.FixedUpdate(Time::FixedDelta);
  world.Update(deltaTime);
  services->Timers->GameTime.RunDue();
  services->Tweens->Advance(delta);
  world.LateUpdate(deltaTime);
  world.LayOut();
}

void Application::Draw(IPainter& painter) {
  if (const Camera* camera = Camera::Main()) camera->Draw(painter);
  DrawCanvases(painter);
}

void Application::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) == paused) return;
  CallAndReport([&] { PauseChanged.Raise(paused); });
  // After the handlers, so that what they store on going to the background is there to be written.
  if (paused) services->Stored->Flush();
}

void Application::SetFocused(bool focused) {
  if (std::exchange(isFocused, focused) != focused) CallAndReport([&] { FocusChanged.Raise(focused); });
}

void Application::OpenThroughLink(std::string url) {
  // The job carries its own string, since the caller's may be gone when RunPosted reaches it.
  MainThread::Post([this, url = std::move(url)] { CallAndReport([&] { LinkOpened.Raise(url); }); });
}

void Application::Quit() {
  // Set before Quitting is raised, so a handler that calls Quit again returns here and IsQuitting
  // is already true.
  if (std::exchange(hasQuit, true)) return;
  CallAndReport([this] { Quitting.Raise(); });
  services->Scenes->DestroyEverything();
  services->Workers->Stop();
  services->Main->Close();
  // Last, so that settings changed by the handlers or by the scenes' destruction are in place.
  services->Stored->Flush();
}

}  // namespace Engine
