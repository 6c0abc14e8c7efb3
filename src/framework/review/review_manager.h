#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"

namespace Pelorix {

class ReviewHandler;

struct ReviewDataObject {
  static void Describe(Type<ReviewDataObject>& type);

  std::string LastAskForReviewTime = DateTime::UnixEpoch().ToGeneral();
  int AskForReviewCount = 0;
};

// Decides whether the player may be asked to rate the game: twice at most, and a day apart.
class ReviewManager : public GenericManager<ReviewManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselReviewDataObject";
  static constexpr int MIN_TIME_BETWEEN_ASK_FOR_REVIEW = 86400;  // Seconds.
  static constexpr int MAX_ASK_FOR_REVIEW_COUNT = 2;

  static bool ReviewInitialized() { return IsInitialized(); }

  bool OkToShowAskForReview() const;
  void AskForReview() const;
  // A handler's answers.
  void AskForReviewSuccess();
  void AskForReviewFailed() {}

 private:
  Routine InitializeManager() override;

  Shared<ReviewHandler> _reviewHandler;
  Shared<ReviewDataObject> _dataObject;
};

}  // namespace Pelorix
