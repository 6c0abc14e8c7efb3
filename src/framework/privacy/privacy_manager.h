#pragma once

#include <string>

#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"

namespace Pelorix {

struct PrivacyDataObject {
  static void Describe(Type<PrivacyDataObject>& type);

  // The analytics service's instance id, once that is known.
  std::string PseudoAnonymousAnalyticsId = "anon";
  bool TOSAgreed = false;
  bool ConsentAsked = false;
  bool ConsentGiven = false;
};

struct PrivacyExtraDataObject {
  static void Describe(Type<PrivacyExtraDataObject>& type);

  // What is reported in place of the country without the player's consent.
  std::string CountryCodeClean() const { return "none"; }

  std::string CountryCode = "none";
};

// The player's answers on privacy. The terms of service gate the second stage of start-up.
class PrivacyManager : public GenericManager<PrivacyManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselPrivacyDataObject";
  static constexpr const char* TESSEL_SAVE_FILE_NAME_EXTRA = "TesselPrivacyExtraDataObject";

  bool TOSAgreed() const { return _privacyDataObject->TOSAgreed; }
  bool ConsentAsked() const { return _privacyDataObject->ConsentAsked; }
  bool ConsentGiven() const { return _privacyDataObject->ConsentGiven; }
  const std::string& PseudoAnonymousAnalyticsId() const {
    return _privacyDataObject->PseudoAnonymousAnalyticsId;
  }
  // The country as analytics may report it.
  std::string ReportableCountryCode() const;

  // Each of these saves when the value changes.
  void SetTOSAgreed(bool agreed);
  void SetConsentAsked(bool asked);
  void SetConsentGiven(bool given);
  void SetPseudoAnonymousAnalyticsId(const std::string& id);

 private:
  Routine InitializeManager() override;
  // Nothing tells the game its country yet, so the stored one stays.
  void SetCountryCode() {}

  Shared<PrivacyDataObject> _privacyDataObject;
  Shared<PrivacyExtraDataObject> _privacyDataExtraObject;
};

}  // namespace Pelorix
