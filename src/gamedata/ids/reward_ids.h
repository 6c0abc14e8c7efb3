#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

// Save files hold these values and names: never renumber or rename a member.
// clang-format off

// Every reward of the game. League places 1 to 3 and 4 to 10 lie in separate blocks.
NAMED_ENUM(RewardIds,
  None,
  Iap1 = 1000, Iap2, Iap3, Iap4, Iap5, Iap6, Iap7, Iap8, Iap9, Iap10,
  DailyMission1 = 2000, DailyMission2, DailyMission3, DailyMission4, DailyMission5, DailyMission6,
  DailyMission7, DailyMission8, DailyMission9, DailyMission10, DailyMission11, DailyMission12,
  DailyMission13, DailyMission14, DailyMission15, DailyMission16, DailyMission17, DailyMission18,
  DailyMission19, DailyMission20,
  MatchReward1 = 3000, MatchReward2, MatchReward3, MatchReward4, MatchReward5, MatchReward6, MatchReward7,
  MatchReward8, MatchReward9, MatchReward10,
  RiggedTutorialMatchReward1 = 3250,
  MatchLoseReward1 = 3500, MatchLoseReward2, MatchLoseReward3,
  DailyMissionBigReward1 = 4000, DailyMissionBigReward2, DailyMissionBigReward3,
  PlayerLevel0 = 5000, PlayerLevel1, PlayerLevel2, PlayerLevel3, PlayerLevel4, PlayerLevel5, PlayerLevel6,
  PlayerLevel7, PlayerLevel8, PlayerLevel9, PlayerLevel10, PlayerLevel11, PlayerLevel12, PlayerLevel13,
  PlayerLevel14, PlayerLevel15, PlayerLevel16, PlayerLevel17, PlayerLevel18, PlayerLevel19, PlayerLevel20,
  LeagueRewardFarm1 = 6000, LeagueRewardFarm2, LeagueRewardFarm3,
  LeagueRewardBronze1 = 6003, LeagueRewardBronze2, LeagueRewardBronze3,
  LeagueRewardSilver1 = 6006, LeagueRewardSilver2, LeagueRewardSilver3,
  LeagueRewardGold1 = 6009, LeagueRewardGold2, LeagueRewardGold3,
  LeagueRewardPlatinum1 = 6012, LeagueRewardPlatinum2, LeagueRewardPlatinum3,
  LeagueRewardDiamond1 = 6015, LeagueRewardDiamond2, LeagueRewardDiamond3,
  LeagueRewardLegends1 = 6018, LeagueRewardLegends2, LeagueRewardLegends3,
  LeagueRewardFarm4 = 6021, LeagueRewardFarm5, LeagueRewardFarm6, LeagueRewardFarm7, LeagueRewardFarm8,
  LeagueRewardFarm9, LeagueRewardFarm10,
  LeagueRewardBronze4 = 6028, LeagueRewardBronze5, LeagueRewardBronze6, LeagueRewardBronze7,
  LeagueRewardBronze8, LeagueRewardBronze9, LeagueRewardBronze10,
  LeagueRewardSilver4 = 6035, LeagueRewardSilver5, LeagueRewardSilver6, LeagueRewardSilver7,
  LeagueRewardSilver8, LeagueRewardSilver9, LeagueRewardSilver10,
  LeagueRewardGold4 = 6042, LeagueRewardGold5, LeagueRewardGold6, LeagueRewardGold7, LeagueRewardGold8,
  LeagueRewardGold9, LeagueRewardGold10,
  LeagueRewardPlatinum4 = 6049, LeagueRewardPlatinum5, LeagueRewardPlatinum6, LeagueRewardPlatinum7,
  LeagueRewardPlatinum8, LeagueRewardPlatinum9, LeagueRewardPlatinum10,
  LeagueRewardDiamond4 = 6056, LeagueRewardDiamond5, LeagueRewardDiamond6, LeagueRewardDiamond7,
  LeagueRewardDiamond8, LeagueRewardDiamond9, LeagueRewardDiamond10,
  LeagueRewardLegends4 = 6063, LeagueRewardLegends5, LeagueRewardLegends6, LeagueRewardLegends7,
  LeagueRewardLegends8, LeagueRewardLegends9, LeagueRewardLegends10,
  TrophyRoadReward1 = 7000, TrophyRoadReward2, TrophyRoadReward3, TrophyRoadReward4, TrophyRoadReward5,
  TrophyRoadReward6, TrophyRoadReward7, TrophyRoadReward8, TrophyRoadReward9, TrophyRoadReward10,
  TrophyRoadReward11, TrophyRoadReward12, TrophyRoadReward13, TrophyRoadReward14, TrophyRoadReward15,
  TrophyRoadReward16, TrophyRoadReward17, TrophyRoadReward18, TrophyRoadReward19, TrophyRoadReward20,
  TrophyRoadReward21, TrophyRoadReward22, TrophyRoadReward23, TrophyRoadReward24, TrophyRoadReward25,
  TrophyRoadReward26, TrophyRoadReward27, TrophyRoadReward28, TrophyRoadReward29, TrophyRoadReward30,
  TrophyRoadReward31, TrophyRoadReward32, TrophyRoadReward33, TrophyRoadReward34, TrophyRoadReward35,
  TrophyRoadReward36, TrophyRoadReward37, TrophyRoadReward38, TrophyRoadReward39, TrophyRoadReward40,
  TrophyRoadReward41, TrophyRoadReward42, TrophyRoadReward43, TrophyRoadReward44, TrophyRoadReward45,
  TrophyRoadReward46, TrophyRoadReward47, TrophyRoadReward48, TrophyRoadReward49, TrophyRoadReward50,
  TrophyRoadReward51, TrophyRoadReward52, TrophyRoadReward53, TrophyRoadReward54, TrophyRoadReward55,
  TrophyRoadReward56, TrophyRoadReward57, TrophyRoadReward58, TrophyRoadReward59, TrophyRoadReward60,
  TrophyRoadReward61, TrophyRoadReward62, TrophyRoadReward63, TrophyRoadReward64, TrophyRoadReward65,
  TrophyRoadReward66, TrophyRoadReward67, TrophyRoadReward68, TrophyRoadReward69, TrophyRoadReward70,
  TrophyRoadReward71, TrophyRoadReward72, TrophyRoadReward73, TrophyRoadReward74, TrophyRoadReward75,
  TrophyRoadReward76, TrophyRoadReward77, TrophyRoadReward78, TrophyRoadReward79, TrophyRoadReward80,
  TrophyRoadReward81,
  TimedChestRewardCommon = 8000, TimedChestRewardRare, TimedChestRewardLegendary,
  TimedChestLureRewardCommon, TimedChestLureRewardRare, TimedChestLureRewardLegendary, TimedChestRewardEpic,
  TimedChestLureRewardEpic,
  RiggedTimedChest1 = 8500, RiggedTimedChest2, RiggedTimedChest3, RiggedTimedChest4, RiggedTimedChest5,
  SpinTheWheelRewardCoins1 = 9000, SpinTheWheelRewardCoins2, SpinTheWheelRewardCoins3,
  SpinTheWheelRewardCoins4, SpinTheWheelRewardCoins5,
  SpinTheWheelRewardGems1 = 9005, SpinTheWheelRewardGems2, SpinTheWheelRewardGems3, SpinTheWheelRewardGems4,
  SpinTheWheelRewardGems5,
  SpinTheWheelRewardEnergy1 = 9010, SpinTheWheelRewardEnergy2, SpinTheWheelRewardEnergy3,
  SpinTheWheelRewardEnergy4, SpinTheWheelRewardEnergy5, SpinTheWheelRewardCommon1, SpinTheWheelRewardRare1,
  SpinTheWheelRewardLegendary1, SpinTheWheelRewardPowerup1, SpinTheWheelRewardSpecialPrize1,
  SpinTheWheelMysteryGiftReward1 = 10000,
  MysteryGiftReward1 = 10250, MysteryGiftReward2, MysteryGiftReward3, MysteryGiftReward4,
  MysteryGiftReward5, RiggedMysteryGiftReward1,
  MysteryCardReward1 = 10500,
  AdMatchEnd2XReward = 11000,
  ExtraChestReward1 = 12000,
  FreeReward1 = 13000, FreeReward2, FreeReward3, FreeReward4, FreeReward5,
  LureUpgrade1 = 14000, LureUpgrade2, LureUpgrade3, LureUpgrade4, LureUpgrade5, LureUpgrade6, LureUpgrade7,
  LureUpgrade8, LureUpgrade9, LureUpgrade10, LureUpgrade11, LureUpgrade12, LureUpgrade13, LureUpgrade14,
  LureUpgrade15, LureUpgrade16,
  RiggedTutorialLureUpgrade1 = 14500);

// Packs of shards; a rigged one has scripted content.
NAMED_ENUM(ShardPackIds,
  None,
  RandomCommon = 1000, RandomRare, RandomLegendary, RandomEpic,
  RiggedPack1 = 2000, RiggedPack2, RiggedPack3, RiggedPack4, RiggedPack5, RiggedPack6, RiggedPack7,
  RiggedPack8, RiggedPack9, RiggedPack10, RiggedPack11, RiggedPack12, RiggedPack13, RiggedPack14,
  RiggedPack15, RiggedPack16, RiggedPack17, RiggedPack18, RiggedPack19, RiggedPack20,
  FreePack1 = 3000,
  PowerPack1 = 4000, PowerPack2, PowerPack3, PowerPack4, PowerPack5, PowerupRandomCommon,
  PowerupRandomCommon2 = 4006, PowerupRandomCommon3, PowerupRandomCommon4, PowerupRandomCommon5,
  RiggedPowerPack1 = 4500, RiggedPowerPack2, RiggedPowerPack3, RiggedPowerPack4, RiggedPowerPack5,
  MysteryGift1 = 5000,
  MysteryCard1 = 5500,
  MysteryGiftPack1 = 6000,
  ExtraPackCommon = 7000,
  LureRandomCommon = 8000, LureRandomRare, LureRandomLegendary, LureRandomEpic,
  RiggedLurePack1 = 9000, RiggedLurePack2, RiggedLurePack3, RiggedLurePack4, RiggedLurePack5);

// The prize tables of the wheel.
NAMED_ENUM(SpinTheWheelRewardIds,
  None,
  SpinTheWheelRewards1 = 1000, SpinTheWheelRewards2, SpinTheWheelRewards3, SpinTheWheelRewards4,
  SpinTheWheelRewards5);

// The prize tables of the mystery gift.
NAMED_ENUM(MysteryGiftRewardIds,
  None,
  MysteryGiftRewards1 = 1000, MysteryGiftRewards2, MysteryGiftRewards3, MysteryGiftRewards4,
  MysteryGiftRewards5,
  RiggedMysteryGiftRewards1 = 20001);

// clang-format on

}  // namespace Pelorix
