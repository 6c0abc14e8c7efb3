/*
 * Gates the review prompt on a count and a time kept in a save file. AskForReview checks them and
 * passes the request to the handler but changes neither; they move only in AskForReviewSuccess,
 * which also saves them.
 */
#include "framework/review/review_manager.h"

#include "engine/engine.h"
#include "framework/review/review_handler.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"
#include "gamedata/time/time_manager.h"

namespace Pelorix {

REGISTER_TYPE(ReviewManager);

void ReviewDataObject::Describe(Type<ReviewDataObject>& type) {
  type.Field("LastAskForReviewTime", &ReviewDataObject::LastAskForReviewTime)
      .Field("AskForReviewCount", &ReviewDataObject::AskForReviewCount);
}

Routine ReviewManager::InitializeManager() {
  _reviewHandler = MakeShared<ReviewHandlerAndroidGooglePlay>(this);
  // InitializeSaveFile reads from the directory that SaveGameManager sets in its own
  // initialization, so that must have ended first.
  co_await UntilInitialized<SaveGameManager, TimeManager>();
  _dataObject = SaveGameManager::Instance()->InitializeSaveFile<ReviewDataObject>(TESSEL_SAVE_FILE_NAME);
  MendText(_dataObject->LastAskForReviewTime);
  EndInitialization();
}

bool ReviewManager::OkToShowAskForReview() const {
  // Comes before the time is looked at, so the stored time cannot hold back a first request.
  if (_dataObject->AskForReviewCount == 0) return true;
  if (_dataObject->AskForReviewCount >= MAX_ASK_FOR_REVIEW_COUNT) return false;
  const DateTime lastAsked = DateTime::Parse(_dataObject->LastAskForReviewTime).value_or(DateTime()).ToUtc();
  // With a count of 1, 86,399 seconds since the last success refuse and 86,400 allow.
  return (TimeManager::TimeNow() - lastAsked).TotalSeconds() >= MIN_TIME_BETWEEN_ASK_FOR_REVIEW;
}

void ReviewManager::AskForReview() const {
  if (ReviewInitialized() && OkToShowAskForReview()) _reviewHandler->AskForReview();
}

void ReviewManager::AskForReviewSuccess() {
  if (!ReviewInitialized()) return;
  ++_dataObject->AskForReviewCount;
  _dataObject->LastAskForReviewTime = TimeManager::TimeNow().ToIso();
  SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME);
}

}  // namespace Pelorix
