// The special kinds of node and their settings. The rules of host/scene.h hold for all of them.
#pragma once

#include "host/geometry.h"

namespace sortie::host {

// Texts.
void CreatePictureLabelByResource(Millis delay, Text node, Text parent, Text text, Text font);
void CreateRichText(Millis delay, Text node, Text parent, Text text, double wrap_width,
                    double spacing);
void SetLabelText(Millis delay, Text node, Text text);
// The box that the text wraps in; a height of 0 grows with the text.
void SetLabelSize(Millis delay, Text node, double width, double height);
void SetLabelStrokeColor(Millis delay, Text node, Text colour);
void SetLabelStrokeSize(Millis delay, Text node, double width);
// 0 left or top, 1 centre, 2 right or bottom.
void setAlignment(Millis delay, Text node, Axis axis, int alignment);
// Shows a picture label's characters one after another, each with a hop.
void SetPictureWaveShow(Millis delay, Text node, Millis interval, double height, double spacing);

// Input boxes.
void CreateInputLabel(Millis delay, Text node, Text parent, Text picture, double width,
                      double height);
void SetInputLabelRule(Millis delay, Text node, int rule, int value);
// Typing stops at this many characters.
void SetInputLabelLimit(Millis delay, Text node, double characters);
// What a label shows or the player typed; it outlasts a removal at delay 0 as custom data does.
std::string GetLabelText(Text node);

// How buttons take touches. A lower priority is asked first.
void SetButtonAnswerPriority(Millis delay, Text node, double priority);
void SetButtonCancelTouchWhenLongTouch(Millis delay, Text node, bool cancel);
void SetButtonClickDelay(Millis delay, Text node, Millis click_delay);
// How far a touch may move before it counts as a drag.
void SetButtonSuspendDragRange(Millis delay, Text node, double width, double height);
// A touch that moved ends without a click.
void SetButtonMoveNotProcessRelease(Millis delay, Text node);
// A touch that goes down on the button also reaches the scroll view beneath.
void setButtonTouchDownNotStopTransfer(Millis delay, Text node);

// Progress bars take fractions and values above 100.
void CreateProgressBarByResource(Millis delay, Text node, Text parent, Text background, Text fill);
void SetProcessBarValue(Millis delay, Text node, double percent);
void SetProgressBarProgressSprite(Millis delay, Text node, Text fill);
void SetProgressBarReverseShow(Millis delay, Text node, bool from_the_right);
void SetProgressBarHideBackGround(Millis delay, Text node, bool hidden);
// Runs the bar between two values, at `full_run` for every 100 percent.
void SetProgressBarMovie(Millis delay, Text node, double from, double to, Millis full_run);
void SetProgressBarMovieWithSetMod(Millis delay, Text node, double from, double to, Millis full_run,
                                   bool wrap);
// How long such a run takes.
Millis GetProgressBarMovieTime(double from, double to, Millis full_run);

// Containers that clip their children to a mask.
void CreateMaskedSprite(Millis delay, Text node, Text parent, Text mask_picture, Text mask_node);
void CreateMaskedSpriteWithoutMask(Millis delay, Text node, Text parent);
// Creates `mask_node` under the masked sprite as its mask.
void SetMask(Millis delay, Text mask_node, Text masked_sprite, Text picture);

// Scroll views.
void CreateScrollView(Millis delay, Text node, Text parent, double width, double height,
                      Text background, double content_width, double content_height);
// 0 horizontal, 1 vertical.
void SetScrollViewDirection(Millis delay, Text node, int direction);
void SetScrollViewShowZone(Millis delay, Text node, int zone);
void SetScrollViewContentOffset(Millis delay, Text node, Axis axis, double offset);
void LockScrollViewDrag(Millis delay, Text node, bool locked);

// A view that repeats its child without end.
void CreateTileView(Millis delay, Text node, Text parent, double width, double height);
void SetTileViewTileSize(Millis delay, Text node, double width, double height);

// Particles, and the radiating speed lines that PlayListFrame plays.
void CreateParticlelByResourceTag(Millis delay, Text node, Text parent, Text particle);
void SetParticleSystemStop(Millis delay, Text node);
void CreateDifussionLineUINode(Millis delay, Text node, Text parent, double style, double count,
                               double length, double angle, double arc_from, double arc_to);

}  // namespace sortie::host
