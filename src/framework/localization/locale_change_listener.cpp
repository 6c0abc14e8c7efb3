/*
 * Composes prefix, localized key and suffix into the text on the same object. A key comes either
 * from the described fields on enabling or from a caller of SetKey. Both ways render at once and
 * then subscribe to the localization manager, whose event renders the same three parts again.
 */
#include "framework/localization/locale_change_listener.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"

namespace Pelorix {

REGISTER_TYPE(LocaleChangeListener);

void LocaleChangeListener::Describe(Type<LocaleChangeListener>& type) {
  type.Field("_setKeyInEditor", &LocaleChangeListener::_setKeyInEditor)
      .Field("_key", &LocaleChangeListener::_key)
      .Field("_prefix", &LocaleChangeListener::_prefix)
      .Field("_suffix", &LocaleChangeListener::_suffix);
}

Ref<LocaleChangeListener> LocaleChangeListener::GetLocaleChangeListenerForObject(SceneObject& object) {
  const auto listener = object.Get<LocaleChangeListener>();
  return listener ? listener : object.Add<LocaleChangeListener>();
}

void LocaleChangeListener::Enabling() {
  if (_setKeyInEditor) SetKey(_key, _prefix, _suffix);
}

void LocaleChangeListener::SetKey(std::string locKey, std::string newPrefix, std::string newSuffix) {
  localizationKey = std::move(locKey);
  prefix = std::move(newPrefix);
  suffix = std::move(newSuffix);
  Render();
  // Ends the earlier subscription first, so that repeated calls of SetKey still give one rewrite
  // for each change of locale.
  _subscription.Cancel();
  _subscription =
      Listen(LocalizationManager::Instance()->OnLocaleChanged, &LocaleChangeListener::LocaleChanged);
}

void LocaleChangeListener::LocaleChanged() {
  // Rendering comes before the event, so its listeners already find the new text.
  Render();
  OnLocaleChanged.Raise();
}

void LocaleChangeListener::Render() {
  if (!target) target = Owner().Get<Text>();
  target->SetText(prefix + Localize(localizationKey) + suffix);
}

}  // namespace Pelorix
