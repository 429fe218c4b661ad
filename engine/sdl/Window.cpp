#include "engine/sdl/Window.h"

#include <chrono>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/Console.h"
#include "engine/Application.h"
#include "engine/graphics/Screen.h"
#include "engine/host/QuitSignals.h"
#include "engine/loop/Time.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/ui/Input.h"

namespace Engine::Sdl {
namespace {

constexpr int SmallestHeight = 480;
constexpr int IconSide = 128;

/// The pixels of the pictures that a start rasterised, for the next start to read back.
std::optional<std::filesystem::path> KeptPicturesFolder(const Application& application) {
  const auto& data = application.Info().DataFolder;
  return data ? std::optional(*data / "Pictures") : std::nullopt;
}

class Video {
 public:
  Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back to drawing where nobody can see it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      throw NoDisplay(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

template <class T>
Handle<T> Opened(T* handle) {
  if (!handle) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  return Handle<T>(handle);
}

int WidthFor(int height) {
  return static_cast<int>(std::lround(static_cast<float>(height) * Screen::PhoneSize.x / Screen::PhoneSize.y));
}

Handle<SDL_Window> OpenWindow(const std::string& title) {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = std::max(desktop.h * 9 / 10, SmallestHeight);
  auto window = Opened(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  SDL_SetWindowMinimumSize(window.get(), WidthFor(SmallestHeight), SmallestHeight);
  return window;
}

}  // namespace

void DesktopHost::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Base::Console::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopHost::PutOnClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Base::Console::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
  }
}

/// Pictures are rasterised on every processor at once, into buffers of up to megabytes. Left to itself, the C library's
/// allocator gives each such thread an arena of its own, which keeps what the thread freed, and raises the size from
/// which it maps a buffer of its own each time such a buffer is freed, so that later ones stay in an arena for good.
/// Two arenas for all threads and a fixed size give the memory back as the pictures are done. It is set as the
/// program loads, before any thread starts, since an arena once made stays.
[[gnu::constructor]] void BoundTheAllocator() {
#if defined(__GLIBC__)
  constexpr int Arenas = 2;
  constexpr int MappedFrom = 128 << 10;
  // NOLINTNEXTLINE(concurrency-mt-unsafe): no other thread is running yet.
  mallopt(M_ARENA_MAX, Arenas);
  // NOLINTNEXTLINE(concurrency-mt-unsafe): no other thread is running yet.
  mallopt(M_MMAP_THRESHOLD, MappedFrom);
#endif
}

class Window::Impl {
 public:
  Impl(Application& application, const Sprite& icon)
      : application(application),
        window(OpenWindow(application.Info().ProductName)),
        renderer(Opened(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC))),
        painter(*renderer, KeptPicturesFolder(application)) {
    if (const auto pixels = painter.Rasterise(icon, IconSide)) SDL_SetWindowIcon(window.get(), pixels.get());
  }

  void ShowFrame(Seconds elapsed) {
    for (SDL_Event event; SDL_PollEvent(&event);) React(event);
    application.RunFrame(elapsed);
    if (!application.IsPaused()) Draw();
    Screen::Current().KeepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  void Run() {
    using Clock = std::chrono::steady_clock;
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (!isClosed && !WasQuitSignalled()) {
      const auto now = Clock::now();
      ShowFrame(now - std::exchange(lastFrame, now));

      // A display no faster than the target rate has already made the frame wait, and then nothing is slept here.
      const auto period = ToNanoseconds(Seconds(1) / std::max(Time::Current().TargetFrameRate, 1));
      nextFrame = std::max(nextFrame + period, now);
      std::this_thread::sleep_until(nextFrame);
    }
  }

 private:
  void Draw() {
    painter.BeginFrame();
    application.Draw(painter);
    painter.EndFrame();
  }

  void React(const SDL_Event& event) {
    using enum PointerEvent::Kind;
    switch (event.type) {
      case SDL_QUIT: isClosed = true; return;
      case SDL_WINDOWEVENT: return React(event.window);
      case SDL_KEYDOWN: return React(event.key);
      case SDL_TEXTINPUT: return Input::Current().Push(TypedText{event.text.text});
      case SDL_MOUSEMOTION: return PushPointer(Move, {event.motion.x, event.motion.y});
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return PushPointer(event.button.state == SDL_PRESSED ? Down : Up, {event.button.x, event.button.y});
      default: return;
    }
  }

  void React(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED: return application.SetPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return application.SetPaused(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(true);
      case SDL_WINDOWEVENT_FOCUS_LOST: return application.SetFocused(false);
      default: return;
    }
  }

  static void React(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_SPACE && !event.repeat) Input::Current().Push(KeyCode::Space);
    if (event.keysym.sym == SDLK_BACKSPACE) Input::Current().Push(KeyCode::Backspace);
  }

  void PushPointer(PointerEvent::Kind kind, Vector2 windowPoint) {
    // On a high-dpi display a window has more pixels than points.
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    SDL_GetRendererOutputSize(renderer.get(), &pixels.x, &pixels.y);
    const Vector2 point = painter.ToScreen((windowPoint + 0.5f) * Vector2(pixels) / Vector2(points));

    const bool isOnTheBars = !Rect{.Size = Screen::Current().Size}.Contains(point);
    if (kind != PointerEvent::Kind::Down || !isOnTheBars) Input::Current().Push(PointerEvent{kind, point});
  }

  Application& application;
  Video video;
  Handle<SDL_Window> window;
  Handle<SDL_Renderer> renderer;
  SdlPainter painter;
  bool isClosed = false;
};

Window::Window(Application& application, const Sprite& icon) : impl(std::make_unique<Impl>(application, icon)) {}

Window::~Window() = default;

void Window::ShowFrame(Seconds elapsed) { impl->ShowFrame(elapsed); }

void Window::Run() { impl->Run(); }

std::optional<std::string> ShowError(const std::string& title, const std::string& message) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0) return std::nullopt;
  return SDL_GetError();
}

}  // namespace Engine::Sdl
