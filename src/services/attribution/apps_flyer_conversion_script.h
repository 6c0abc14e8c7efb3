/*
 * Relays the attribution service's callbacks to listeners that the service does not know. The back
 * end calls the component through IConversionListener, the component hands the text to its
 * AppsFlyerEvents member, and that raises the matching static event. AppsFlyerManager subscribes
 * to all four.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/attribution/apps_flyer_back_end.h"

namespace Pelorix {

// The attribution service's callbacks, as events.
struct AppsFlyerEvents {
  // Static, so that a listener can subscribe without having an instance of the script.
  static inline Event<std::string> OnConversionDataSuccess;
  static inline Event<std::string> OnConversionDataFail;
  static inline Event<std::string> OnAppOpenAttribution;
  static inline Event<std::string> OnAppOpenAttributionFailure;

  void ConversionSuccess(const std::string& text) const { OnConversionDataSuccess.Raise(text); }
  void ConversionDataFail(const std::string& text) const { OnConversionDataFail.Raise(text); }
  void AppOpenAttribution(const std::string& text) const { OnAppOpenAttribution.Raise(text); }
  void AppOpenAttributionFailure(const std::string& text) const { OnAppOpenAttributionFailure.Raise(text); }
};

// The listener that the attribution service is given. It must outlive the scene of the managers.
class AppsFlyerConversionScript : public Component, public IConversionListener {
 public:
  // The JSON goes on as it came; parsing is left to whoever listens.
  void onConversionDataSuccess(const std::string& conversionData) override {
    listener.ConversionSuccess(conversionData);
  }
  void onConversionDataFail(const std::string& error) override { listener.ConversionDataFail(error); }
  void onAppOpenAttribution(const std::string& attributionData) override {
    listener.AppOpenAttribution(attributionData);
  }
  void onAppOpenAttributionFailure(const std::string& error) override {
    listener.AppOpenAttributionFailure(error);
  }

 private:
  // Has no state of its own: the events are static, so two scripts would raise the same ones.
  AppsFlyerEvents listener;
};

}  // namespace Pelorix
