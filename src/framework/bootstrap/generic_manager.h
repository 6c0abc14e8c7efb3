#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Pelorix {

NAMED_ENUM(ManagerStatus, None, WaitForMe, Done);

// The untyped part of GenericManager<T>.
class ManagerBase : public Component {
 public:
  // A manager's initialisation failed, for example while it read or mended its record; its name. It has
  // ended its initialisation anyway, so that the start-up goes on.
  static inline Event<std::string> OnInitializationFailed;
  // Whether some manager has begun its initialisation and not yet ended it. A change made then is the start's
  // own (a record mended as it is read, a catch-up on the time away), which every later start makes again.
  static bool SomeAreInitializing() { return _initializing > 0; }
  ~ManagerBase() override;

 protected:
  // Holds up the start-up and starts InitializeManager. An override calls this one first.
  virtual void OnAwake();
  // Waits for the managers it needs (UntilInitialized), sets itself up and calls EndInitialization. There is
  // no time-out: waiting for a manager of a later start-up stage hangs the start-up.
  virtual Routine InitializeManager();
  void StartInitialization();
  void EndInitialization();

 private:
  void Wake() final;
  Routine InitializeWithoutHoldingUp();
  // The manager that already stands for this one's type; when there is none, this one does from now on.
  virtual Ref<ManagerBase> GetBaseInstance() = 0;
  virtual void InitializationDone() = 0;

  static inline int _initializing = 0;
  bool _initializationStarted = false;
  bool _initializationEnded = false;
};

// A service that lives for the whole run. T is the class by which the others know it.
template <class T>
class GenericManager : public ManagerBase {
 public:
  // Set from the manager's wake on, also while it is still initialising.
  static Ref<T> Instance() { return static_cast<T*>(_instance.Get()); }
  static bool IsInitialized() { return _isInitialized; }

 private:
  Ref<ManagerBase> GetBaseInstance() final {
    if (!_instance) _instance = this;
    return _instance;
  }
  void InitializationDone() final { _isInitialized = true; }

  static inline Ref<ManagerBase> _instance;
  static inline bool _isInitialized = false;
};

// co_await UntilInitialized<SaveGameManager, GameWrapper>();
template <class... Managers>
Wait UntilInitialized() {
  return Until([] { return (Managers::IsInitialized() && ...); });
}

}  // namespace Pelorix
