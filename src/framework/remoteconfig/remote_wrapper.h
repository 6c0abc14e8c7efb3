#pragma once

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace Pelorix {

// The base of a holder that builds itself from remote values once they are there, and again after a late
// answer.
class RemoteWrapper : public Object {
 public:
  // Its owner runs this, and must outlive it.
  Routine Initialize();
  void LoadRemotesNow();

  bool Initialized() const { return _initialized; }
  bool RemoteDataLoaded() const { return _remoteDataLoaded; }

  Event<> OnInitialized;
  // Not raised when the values were there before Initialize.
  Event<bool> OnDataLoaded;

 protected:
  // An override reads its values and calls this one.
  virtual void LoadRemotes() { _remoteDataLoaded = true; }

 private:
  bool _initialized = false;
  bool _remoteDataLoaded = false;
};

}  // namespace Pelorix
