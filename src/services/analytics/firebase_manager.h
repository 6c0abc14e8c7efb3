#pragma once

#include <string>

#include "framework/bootstrap/generic_manager.h"

namespace Pelorix {

// Switches collection on, keeps the app-instance id as the player's analytics id, and reports screen views.
// It never asks whether the terms are agreed: only its place in the second stage of start-up sees to that.
class FirebaseManager : public GenericManager<FirebaseManager> {
 private:
  Routine InitializeManager() override;
  static void ReportScreen(const std::string& screenName);
};

}  // namespace Pelorix
