#pragma once

#include "engine/core/ref.h"

namespace Pelorix {

class ReviewManager;

class IReviewHandler {
 public:
  virtual ~IReviewHandler() = default;
  virtual void AskForReview() = 0;
};

// Shows a store's review prompt, and reports to its manager whether it did. No store is connected, so neither
// this nor the handler below shows anything.
class ReviewHandler : public IReviewHandler {
 public:
  explicit ReviewHandler(Ref<ReviewManager> reviewManager) : _reviewManager(std::move(reviewManager)) {}
  void AskForReview() override {}

 protected:
  Ref<ReviewManager> _reviewManager;
};

class ReviewHandlerAndroidGooglePlay : public ReviewHandler {
 public:
  using ReviewHandler::ReviewHandler;
};

}  // namespace Pelorix
