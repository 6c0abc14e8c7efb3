/*
 * Keeps the player's privacy answers in one save file and the country code in another.
 * InitializeManager obtains both objects from the SaveGameManager, and the getters and setters
 * dereference them unchecked, so they may be used only after it has finished. Every setter goes
 * through one helper that saves on a real change.
 */
#include "framework/privacy/privacy_manager.h"

#include "engine/engine.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"

namespace Pelorix {
namespace {

template <class T>
void Store(T& member, const T& value) {
  // The exchange puts the new value in place before the comparison, so the save that may follow
  // finds it there. Setting an equal value causes no save.
  if (std::exchange(member, value) != value)
    SaveGameManager::Instance()->SaveGame(PrivacyManager::TESSEL_SAVE_FILE_NAME);
}

}  // namespace

REGISTER_TYPE(PrivacyManager);

void PrivacyDataObject::Describe(Type<PrivacyDataObject>& type) {
  type.Field("PseudoAnonymousAnalyticsId", &PrivacyDataObject::PseudoAnonymousAnalyticsId)
      .Field("TOSAgreed", &PrivacyDataObject::TOSAgreed)
      .Field("ConsentAsked", &PrivacyDataObject::ConsentAsked)
      .Field("ConsentGiven", &PrivacyDataObject::ConsentGiven);
}

void PrivacyExtraDataObject::Describe(Type<PrivacyExtraDataObject>& type) {
  type.Field("CountryCode", &PrivacyExtraDataObject::CountryCode)
      .Computed("CountryCodeClean", &PrivacyExtraDataObject::CountryCodeClean);
}

Routine PrivacyManager::InitializeManager() {
  co_await UntilInitialized<SaveGameManager>();
  const auto saves = SaveGameManager::Instance();
  _privacyDataObject = saves->InitializeSaveFile<PrivacyDataObject>(TESSEL_SAVE_FILE_NAME);
  _privacyDataExtraObject = saves->InitializeSaveFile<PrivacyExtraDataObject>(TESSEL_SAVE_FILE_NAME_EXTRA);
  // The texts are mended before initialisation ends, so code that waits for this manager does not
  // see them earlier.
  MendTexts({&_privacyDataObject->PseudoAnonymousAnalyticsId, &_privacyDataExtraObject->CountryCode});
  SetCountryCode();
  EndInitialization();
}

std::string PrivacyManager::ReportableCountryCode() const {
  // Consent is read on each call, so withdrawing it changes the answer to "none" at once while the
  // stored code stays.
  return ConsentGiven() ? _privacyDataExtraObject->CountryCode : _privacyDataExtraObject->CountryCodeClean();
}

void PrivacyManager::SetTOSAgreed(bool agreed) { Store(_privacyDataObject->TOSAgreed, agreed); }
void PrivacyManager::SetConsentAsked(bool asked) { Store(_privacyDataObject->ConsentAsked, asked); }
void PrivacyManager::SetConsentGiven(bool given) { Store(_privacyDataObject->ConsentGiven, given); }

void PrivacyManager::SetPseudoAnonymousAnalyticsId(const std::string& id) {
  Store(_privacyDataObject->PseudoAnonymousAnalyticsId, id);
}

}  // namespace Pelorix
