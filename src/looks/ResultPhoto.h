#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RunWide.h"
#include "engine/render/ObjectCapture.h"
#include "engine/ui/Button.h"
#include "looks/LookRecord.h"
#include "looks/PhotoWriter.h"
#include "platform/LocalDateTime.h"

namespace velmora {

/// Saves looks as photos in the user's pictures folder: the look drawn from its record with its
/// caption at 1080 x 1920 through the renderer the screen uses, written as a PNG under
/// "Velmora/" with a name that never replaces an earlier photo. A save answers at once with a
/// toast; the picture is drawn over the next frames and encoded and written off the main
/// thread; a toast names the file when it is written, or says the folder could not be written
/// (with a log line naming the folder and the reason). It lives for the whole run, so a save
/// finishes whatever panel or scene comes next.
class ResultPhoto : public engine::Behaviour<ResultPhoto> {
 public:
  static inline engine::RunWideInstance<ResultPhoto> instance;
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;
  /// Real seconds a save waits for its pictures before drawing with what it has.
  static constexpr double kPictureWait = 3.0;

  /// The run's photo saver, made when there is none yet.
  static ResultPhoto* ensure();

  /// Saves the look on the model now (the result panels' Save photo button); outside a match
  /// it only says there is nothing to save.
  void save();
  /// Saves a given look (the lookbook's full-size view).
  void savePhoto(const LookRecord& look);
  /// Watches a Save photo button: once it shows, the look on the model is drawn ahead (its
  /// pictures rasterized at the photo's size on the raster workers), so the press finds it ready.
  void watch(engine::Button* button);
  /// Draws a look ahead of its save (a save of the same look then starts from it).
  void prepare(const LookRecord& look);

  /// The file the last finished save wrote ("" until one did).
  std::string lastPath;
  /// Why the last finished save failed ("" when it did not).
  std::string lastError;
  /// Saves asked for and not finished yet.
  int pending() const { return static_cast<int>(shots_.size()); }
  /// True while every pending save is drawn and only the writer's thread has work left: frames
  /// would change nothing until it finishes.
  bool onlyWriting() const;

  void Awake() override;
  void LateUpdate() override;

 private:
  /// One save on its way: its picture, then its capture, then its file.
  struct Shot {
    engine::Weak<engine::GameObject> picture;
    engine::ObjectCapture capture;
    bool begun = false;
    /// Real time the capture began, to stop waiting for pictures that never come.
    double begunAt = 0;
    platform::LocalDateTime when;
    std::shared_ptr<PhotoWriter::Job> job;
  };
  std::shared_ptr<Shot> makeShot(const LookRecord& look);
  /// Forgets the look drawn ahead, and its drawing.
  void dropPrepared();
  void advance(Shot& shot);
  void finished(const PhotoWriter::Result& r);
  engine::GameObject* studio();

  std::deque<std::shared_ptr<Shot>> shots_;
  /// A look drawn ahead, its capture begun, waiting for its save.
  std::shared_ptr<Shot> prepared_;
  LookRecord preparedLook_;
  std::vector<engine::Weak<engine::Button>> watched_;
  bool watchedShown_ = false;
  engine::Weak<engine::GameObject> studio_;
};

}  // namespace velmora
