#pragma once
#include <cstdint>
#include <string>

namespace velmora {

/// The match scene's sounds.
enum class GameplayAudioLibrary : int32_t { ForwardClick, BackwardClick, win, lose, slider, undo, variationsSound, ItemClickSound, timer };
/// The main menu's sounds.
enum class MenuAudioLibrary : int32_t { ForwardButtonClick, BackwardButtonCLick, Slider, VSPanel, LevelSelection, themeSelectionSpin };
/// The simpler menu sound set.
enum class AudioType : int32_t { BackButtonClick, ForwardButtonClick, ChapterUnlock, SliderSound, SelectedButton, PremiumOfferBought, Shuffling, ShuffleCompleted, PlayButtonClick };

std::string enumName(GameplayAudioLibrary v);
std::string enumName(MenuAudioLibrary v);
std::string enumName(AudioType v);

}  // namespace velmora
