/*
 * Turns a season's result into a headline, a sentence and a picture, and hands out the reward held
 * by the league manager. ActivatePopUp chooses the three by the result, and Show fills them in.
 * The league's name and trophy are read from the manager at that moment, so the player's new tier
 * must be in place there first. OpenReward runs as an action of its own and does not depend on the
 * result shown.
 */
#include "progression/league/promotion_pop_up.h"

#include "engine/engine.h"
#include "engine/platform/random.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/popup_opener.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "progression/league/league_manager.h"
#include "progression/metapopups/show_rewards.h"

namespace Pelorix {

REGISTER_TYPE(PromotionPopUp);

void PromotionPopUp::Describe(Type<PromotionPopUp>& type) {
  type.Field("headline", &PromotionPopUp::headline)
      .Field("infoText", &PromotionPopUp::infoText)
      .Field("popUpImage", &PromotionPopUp::popUpImage)
      .Field("_trophyImage", &PromotionPopUp::_trophyImage)
      .Field("_celebration", &PromotionPopUp::_celebration)
      .Field("promoteSprite", &PromotionPopUp::promoteSprite)
      .Field("defaultSprite", &PromotionPopUp::defaultSprite)
      .Field("demoteSprite", &PromotionPopUp::demoteSprite)
      .Field("promoteHeadlines", &PromotionPopUp::promoteHeadlines)
      .Field("demoteHeadlines", &PromotionPopUp::demoteHeadlines)
      .Action("OpenReward", &PromotionPopUp::OpenReward);
}

void PromotionPopUp::ActivatePopUp(SeasonResult careerDirection) {
  switch (careerDirection) {
    case SeasonResult::Stayed:
      return Show(Localize("loc_seasonhasended"), "loc_leaguesametext1", defaultSprite);
    case SeasonResult::Promoted:
      return Show(GetRandomHeadline(promoteHeadlines), "loc_leaguepromotetext2", promoteSprite);
    case SeasonResult::WonTopLeague:
      return Show(GetRandomHeadline(promoteHeadlines), "loc_leaguepromotetext1", promoteSprite);
    case SeasonResult::Demoted:
      return Show(GetRandomHeadline(demoteHeadlines), "loc_leaguedemotetext1", demoteSprite);
  }
}

void PromotionPopUp::Show(const std::string& title, const char* infoKey, const Shared<Sprite>& sprite) {
  const LeagueDataObject& league = LeagueManager::Instance()->GetLeagueData();
  headline->SetText(title);
  // The league's name is put into the translated pattern, so each translation can place it where
  // its grammar needs it.
  infoText->SetText(FormatPattern(Localize(infoKey), {league.PlayerLeagueName()}));
  popUpImage->SetSprite(sprite);
  // Goes by the sprite and not the result, so Promoted and WonTopLeague both celebrate. The
  // promotion sprite must therefore differ from the other two.
  _celebration->SetActive(sprite == promoteSprite);
  // Not awaited: the texts are set at once, and the trophy may follow later.
  ShowIcon(_trophyImage, GameWrapper::Instance()->GetLeagueTrophyChangeAsync(league.PlayerLeague));
}

std::string PromotionPopUp::GetRandomHeadline(const std::vector<std::string>& keys) {
  // An empty list has nothing to draw from, and at would throw.
  return keys.empty() ? "" : Localize(keys.at(Random::Range(0, Count(keys))));
}

void PromotionPopUp::OpenReward() {
  const Shared<RewardConfigScriptable> reward = LeagueManager::Instance()->TakePlayerReward();
  if (reward) GiveAndShowRewards(Owner().Get<PopupOpener>(), reward, "debug", "debug");
}

}  // namespace Pelorix
