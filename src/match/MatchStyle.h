#pragma once
#include "engine/Math.h"

/// The match screens' colours and type sizes, in one place.
namespace velmora::matchstyle {

inline const engine::Color kInk = engine::Color::rgba(74, 22, 74);
inline const engine::Color kWhite = engine::Color::rgba(255, 255, 255);
inline const engine::Color kGold = engine::Color::rgba(255, 214, 102);
inline const engine::Color kSoft = engine::Color::rgba(255, 236, 246);
inline const engine::Color kVeil = engine::Color::rgba(40, 8, 48, 150);
inline const engine::Color kWinGlow = engine::Color::rgba(255, 232, 140);
inline const engine::Color kLoseTint = engine::Color::rgba(150, 170, 220);

inline constexpr int kTitleSize = 84;
inline constexpr int kHeadingSize = 60;
inline constexpr int kBodySize = 44;
inline constexpr int kSmallSize = 34;

}  // namespace velmora::matchstyle
