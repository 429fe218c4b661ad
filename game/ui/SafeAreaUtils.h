#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// The part of the screen that no notch or rounded corner covers.
namespace Traffic::SafeAreaUtils {

enum class SimulatedDeviceType { None, iPhoneX, iPhoneXsMax, Pixel3XL, OneVision, Notchless };

/// Stands in for the real screen, to try a layout on another phone.
inline SimulatedDeviceType SimulatedDevice = SimulatedDeviceType::None;

/// In pixels.
[[nodiscard]] Base::Rect GetScreenSafeArea();
/// Of the simulated device, as fractions of the screen.
[[nodiscard]] Base::Rect GetSafeAreaForDevice();
[[nodiscard]] Base::Rect GetNormalizedSafeArea();
[[nodiscard]] Base::Rect GetCanvasSafeArea(Base::Vector2 referenceResolution);

[[nodiscard]] Base::Vector2 GetCanvasResolution(const Engine::Canvas& canvas);
/// Null when the element lies in no active canvas.
[[nodiscard]] const Engine::Canvas* GetRootCanvas(const Engine::RectTransform& rectTransform);
/// The object's size, at the position of one of its corners; both in the units of its root canvas.
[[nodiscard]] Base::Rect RectangleAt(Base::Vector2 corner, const Engine::SceneObject& object,
                                     const Engine::Canvas& rootCanvas);

[[nodiscard]] bool IsPortrait();

}  // namespace Traffic::SafeAreaUtils
