/*
 * Ties the values of the three sound enumerations to their names and gives enumName its lookup
 * through the inspector. The tables pair names with values by number, so a change to an
 * enumeration must be repeated in its table.
 */
#include "audio/AudioLibraries.h"

#include "engine/Inspector.h"

using velmora::AudioType;
using velmora::GameplayAudioLibrary;
using velmora::MenuAudioLibrary;

ENGINE_ENUM(GameplayAudioLibrary, {{0, "ForwardClick"}, {1, "BackwardClick"}, {2, "win"}, {3, "lose"}, {4, "slider"},
                                   {5, "undo"}, {6, "variationsSound"}, {7, "ItemClickSound"}, {8, "timer"}});
ENGINE_ENUM(MenuAudioLibrary, {{0, "ForwardButtonClick"}, {1, "BackwardButtonCLick"}, {2, "Slider"}, {3, "VSPanel"},
                               {4, "LevelSelection"}, {5, "themeSelectionSpin"}});
// ForwardButtonClick also names a menu sound above; play counters are keyed by name, so the two
// share one count.
ENGINE_ENUM(AudioType, {{0, "BackButtonClick"}, {1, "ForwardButtonClick"}, {2, "ChapterUnlock"}, {3, "SliderSound"},
                        {4, "SelectedButton"}, {5, "PremiumOfferBought"}, {6, "Shuffling"}, {7, "ShuffleCompleted"},
                        {8, "PlayButtonClick"}});

namespace velmora {
namespace {
template <class E>
std::string nameVia(E v) {
  // An enumeration without a table yields its number, so timer would read 8.
  if (const auto* e = engine::Inspector::get().enumFor(typeid(E))) return e->nameOf(static_cast<int>(v));
  return std::to_string(static_cast<int>(v));
}
}  // namespace
std::string enumName(GameplayAudioLibrary v) { return nameVia(v); }
std::string enumName(MenuAudioLibrary v) { return nameVia(v); }
std::string enumName(AudioType v) { return nameVia(v); }
}  // namespace velmora
