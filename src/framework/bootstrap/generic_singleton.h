#pragma once

#include "engine/platform/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Pelorix {

// The untyped part of GenericSingleton<T>.
class SingletonBase : public Component {
 public:
  // A singleton with fields of its own begins its Describe with `type.Base<SingletonBase>()`.
  static void Describe(Type<SingletonBase>& type);

 protected:
  // In place of Wake; only the object that becomes the instance gets it.
  virtual void OnAwake() {}

  bool _dontDestroyOnLoad = true;
};

// A controller of which there is one at a time. A second one destroys its whole object when it wakes. One
// that belongs to its scene has `_dontDestroyOnLoad` off.
template <class T>
class GenericSingleton : public SingletonBase {
 public:
  // Searches the loaded scenes when none is known, and logs an error when there is none.
  static Ref<T> Instance() {
    if (_instance || Application::IsQuitting()) return _instance;
    _instance = Scenes::Find<T>();
    if (!_instance) Log::Error("Couldn't find an instance of type {}", TypeName(typeid(T)));
    return _instance;
  }
  // Neither searches nor logs.
  static bool InstanceExists() { return static_cast<bool>(_instance); }
  static bool Initialized() { return _initialized; }

 protected:
  virtual void Initialize() { _initialized = true; }

 private:
  void Wake() final {
    // A look-up may have found this very object before it woke.
    if (_instance && _instance.Target() != this) return Owner().DestroyNow();
    _initialized = false;
    _instance = static_cast<T*>(this);
    if (_dontDestroyOnLoad) Owner().KeepAcrossScenes();
    Initialize();
    OnAwake();
  }

  static inline Ref<T> _instance;
  static inline bool _initialized = false;
};

}  // namespace Pelorix
