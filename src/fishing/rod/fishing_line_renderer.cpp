#include "fishing/rod/fishing_line_renderer.h"

#include "duels/duel/duel_manager.h"
#include "engine/engine.h"
#include "engine/render/line_renderer.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/rod/lure_base.h"
#include "fishing/rod/rod.h"

namespace Pelorix {
namespace {

// Shares of the line's length: it bellies up behind a flying lure, and hangs from a floating one.
constexpr float kFlyingSag = -0.08f;
constexpr float kSlackSag = 0.035f;
constexpr float kSagChangePerSecond = 0.3f;
// Tied to the top of the float, a slack line stays out of the water.
constexpr float kKnotHeight = 0.4f;

}  // namespace

REGISTER_TYPE(FishingLineRenderer);

void FishingLineRenderer::Describe(Type<FishingLineRenderer>& type) {
  type.Field("_aiRod", &FishingLineRenderer::_aiRod);
}

void FishingLineRenderer::Wake() {
  _lineRenderer = Owner().Get<LineRenderer>();
  BreakLine();
}

void FishingLineRenderer::Enabling() {
  if (_aiRod) return;
  for (Event<>* lineComesIn : {&DuelManager::OnDuelLoadResults, &Rod::OnFishingEnded,
                               &FishingManager::OnFishCatched, &CatchingUI::OnFishEscape}) {
    ListenWhileEnabled(*lineComesIn, &FishingLineRenderer::BreakLine);
  }
}

void FishingLineRenderer::StartTracking(const Ref<SceneObject>& newLure) {
  _currentLure = newLure->Get<LureBase>();
  _lineRenderer->Sag = kFlyingSag;
}

void FishingLineRenderer::BreakLine() {
  _currentLure = nullptr;
  _lineRenderer->SetPointCount(0);
}

void FishingLineRenderer::TrackLure() {
  if (!_currentLure || !_throwPoint) return BreakLine();
  _lineRenderer->SetPointCount(2);
  _lineRenderer->SetPoint(0, _throwPoint->Position());
  _lineRenderer->SetPoint(1, _currentLure->FloatPosition() + kUp * kKnotHeight);
  const float sag = _currentLure->HasFishOn() ? 0 : _currentLure->HasLanded() ? kSlackSag : kFlyingSag;
  _lineRenderer->Sag = MoveTowards(_lineRenderer->Sag, sag, kSagChangePerSecond * GameTime::Delta());
}

}  // namespace Pelorix
