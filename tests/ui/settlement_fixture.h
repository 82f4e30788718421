// A small game for the settlements, on a screen of 1000000 by 600000. The player is past the
// novice guide and has just won level 11 with a score of 90.
#pragma once

#include "base/text.h"
#include "host/cards.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/host_test.h"

namespace sortie::headless {

// The last battle's level 11 and score 90 are given twice, in last_battle and in the globals
// CURRENT_PASSID and BATTLE_RESULT_NUM, so change them together. CURRENT_SCRAMBLE_ID 9 must
// likewise match a key of challenge_records, whose opponent 77 is named under challenge. Some
// lists repeat a mode or filter with different pictures, such as old-class and light, so that a
// test can tell which entry was taken. Card 101's looks are reached through its talents: 20 at 10
// gives 2001, which gives model 111.
inline constexpr Text kSettlementWorld = R"({
  "screen": [1000000, 600000],
  "pictures": {"*": [100000, 80000], "zdjs-004": [200000, 40000], "zdjs-003": [200000, 42000],
               "tck-012": [520000, 400000], "dj-001": [340000, 420000], "jy-009": [90000, 90000]},
  "frame_lists": {"tunkashouji": 30},
  "storage": {"Sound": "On", "Music": "On"},
  "assistant": {"4": {"41010": ["FINISH"], "41050": ["FINISH"], "41000": [1]}},
  "texts": {"jiesuan005": "{1}%", "LvUp001": "Level {1}", "LvUp002": "{1} refilled",
            "CustomInfo001": "Cards", "CustomInfo002": " xp", "chapter021": "Cleared",
            "SilverFull001": "Nearly full", "SilverFull002": "Full"},
  "styles": {
    "1": {"tags": [51], "items": [
      {"mode": "SCORE", "ratio": 10, "filter": "LOSE"}, {"mode": "SCORE", "ratio": 51, "filter": "WIN"},
      {"mode": "SCORE", "ratio": 80, "filter": "WIN"},
      {"mode": "LETTER_RESULT", "filter": "LETTER_RESULT_10", "picture": "D"},
      {"mode": "LETTER_RESULT", "filter": "LETTER_RESULT_80", "picture": "S"},
      {"mode": "LETTER_RESULT", "filter": "LETTER_RESULT_51", "picture": "B"},
      {"mode": "SERIES", "filter": "SERIES_51", "picture": "narrow"},
      {"mode": "SERIES", "filter": "SERIES_51", "picture": "win"},
      {"mode": "SERIES", "filter": "SERIES_80", "picture": "truly"},
      {"mode": "SERIES", "filter": "SERIES_80", "picture": "great"},
      {"mode": "SERIES", "filter": "SERIES_80", "picture": "victory"}]},
    "2": {"tags": [700], "items": [{"mode": "EQULEVEL", "ratio": 3}, {"mode": "EQUTYPE", "picture": "gun"}]}},
  "races": {"1": {"style": [{"mode": "CLASS_SMALL_ICON", "picture": "old-class"},
                            {"mode": "CLASS_SMALL_ICON", "picture": "light"}]}},
  "rarities": {"3": {"picture": {"1": "rank-3", "3": "row-3", "4": "frame-3"}},
               "4": {"picture": {"1": "rank-4", "3": "row-4", "4": "frame-4"}}},
  "models": {
    "101": {"head": "bust-101", "style": [{"mode": "Head_Square", "picture": "head-101"},
                                          {"mode": "SIDE_MINI", "picture": "side-101"}]},
    "111": {"head": "bust-bridal", "style": [{"mode": "MEDAL", "ratio": 1}]},
    "112": {"head": "bust-skin", "style": [{"mode": "MEDAL", "ratio": 1}]},
    "103": {"style": [{"mode": "Head_Square", "picture": "head-103"}]}},
  "cards": {
    "101": {"name": "Aster", "rarity": 4, "race": 1, "level": 12, "exp": 30, "generation": 2,
            "max_generation": 5, "tone": 150, "tags": [801],
            "talents": {"20": {"10": 2001}, "19": {"100": 1901}},
            "looks": {"2001": {"model": 111}, "1901": {"model": 112}}},
    "102": {"name": "Bruna", "rarity": 3, "level": 7, "tone": 100, "faculty_levels": {"20": 2},
            "style": [{"mode": "MBT_MARK", "sub_style": [{"mode": "JDDT_MARK", "picture": "own-class"}]}]},
    "103": {"name": "Ration", "deploy_tag": 3, "race": 1, "level": 3, "exp": 40, "absorb_exp": 50},
    "104": {"name": "Feast", "deploy_tag": 3, "level": 70, "max_level": 70}},
  "formations": {"2": {"cards": [101, 102]}},
  "funds": {
    "1": {"type": 4, "picture": "silver", "amount": 500, "bound": 1000},
    "2": {"type": 4, "picture": "iron"}, "3": {"type": 4}, "4": {"name": "Fuel", "type": 4},
    "5": {"type": 10},
    "301": {"name": "Cannon", "type": 5, "tags": [700, 90], "picture": {"5": "cannon", "9": "cannon-9"}},
    "302": {"name": "Dress", "type": 5, "tags": [84, 801], "picture": "dress"},
    "4101": {"type": 5}, "4102": {"type": 5}},
  "crafts": {"1": {"level": 5, "max_level": 60, "exp": 100, "level_exp": 200}},
  "chapters": {"1": {"name": "Lowlands", "levels": [11, 12]}},
  "last_battle": {"level": 11, "score": 90},
  "challenge": {"opponents": {"77": "Rival"}, "costs": [{"fund": 1, "value": 120}]},
  "challenge_records": {"9": {"opponent": 77, "score": 50,
    "line_up": [{"card": 101, "generation": 3, "level": 44, "trends": {"20": 10, "19": 100}}],
    "plunder": [{"fund": 1, "value": 0}, {"fund": 2, "value": 30}]}},
  "globals": {"BATTLE_ATTACK_TYPE": "PVE", "CURRENT_PASSID": 11, "CURRENT_SCRAMBLE_ID": 9,
              "BATTLE_RESULT_NUM": 90, "BATTLE_RESULT": "WIN"}
})";

// The helpers are static and keep no state of their own. They write to the host's global lists or
// read its scene, so what one call leaves in a list is still there for the next.
class SettlementTest : public HostTest {
 protected:
  using Amounts = std::vector<std::pair<Id, double>>;

  // UseDormant switches triggers under the same ui/BattleUI name, so the two places must change
  // together.
  SettlementTest() : HostTest({"invoke", "ui/BattleUI"}, kSettlementWorld) {}

  // Replaces the whole list with one encrypted record per pair, in the order given. A subject that
  // occurs twice gives two records, since amounts are not added up, and empty amounts leave an
  // empty list.
  static void SetAwards(GlobalKey list, ResourceKind kind, const Amounts& amounts) {
    // Without this reset a second call would add to the awards of the first.
    list.Set(BoxList{});
    for (const auto& [subject, value] : amounts) {
      list.Append(ResourceDataToEncryptdata({kind, subject, value}));
    }
  }
  static void AwardFunds(const Amounts& funds) {
    SetAwards(global::BATTLE_AWARD_MONEY, kFundKind, funds);
  }
  // Unlike SetAwards this appends, so calls accumulate. Each id counts as one card: to award two
  // of card 101, list it twice.
  static void AwardCards(const IdList& cards, GlobalKey list = global::BATTLE_AWARD_CARD) {
    for (const Card card : cards) list.Append(ResourceDataToEncryptdata({kCardKind, card, 1}));
  }
  // Also appends, but with the encoding for absorbed cards, which differs from that of awards; a
  // list should not mix the two.
  static void EatCards(const IdList& cards, GlobalKey list = global::BATTLE_EATED_CARD) {
    for (const Card card : cards) list.Append(AbsorbedCapsuleToEncryptdata({card, 1}));
  }

  // The dormant trigger is switched with the call's default and the live one with false, so
  // passing the arguments in the wrong order swaps their roles.
  static void UseDormant(int dormant, int live) {
    SwitchTrigger("ui/BattleUI", dormant);
    SwitchTrigger("ui/BattleUI", live, false);
  }

  // A node without a click event gives MOUSE_NONE, so a test can compare the result directly; the
  // contains check keeps at() from throwing on the absent key.
  static Id ClickOf(Text node) {
    const auto& events = Look(node).events;
    return events.contains(kClick) ? events.at(kClick) : MOUSE_NONE;
  }
  // The pictures of a node's children, in order.
  static TextList PicturesUnder(Text node) {
    // A child without a picture is not skipped, so positions here match positions among the
    // children.
    TextList pictures;
    for (const SceneNode* child : Look(node).children) pictures.push_back(child->picture);
    return pictures;
  }
  // One value per event, in order and without filtering, so the length of the result also checks
  // how many events there were.
  static BoxList ParamOfEach(const Entries& events, Text key) {
    BoxList values;
    for (const Entry& event : events) values.push_back(event.params[key]);
    return values;
  }
};

// The raid tile test spells these two picture names out as literals, so a change here has to be
// repeated there.
inline constexpr Text kLitStar = "zdjs-049";
inline constexpr Text kUnlitStar = "zdjs-051";

}  // namespace sortie::headless
