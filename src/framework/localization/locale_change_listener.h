#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// Keeps the text on its object bound to a key, between a prefix and a suffix, through every change of locale.
class LocaleChangeListener : public Component {
 public:
  static void Describe(Type<LocaleChangeListener>& type);
  // Adds one when the object has none.
  static Ref<LocaleChangeListener> GetLocaleChangeListenerForObject(SceneObject& object);

  void SetKey(std::string locKey, std::string newPrefix = "", std::string newSuffix = "");

  // Raised after each rewrite for a new locale.
  Event<> OnLocaleChanged;

 private:
  void Enabling() override;
  void Disabling() override { _subscription.Cancel(); }
  void LocaleChanged();
  void Render();

  bool _setKeyInEditor = false;
  std::string _key;
  std::string _prefix;
  std::string _suffix;

  std::string localizationKey;
  std::string prefix;
  std::string suffix;
  Ref<Text> target;
  Subscription _subscription;
};

}  // namespace Pelorix
