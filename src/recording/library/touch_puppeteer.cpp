/*
 * Moves a marker along one finger's recorded path and removes it at the end. The constructor makes
 * the marker, and each SetTime finds the frames around the time, blends them and places it.
 * SetTime gives true once no later frame is left.
 */
#include "recording/library/touch_puppeteer.h"

#include "engine/ui/ui_rect.h"
#include "recording/library/gameplay_record_player.h"

namespace Pelorix::Pendrake {

TouchPuppeteer::TouchPuppeteer(RecordTouch touch, const GameplayRecordPlayer& recordPlayer)
    : recordTouch(std::move(touch)),
      gameObject(Instantiate(recordPlayer.touchPrefab, recordPlayer.touchCanvas)) {
  // Anchors and pivot at the middle make the anchored position an offset from the canvas centre.
  const Vec2 centre(0.5f);
  const auto rect = gameObject->Get<UiRect>();
  rect->SetAnchorMin(centre);
  rect->SetAnchorMax(centre);
  rect->SetPivot(centre);
}

bool TouchPuppeteer::SetTime(float time, const GameplayRecordPlayer& recordPlayer) {
  const auto [current, next] = _cursor.MoveTo(recordTouch.frames, time);
  if (!current) return false;
  // The last frame marks the lift, so it is never shown itself; a marker that is already gone also
  // ends the touch.
  if (!next || !gameObject) {
    DestroyMarker();
    return true;
  }
  const float share = ShareOfInterval(current->elapsedTime, next->elapsedTime, time);
  const Vec2 position = recordPlayer.ToCanvasCoords(Lerp(current->position, next->position, share));
  // A NaN or infinity in either coordinate makes the sum non-finite, and the marker then keeps its
  // place.
  if (std::isfinite(position.x + position.y)) gameObject->Get<UiRect>()->SetAnchoredPosition(position);
  return false;
}

void TouchPuppeteer::DestroyMarker() const {
  if (gameObject) gameObject->Destroy();
}

}  // namespace Pelorix::Pendrake
