#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class Image;
class Sprite;
class Text;
class TweenObject;

// A row of stars with a line of points: a catch's, or the record that was set with a lure.
class RecordItemStats : public Component {
 public:
  static void Describe(Type<RecordItemStats>& type);

  // The record of the lure's own fish; for the universal lure, the best of all.
  void Refresh(ItemIds lure);
  // The last `highlightableStarCount` of the filled stars are shown as newly won.
  void ActivateStars(int totalStarCount, int highlightableStarCount);
  void SetStarsState(bool active);
  void SetRecordText(int points);
  void SetPointsText(int points);

 private:
  void SetLabel(const std::string& captionKey, int points);

  Ref<Text> _recordTextLabel;
  // Both from right to left.
  std::vector<Ref<Image>> _stars;
  std::vector<Ref<TweenObject>> _starTweenObjects;
  Shared<Sprite> _starActive;
  Shared<Sprite> _starNew;
  Shared<Sprite> _starInactive;
};

}  // namespace Pelorix
