#include "looks/ResultPhoto.h"

#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "looks/LookPicture.h"
#include "looks/Toast.h"
#include "profile/Prefs.h"

namespace velmora {

namespace {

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

void ResultPhoto::savePhoto(const LookRecord& look) {
  auto shot = std::make_shared<Shot>();
  shot->when = device().now();
  std::vector<LookItem> missing;
  shot->picture = buildLookPicture(studio(), look, {static_cast<float>(kWidth), static_cast<float>(kHeight)}, true,
                                   &missing);
  for (const LookItem& m : missing)
    engine::logWarning("photo: item ", m.position, " of '", m.category, "' is no longer in level ", look.levelIndex,
                       "; the photo leaves it out");
  shots_.push_back(std::move(shot));
  Toast::show("Saving photo\u2026");
}

void ResultPhoto::LateUpdate() {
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

void ResultPhoto::advance(Shot& shot) {
  engine::GameObject* picture = shot.picture.get();
  std::string error;
  if (!shot.begun) {
    shot.begun = true;
    if (picture && shot.capture.begin(picture, kWidth, kHeight, error)) return;
  } else if (!shot.capture.ready()) {
    return;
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
