#pragma once

// How the game shares the screen with the shell, which has a button in each top corner and its item bar at the bottom.
namespace Traffic::HudLayout {

/// What the board must stay clear of, from the edges of the safe area.
inline constexpr float TopInset = 380;
inline constexpr float BottomInset = 340;
inline constexpr float SideInset = 16;

// Canvas sorting orders, all under the shell's.
inline constexpr int FrostOrder = -30;
inline constexpr int ViewsOrder = -20;
inline constexpr int ToastOrder = -10;

}  // namespace Traffic::HudLayout
