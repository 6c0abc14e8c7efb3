#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Sprite;
class Text;
enum class SeasonResult;

// Tells the player how the season ended, and hands out its reward. It shares its object with a Popup, and
// with a PopupOpener for the reward popup.
class PromotionPopUp : public Component {
 public:
  static void Describe(Type<PromotionPopUp>& type);

  void ActivatePopUp(SeasonResult careerDirection);
  // Grants the reward that is waiting, if any.
  void OpenReward();

 private:
  static std::string GetRandomHeadline(const std::vector<std::string>& keys);
  void Show(const std::string& title, const char* infoKey, const Shared<Sprite>& sprite);

  Ref<Text> headline;
  Ref<Text> infoText;
  Ref<Image> popUpImage;
  // The trophy of the tier that the player is now in.
  Ref<Image> _trophyImage;
  // Shown for a good result only.
  Ref<SceneObject> _celebration;
  Shared<Sprite> promoteSprite;
  Shared<Sprite> defaultSprite;
  Shared<Sprite> demoteSprite;
  std::vector<std::string> promoteHeadlines{
      "loc_congrats", "loc_superb",     "loc_amazing",      "loc_awesome",      "loc_welldone",
      "loc_greatjob", "loc_incredible", "loc_unbelievable", "loc_winningspree", "loc_upupup"};
  std::vector<std::string> demoteHeadlines{"loc_toobad", "loc_ohsnap", "loc_ohno", "loc_darn", "loc_well"};
};

}  // namespace Pelorix
