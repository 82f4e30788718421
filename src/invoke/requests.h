// Everything that can be asked of the invoke module, as "inputs -> answers". A value without the
// name of a slot travels in the primary slot. A "list" is one boxed list, "boxes" fill the slot.
#pragma once

namespace sortie::invoke {

// switches.cpp
void SplitVoiceText();             // text -> style, kFirst: spoken text, kSecond: a style was given
void ResourceCodeNeedsDownload();  // code -> flag
void MaskComparisonSigns();        // text -> text
void ExtraAttributeMode();         // -> flag
void EventTestActive();            // -> flag
void RoleIsCommander();            // -> flag

// display.cpp
void DurationTextShort();      // seconds -> text
void DurationTextLong();       // seconds -> text
void DurationTextLongAlt();    // kDuration -> kDurationText
void DurationParts();          // seconds -> list of seconds, minutes, hours, days
void EquipmentLevelInfo();     // kFirst: fund -> kFirst: badge, kSecond: icon list, kThird: level
void IsSeniorFund();           // kItem -> kSenior
void FundSourceStyles();       // kFirst: fund -> kSecond: style list
void GradeTextForScore();      // kGrade: score -> kGrade: text
void BattleGradeForScore();    // kScore -> kGradePicture, kGradeCode
void StarsForValue();          // rarity -> stars
void AppearanceIconForCode();  // boxes: appearance, mark code -> picture
void CraftHeadPicture();       // -> picture
void CraftHeadSteam();         // -> picture
void RandomLoadingTip();       // -> kLoadingTip

// achievements.cpp
void AchievementStylesForTag();    // kAchievementTag -> kAchievementStyles: boxes
void NoviceGuideOpen();            // step -> flag
void RecordNewAchievementAward();  // -> an award was announced
void TagHasReadyRule();            // tag -> flag
void UniformChangeUnlocked();      // -> flag
void AchievementDemandMet();       // name -> flag

// chapters.cpp
void StoryVolumeAndChapterOfLevel();  // kLevel -> kVolumeAndChapter: two boxes
void LevelOnCooldown();               // -> kLevel, kSecondsLeft, kChapter
void IsFirstLevelOfChapter();         // level -> flag
void IsLastLevelOfChapter();          // level -> flag
void CardTooTiredCheck();             // card -> flag
void LootChapterNearlyOpen();         // kFirst: style -> kSecond: flag
void SimulationLevelOf();             // level -> kLevel
void BackupArmyLevelOf();             // level -> kLevel
void SeniorChapterGate();             // -> kFirst: closed, kSecond: reason

// buildings.cpp
void BuildingStoredFunds();         // kBuilding -> kStoredFunds: boxes
void GatherCapacityState();         // kGatherFunds: boxes -> kGatherState
void BuildableMainCityCount();      // -> kBuildableCount
void TalentCraftUpgradeReady();     // kCardTalent: list of card, category -> kUpgradeReady
void HarbourFreeUnlockAvailable();  // -> kFreeRefresh
void WorkFormationsOfCard();        // card -> list of its types, kFirst: list of all types
void WorkFormationTags();           // -> list
void WorkGoodsRulesByState();       // -> lists kFirst: free, kSecond: finished, kThird: running
void WorkUnlocked();                // -> flag
void RandomFlagProduceRule();       // -> rule

// cards.cpp
void EquipableTalentSlots();      // kCard -> kEquipableSlots: boxes
void CardArmamentFund();          // kFirst: card -> kSecond: fund
void FundCardRarity();            // kFundRarity: fund -> kFundRarity: rarity
void ReleasableTrainTypes();      // card -> no answer but ITEM_RELEASE_TRAIN_ARRAY
void NoTalentResetItems();        // card -> flag
void NoObtainedProductionFund();  // card -> flag
void ProductionFundIndex();       // card -> 0 to 6
void EnemyEquipmentScore();       // card -> 0 to 6
void CardSkillScore();            // card -> score
void EquipmentSetInfo();  // kFirst: item, kSecond: count?, kThird: card -> flag, kFirst: count,
                          // kSecond: set

// formations.cpp
void FootmanCountForValue();      // strength -> figures
void FootmanCountByTwenty();      // percent -> figures
void FormationEmpty();            // -> flag
void FormationToneRefillCost();   // kFirst: least tone -> kSecond: cost
void AssistantGroup4Flags();      // -> flag
void AssistantGroup5Flags();      // -> flag
void SameDayRevengeExists();      // record -> flag
void BattleSlotCardGeneration();  // slot -> generation

// card_filters.cpp: pages of cards -> pages of cards
void FilterSelected();  // -> flag
void FilterCardsByTankType();
void FilterCardsByNation();
void FilterCardsByShell();
void FilterCardsByTalent();
void FilterCardsByAnti();
void FilterCardsByOther();

// bag_filters.cpp: bag list -> bag list
void FilterBagByAttributeType();
void FilterBagBySlotType();
void FilterBagByLevel();
void FilterBagBySeniorType();

// bulletin.cpp
void BulletinText();       // -> text
void BulletinInWindow();   // -> flag
void ShowRatingPrompt();   // -> flag
void ShowGiftPackOffer();  // -> flag
void ShowBulletinPopup();  // -> flag

// grid.cpp
void GridCellPosition();  // kFirst, kSecond: indexes -> kFirst: x, kSecond: y
void GridMoveRule();      // kFirst, kSecond: indexes -> kFirst: rule
void GridOpenRule();      // kFirst, kSecond: indexes -> kFirst: rule
void GridAxisOfTag();     // kFirst: tag -> kFirst: axis, kSecond: index

namespace dormant {
void CardTooTiredCheck();
void FilterCardsByShell();
void FilterCardsByTalent();
void FilterCardsByAnti();
}  // namespace dormant

}  // namespace sortie::invoke
