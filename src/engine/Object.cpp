/*
 * Tracks objects in one process-wide slot table, so a handle is checked by comparing its
 * generation with the slot's. Construction takes a slot and destruction frees it for reuse. In
 * between, markDead hides the object from find, while findExisting still reaches it until its
 * destructor runs.
 */
#include "engine/Object.h"


namespace engine {
namespace {

struct Entry {
  Object* ptr = nullptr;
  uint32_t generation = 1;
  bool alive = false;
};

// Slot 0 is never used, so a default ObjectId never matches.
struct Table {
  std::vector<Entry> entries{Entry{}};
  std::vector<uint32_t> freeSlots;
  size_t live = 0;
};

Table& table() {
  static Table t;
  return t;
}

ObjectId allocate(Object* o) {
  Table& t = table();
  uint32_t slot;
  if (!t.freeSlots.empty()) {
    slot = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(t.entries.size());
    t.entries.push_back(Entry{});
  }
  // Taken only after push_back, which may reallocate the entries and invalidate earlier
  // references.
  Entry& e = t.entries[slot];
  e.ptr = o;
  e.alive = true;
  ++t.live;
  return {slot, e.generation};
}

}  // namespace

Object::Object() : id_(allocate(this)) {}
Object::Object(const Object&) : id_(allocate(this)) {}

Object::~Object() {
  Table& t = table();
  Entry& e = t.entries[id_.slot];
  // markDead may already have taken this object off the count.
  if (e.alive) --t.live;
  e.ptr = nullptr;
  e.alive = false;
  // A new generation makes every outstanding handle to this slot stale.
  ++e.generation;
  // Generation 0 marks an empty handle in Weak, so a wrapped counter skips it.
  if (e.generation == 0) e.generation = 1;
  t.freeSlots.push_back(id_.slot);
}

bool Object::alive() const { return table().entries[id_.slot].alive; }

void Object::markDead() {
  Table& t = table();
  Entry& e = t.entries[id_.slot];
  if (e.alive) {
    e.alive = false;
    --t.live;
  }
}

Object* Object::find(ObjectId id) {
  const Table& t = table();
  if (id.slot == 0 || id.slot >= t.entries.size()) return nullptr;
  const Entry& e = t.entries[id.slot];
  return (e.generation == id.generation && e.alive) ? e.ptr : nullptr;
}

Object* Object::findExisting(ObjectId id) {
  const Table& t = table();
  if (id.slot == 0 || id.slot >= t.entries.size()) return nullptr;
  const Entry& e = t.entries[id.slot];
  return e.generation == id.generation ? e.ptr : nullptr;
}

size_t Object::liveCount() { return table().live; }

}  // namespace engine
