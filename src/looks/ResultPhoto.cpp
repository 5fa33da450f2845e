#include "looks/ResultPhoto.h"

#include "audio/MomentSounds.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/assets/AssetCache.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "looks/LookPicture.h"
#include "looks/Toast.h"
#include "profile/Prefs.h"

namespace velmora {

namespace {

// Whether two records draw the same photo (the date and the store's id are not on it).
bool samePicture(LookRecord a, LookRecord b) {
  a.id = b.id = 0;
  a.date.clear();
  b.date.clear();
  return a == b;
}

std::string fileOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ResultPhoto* ResultPhoto::ensure() {
  if (ResultPhoto* p = instance.adopt()) return p;
  if (!engine::World::exists()) return nullptr;
  auto* p = engine::GameObject::Create("ResultPhoto")->AddComponent<ResultPhoto>();
  return instance.registeredObject() ? instance.registeredObject() : p;
}

void ResultPhoto::Awake() { instance.claim(this); }

engine::GameObject* ResultPhoto::studio() {
  if (engine::GameObject* s = studio_.get()) return s;
  // Pictures wait here to be captured: the studio's canvas is switched off, so the screen never
  // draws them (a capture draws its picture alone).
  engine::GameObject* s = engine::GameObject::Create("Studio", gameObject());
  s->transform().stretch();
  s->AddComponent<engine::Canvas>()->setEnabled(false);
  studio_ = s;
  return s;
}

void ResultPhoto::save() {
  std::optional<LookRecord> look = currentLook();
  if (!look) {
    Toast::show("There is no look to photograph");
    return;
  }
  savePhoto(*look);
}

std::shared_ptr<ResultPhoto::Shot> ResultPhoto::makeShot(const LookRecord& look) {
  auto shot = std::make_shared<Shot>();
  std::vector<LookItem> missing;
  shot->picture = buildLookPicture(studio(), look, {static_cast<float>(kWidth), static_cast<float>(kHeight)}, true,
                                   &missing);
  for (const LookItem& m : missing)
    engine::logWarning("photo: item ", m.position, " of '", m.category, "' is no longer in level ", look.levelIndex,
                       "; the photo leaves it out");
  return shot;
}

void ResultPhoto::prepare(const LookRecord& look) {
  if (prepared_ && samePicture(preparedLook_, look)) return;
  dropPrepared();
  prepared_ = makeShot(look);
  preparedLook_ = look;
  std::string error;
  prepared_->begun = true;
  prepared_->begunAt = engine::World::current().unscaledTime();
  // Ahead of a tap that may never come, the model's layers stay the screen's: their rasters at
  // the photo's size are asked for when the photo is wanted (a quarter of the peak memory).
  if (!prepared_->capture.begin(prepared_->picture.get(), kWidth, kHeight, error,
                                engine::ObjectCapture::Pictures::Missing)) {
    engine::logWarning("photo: cannot draw the look ahead: ", error);
    dropPrepared();
  }
}

void ResultPhoto::dropPrepared() {
  if (prepared_)
    if (engine::GameObject* p = prepared_->picture.get()) engine::World::current().Destroy(p);
  prepared_.reset();
}

void ResultPhoto::savePhoto(const LookRecord& look) {
  std::shared_ptr<Shot> shot;
  if (prepared_ && samePicture(preparedLook_, look) && prepared_->picture.get()) {
    shot = std::move(prepared_);
    shot->capture.askForAll();
    shot->begunAt = engine::World::current().unscaledTime();  // the wait counts from the tap
  } else {
    shot = makeShot(look);
  }
  dropPrepared();
  shot->when = device().now();
  shots_.push_back(std::move(shot));
  MomentSounds::play(Moment::SavePhoto);
  Toast::show("Saving photo\u2026");
}

void ResultPhoto::watch(engine::Button* button) {
  if (button) watched_.emplace_back(button);
}

void ResultPhoto::LateUpdate() {
  // A Save photo button coming into view: the look on the model will be the photo's.
  bool shown = false;
  std::erase_if(watched_, [](const engine::Weak<engine::Button>& b) { return !b.get(); });
  for (const auto& b : watched_) shown = shown || b->gameObject()->activeInHierarchy();
  // Only with a window: there the pictures rasterize on the raster workers. Headless, drawing
  // ahead would rasterize them all on one frame for a photo that may never be asked for.
  if (shown && !watchedShown_ && engine::AssetCache::get().screen())
    if (std::optional<LookRecord> look = currentLook()) prepare(*look);
  if (!shown && watchedShown_ && prepared_) {
    // The panel went (its scene with it, or hidden) without a save: the drawing is not needed.
    dropPrepared();
  }
  watchedShown_ = shown;
  // The oldest save in drawing is advanced one step a frame; the others wait their turn, so a
  // frame never draws two photos.
  for (auto& s : shots_)
    if (!s->job) {
      advance(*s);
      break;
    }
  while (!shots_.empty() && shots_.front()->job && shots_.front()->job->done.load()) {
    finished(shots_.front()->job->result);
    shots_.pop_front();
  }
}

bool ResultPhoto::onlyWriting() const {
  if (shots_.empty()) return false;
  for (const auto& s : shots_)
    if (!s->job || s->job->done.load()) return false;
  return true;
}

void ResultPhoto::advance(Shot& shot) {
  engine::GameObject* picture = shot.picture.get();
  std::string error;
  const double now = engine::World::current().unscaledTime();
  if (!shot.begun) {
    shot.begun = true;
    shot.begunAt = now;
    if (picture && shot.capture.begin(picture, kWidth, kHeight, error)) return;
  } else if (!shot.capture.drawn()) {
    // Drawn on one frame and read back on the next, so no frame waits for both.
    if (!shot.capture.ready()) {
      if (now - shot.begunAt < kPictureWait) return;
      engine::logWarning("photo: pictures still rasterizing after ", kPictureWait, " s; drawing with what is ready");
    }
    if (shot.capture.onScreenRenderer() && shot.capture.draw(error)) return;
  }
  SDL_Surface* pixels = error.empty() ? shot.capture.finish(error) : nullptr;
  if (picture) engine::World::current().Destroy(picture);
  if (!pixels) {
    // Nothing was drawn: the writer reports it like any other failure, in order.
    engine::logError("photo: cannot draw the photo: ", error.empty() ? "the picture is gone" : error);
  }
  shot.job = PhotoWriter::get().queue(pixels, shot.when);
}

void ResultPhoto::finished(const PhotoWriter::Result& r) {
  if (r.ok) {
    lastPath = r.path;
    lastError.clear();
    engine::logDebug("photo: saved ", r.path);
    Toast::show("Photo saved: " + fileOf(r.path));
    return;
  }
  lastError = r.error;
  engine::logError("photo: cannot save into '", r.folder, "': ", r.error);
  Toast::show(r.folder.empty() ? "Couldn't save the photo: no pictures folder"
                               : "Couldn't save the photo: " + r.folder + " can't be written");
}

}  // namespace velmora

using velmora::ResultPhoto;

ENGINE_INSPECT(ResultPhoto) {
  cls.instance([]() -> engine::Component* { return ResultPhoto::ensure(); })
      .field("lastPath", &ResultPhoto::lastPath)
      .field("lastError", &ResultPhoto::lastError)
      .property("pending", [](ResultPhoto& p) { return p.pending(); })
      .op("save", &ResultPhoto::save);
}
