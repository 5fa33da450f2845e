#pragma once
#include <vector>

#include "looks/LookRecord.h"

namespace velmora {

/// The player's kept looks: the last kKept submitted, newest first.
class LookbookStore {
 public:
  /// How many looks are kept; the oldest beyond it go when a look is added.
  static constexpr int kKept = 50;

  virtual ~LookbookStore() = default;
  /// Keeps a look (its id is set when it is written) and lets the oldest beyond kKept go. False
  /// when it could not be written now: it is shown all the same and written on a later try.
  virtual bool add(LookRecord look) = 0;
  /// The kept looks, newest first, as last read or added.
  virtual const std::vector<LookRecord>& looks() const = 0;
  /// Reads the looks again from where they are kept (and tries again to write what waits).
  virtual void refresh() {}
  /// Looks shown but not yet written.
  virtual int unsaved() const { return 0; }
};

/// The lookbook of the running game: kept in the settings database beside the settings when the
/// game saves to a data folder, else in memory for the process.
LookbookStore& lookbook();

/// Puts a store in place of the running game's (tests and benchmarks); null restores the default.
void setLookbook(LookbookStore* store);

}  // namespace velmora
