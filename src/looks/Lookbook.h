#pragma once
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundControllers.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "looks/LookRecord.h"
#include "menus/LookDetailPanel.h"
#include "menus/LookbookPanel.h"

namespace velmora {

/// The lookbook in the main menu: a scrolling grid of the kept looks, newest first, each drawn
/// from its record, and a tap's full-size view with its score card and the Save photo button.
/// The grid opens at once with every cell in place; the cells near the view fill in first, the
/// others after them, a row a frame: a picture is built hidden, its art handed to the raster
/// workers at its draw size, and shown once rasterized, so no frame waits on a raster. Only the
/// cells near the view draw their contents.
class Lookbook : public engine::Behaviour<Lookbook> {
 public:
  static inline engine::ClassInstance<Lookbook> instance;
  engine::Weak<MenuSoundController> _menuSoundController;
  /// The grid's window and the full-size view's, switched by open/close and show/hideDetail.
  engine::Weak<engine::GameObject> containerGO;
  engine::Weak<engine::GameObject> detailGO;

  Lookbook();
  Lookbook(const Lookbook& other);
  ~Lookbook() override;

  /// Most cells that start filling in one frame (a row of the grid), and the time after which a
  /// frame starts no more of them, in milliseconds (it starts one at least).
  static constexpr int kCellsPerFrame = 3;
  static constexpr double kFillBudgetMs = 3.0;

  /// The profile panel's entry: shows the grid of the kept looks (or a line saying there is none yet).
  void open();
  /// The grid's close button.
  void close();
  /// A thumbnail's tap: the look at `index` of the grid (0 = newest) full size.
  void show(int index);
  /// The full-size view's back button.
  void hideDetail();
  /// The full-size view's Save photo button: the shown look as a photo in the pictures folder.
  void savePhoto();

  /// Takes the grid's handles (through kit::bind).
  void bind(const LookbookPanel& panel);
  /// Takes the full-size view's handles (through kit::bind).
  void bind(const LookDetailPanel& panel);

  /// The looks the grid shows, newest first.
  const std::vector<LookRecord>& shownLooks() const { return looks_; }
  /// Thumbnails in the grid, and how many of them show their picture.
  int thumbnails() const { return static_cast<int>(thumbs_.size()); }
  int picturesBuilt() const { return shownPictures_; }
  /// The cell of thumbnail `index` (null when there is none).
  engine::GameObject* thumbnail(int index) const {
    return index >= 0 && static_cast<size_t>(index) < thumbs_.size() ? thumbs_[static_cast<size_t>(index)].root.get()
                                                                     : nullptr;
  }
  /// The grid index shown full size, or -1.
  int shown() const { return shown_; }
  /// The items of the shown look its level no longer has.
  const std::vector<LookItem>& shownMissing() const { return shownMissing_; }
  /// The grid's and the full-size view's handles (for tests).
  const LookbookPanel& grid() const { return grid_; }
  const LookDetailPanel& detail() const { return detail_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct ViewWarmer;
  enum class Fill { Dormant, Rasterizing, Shown };
  void rebuild(const std::vector<LookRecord>& looks);
  bool nearView(size_t index) const;
  void startFilling(size_t index);
  void fillDetail(const LookRecord& look);
  void warmDetail();

  LookbookPanel grid_;
  LookDetailPanel detail_;
  std::vector<LookRecord> looks_;
  std::vector<LookbookThumb> thumbs_;
  std::vector<Fill> fill_;
  std::vector<engine::Weak<engine::GameObject>> pictures_;
  int shownPictures_ = 0;
  int shown_ = -1;
  bool preparePhoto_ = false;
  bool warmed_ = false;
  std::unique_ptr<ViewWarmer> warmer_;
  std::vector<LookItem> shownMissing_;
  engine::Weak<engine::GameObject> detailPicture_;
};

}  // namespace velmora
