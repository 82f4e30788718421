// The mission screen's frame: its tabs with their green spots, the page buttons and the way back.
#include <algorithm>

#include "host/messages.h"
#include "host/texts.h"
#include "kit/forms.h"
#include "kit/guide.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/AwardUI/missions.h"
#include "ui/controls.h"

namespace sortie::award_ui {
namespace {

struct TabLook {
  Text picture, colour, outline;
};
constexpr TabLook kSelectedTab{"kpxx-038", "SC_059", "SC_060"};
constexpr TabLook kPlainTab{"kpxx-039", "SC_058", "IC_002"};

constexpr Text kCaption = "_Text";
constexpr Text kGreenSpot = "_GreenSpot";

// Tabs are numbered from 1 in the order of Categories. Building, spotting and selecting each count
// them anew, so they have to walk the same order.
Node Tab(int number) { return Node(Concat(kTouchLayer, "_FunctionBT_", number)); }

// Raises a click on the tab, so a choice made by the code takes the same way through SelectTab as
// one made by the player.
void Select(Text tab) { ProcessUIObjectCustomEvent(0, tab, kClick); }

Node SideButton(Text name, Text picture, double y, MouseEventId event) {
  Node button = Button(0, name, kTouchLayer, picture).Pos(ScreenWidth() - 76000, y).OnClick(event);
  ui::SteadyClicks(button);
  return button;
}

void DrawSideButtons() {
  SideButton("AwardListUI_CommonDialog_Button_Up", "cj-002", 445000, MOUSE_MISSION_PAGE_UP)
      .Keep(data::Current_Page, 1);
  SideButton("AwardListUI_CommonDialog_Button_Down", "cj-001", 255000, MOUSE_MISSION_PAGE_DOWN)
      .Keep(data::Current_Page, 1);
  const std::string back = kTouchLayer + "_MissonBackBT";
  // Paired with the PopBackButton in CloseScreen.
  PushBackButton(back);
  SideButton(back, "zj-020", 85000, MOUSE_MISSION_CLOSE);
}

void DrawTab(int number, const Category& category) {
  // Each tab starts out plain; the click that follows the build gives one of them the selected
  // look. The tag kept here is how SelectTab learns the category.
  const Node tab = Button(0, Tab(number), kTouchLayer, kPlainTab.picture)
                       .Anchor(0, 50)
                       .Pos(10000, ScreenHeight() - 70000 - 65000 * (number - 1))
                       .Keep(data::Button_Function, category.tag)
                       .OnClick(MOUSE_MISSION_TAB);
  Label(0, tab + kCaption, tab, category.caption, 22)
      .Pos(PictureCentre(kPlainTab.picture))
      .Colour(kPlainTab.colour)
      .Outline(2000, kPlainTab.outline);
  // Hidden until ShowGreenSpots has checked the category's missions.
  Sprite(0, tab + kGreenSpot, tab, "zjm-011")
      .Pos(PictureWidth(kPlainTab.picture) - 8000, PictureHeight(kPlainTab.picture) - 8000)
      .Hide();
}

// The caller decides whether there is a page to turn to. A refusal shows a toast and leaves the
// page number alone; otherwise the number is set before the message, because DrawPage reads it.
void TurnPage(Id step, bool possible, Text refusal) {
  if (!possible) return ShowToast(GetClientShow(refusal));
  global::CURRENT_PAGE.Set(global::CURRENT_PAGE.Int() + step);
  SendMessageForUIDelay(0, UI_MISSION_LIST);
}

}  // namespace

void OpenScreen() { SendMessageForUIDelay(0, UI_MISSION_BUILD); }

void BuildScreen() {
  const Node screen = ui::FillScreen(Sprite(0, kScreen, kJuniorForm, "zjm-047"));
  FullScreen(0, kTouchLayer, screen, "IC_023").TakeTouches();
  DrawSideButtons();

  const std::vector<Category> categories = Categories();
  IdList tags;
  for (const Category& category : categories) tags.push_back(category.tag);
  // Kept in tab order, so that SelectTab can match tags to tab numbers without asking the host
  // again.
  screen.Keep(data::Button_Function, tags);

  std::string remembered_tab;
  for (int number = 0; const Category& category : categories) {
    DrawTab(++number, category);
    // After an award the screen is rebuilt, and this finds the tab the player was on. The global
    // is reset once matched, so the next ordinary opening starts without it.
    if (category.tag != global::REFRESH_ATTRILABEL.Int()) continue;
    remembered_tab = Tab(number).name();
    global::REFRESH_ATTRILABEL.Set(0);
  }

  // Has to be set before the message goes out, since ShowGreenSpots reads it: a name there stops
  // the jump to a green tab.
  param::Refresh.Set(remembered_tab);
  SendMessageForUIDelay(0, UI_MISSION_SPOTS);
  if (!categories.empty()) Select(remembered_tab.empty() ? Tab(1).name() : remembered_tab);
}

void ShowLoading() {
  CloneAllMessageParam();
  Frames(0, kTouchLayer + "_Fraps", kTouchLayer, "xuxiankuang")
      .Pos(ScreenCentre())
      .Scale(50)
      .Opacity(150)
      .Loop(80);
}

// The click raised here comes after the build's own, so a fresh screen ends on its first green tab.
void ShowGreenSpots(Version version) {
  int first_green = 0;
  for (int number = 0; const Category& category : Categories()) {
    const bool green = std::ranges::any_of(MissionsOf(category.tag, version), IsFetchable);
    Node(Tab(++number) + kGreenSpot).Visible(green);
    if (green && first_green == 0) first_green = number;
  }
  if (version == Version::kLive && first_green != 0 && param::Refresh.String().empty()) {
    Select(Tab(first_green));
  }
}

void SelectTab() {
  constexpr Millis kLoadTime = 200;
  ShowWaitBox(kLoadingWait);
  const Tag selected = ClickedNode().Kept(data::Button_Function).Int();
  // Repaints all the tabs, not just two, so the tab selected before needs no record of its own.
  for (int number = 0; const Tag tag : Node(kScreen).Kept(data::Button_Function).Ids()) {
    const TabLook& look = tag == selected ? kSelectedTab : kPlainTab;
    const Node tab = Tab(++number).Picture(look.picture);
    const Node caption = Node(tab + kCaption).Colour(look.colour);
    SetLabelStrokeColor(0, caption, look.outline);
  }

  global::CURRENT_STYLE.Set(selected);
  // A remembered page serves one selection and is then cleared; without one the list starts at
  // page 1. If the list has shrunk since, DrawPage pulls the number back to the last page.
  const Id remembered_page = global::REFRESH_PAGE.Int();
  global::CURRENT_PAGE.Set(remembered_page != 0 ? remembered_page : 1);
  if (remembered_page != 0) global::REFRESH_PAGE.Set(0);
  // The list is asked for after the same delay as the wait box is hidden, so the two changes fall
  // together.
  SendMessageForUIDelay(kLoadTime, UI_MISSION_LIST);
  HideWaitBox(kLoadTime);
}

void TurnPageUp() { TurnPage(-1, global::CURRENT_PAGE.Int() > 1, "TaskInfo001"); }

void TurnPageDown() {
  TurnPage(1, global::CURRENT_PAGE.Int() < global::CURRENT_MAX_PAGE.Int(), "TaskInfo002");
}

void CloseScreen() {
  SendMessageForUIDelay(0, UI_MISSION_CLOSE_BEGIN);
  Node(kScreen).Remove();
  PopBackButton();
  // While the receiving step is still open, leaving does not count as the novice's second step,
  // and the guide is reported as pending. Otherwise the leaving step is finished here.
  if (NoviceStepIsOpen(kReceiveAwardStep)) {
    SendMessageForUIDelay(0, UI_MISSION_GUIDE_PENDING);
  } else {
    FinishNoviceStep(kLeaveMissionsStep);
    SendMessageForUIDelay(0, UI_MISSION_GUIDE_DONE);
  }
  SendMessageForUIDelay(0, UI_MISSION_CLOSED);
  SendMessageForUIDelay(0, UI_MISSION_CLOSE_END);
}

void RefreshAfterAward() {
  // Reacts only when the message is about the mission held in CURRENT_TASK_PRODUCE_LINE; changes
  // to other production lines pass by.
  if (global::CURRENT_TASK_PRODUCE_LINE.Int() != param::CurrentLine.Int()) return;
  // With the screen closed there is nothing to redraw, and opening it again here would surprise
  // the player.
  if (!Node(kTouchLayer).Exists()) return;
  // Tab and page are saved before the rebuild is asked for: BuildScreen takes the tab back and
  // SelectTab the page.
  global::REFRESH_ATTRILABEL.Set(global::CURRENT_STYLE.Get());
  global::REFRESH_PAGE.Set(global::CURRENT_PAGE.Get());
  FinishNoviceStep(kReceiveAwardStep);
  GuideThrough(kLeaveMissionsStep);
  // It carries the `Refresh` of the last build. After a fresh opening that is empty, and the click
  // on the green tab uses the remembered page up.
  SendMessageForUIDelay(0, UI_MISSION_SPOTS);
  SendMessageForUIDelay(0, UI_MISSION_OPEN);
}

}  // namespace sortie::award_ui
