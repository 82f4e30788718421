// The scene tree. An operation acts after its delay, at once for 0, and looks its names up when it
// is due; on a missing node it does nothing. Queries see only what has already happened.
#pragma once

#include "host/box.h"
#include "host/geometry.h"

namespace sortie::host {

enum TouchPhase { kClick = 0, kPress = 1, kEditBegin = 9, kEditEnd = 10 };
enum SpriteState { kNormal = 0, kGreyed = 1, kHighlighted = 2 };
enum FlowMode {
  kRowCentred = 0,
  kRowFromLeft = 1,
  kRowFromRight = 2,
  kColumnCentred = 3,
  kColumnFromTop = 4,
  kColumnFromBottom = 5,
};

// Creating under a name in use replaces that node and its subtree. A layer starts with anchor
// (0, 0), a picture or label with (50, 50).
void CreateUINodeSpriteByResourceTag(Millis delay, Text node, Text parent, Text picture);
void CreateUINodeListFrameByResourceTag(Millis delay, Text node, Text parent, Text frame_list);
void CreateUINodeLabelByResourceTag(Millis delay, Text node, Text parent, Text text, Text font,
                                    double size);
void CreateUINodeButtonByResourceTag(Millis delay, Text node, Text parent, Text picture,
                                     Text caption, Text font, double size);
void CreateLayer(Millis delay, Text node, Text parent, Text colour, double width, double height);
// With its subtree. Removing one of the host's layers empties it.
void RemoveUINode(Millis delay, Text node, bool cleanup);
// Moves a node, with its subtree, under another parent.
void RefatherUINode(Millis delay, Text node, Text parent);

// A position is relative to the parent's bottom-left corner. Anchors and scales are percentages.
void SetUINodePos(Millis delay, Text node, double x, double y);
void SetAnchorPoint(Millis delay, Text node, double x, double y);
// A higher z draws above its siblings.
void SetPosZ(Millis delay, Text node, double z);
// A negative scale mirrors.
void SetScale(Millis delay, Text node, Axis axis, double percent);
void SetFlip(Millis delay, Text node, Axis axis, bool flipped);
void setSkew(Millis delay, Text node, Axis axis, double degrees);
// Degrees count clockwise.
void SetRotate(Millis delay, Text node, double degrees);
// 0 to 255.
void SetOpacity(Millis delay, Text node, double opacity);
void SetVisible(Millis delay, Text node, bool visible);
void SetUIWideHeight(Millis delay, Text node, Axis axis, double length);
// Scales the node to fit a box.
void SetScaleFitContentSize(Millis delay, Text node, double width, double height);
void SetScaleFitContentSizeWithType(Millis delay, Text node, double width, double height,
                                    double percent, int type);
// Brings the node in front of its siblings.
void SetChildForeFront(Millis delay, Text node, bool in_front);

// Colours any kind of node by a colour tag.
void SetLabelColor(Millis delay, Text node, Text colour);
void SetColor(Millis delay, Text node, double red, double green, double blue);
void SetSpriteState(Millis delay, Text node, SpriteState state);
// Replaces the picture of a button or sprite.
void SetButtonImage(Millis delay, Text node, Text picture);
// A pass lasts the list's frame count times `frame_time`.
void PlayListFrame(Millis delay, Text node, Millis frame_time, double passes, bool loop);

// Replace or extend the flow groups that a node belongs to.
void SetUIObjectFunction(Millis delay, Text node, const IdList& groups);
void AddUIObjectFunction(Millis delay, Text node, const IdList& groups);
// Lines up the container's children of one group in creation order; a negative gap overlaps them.
void SetFlowArrange(Millis delay, Text container, Id group, FlowMode mode, double gap);

// The data of a node removed at delay 0 stays readable until the handler ends.
void SetUINodeStringCustomData(Millis delay, Text node, Text key, const Box& value);
Box GetUINodeStringCustomData(Text node, Text key);
bool CheckUINodeStringHasCustomData(Text node, Text key);

// The mouse event that a touch phase raises, in place of the earlier one; -1 raises nothing.
void SetUINodeEventId(Millis delay, Text node, TouchPhase phase, MouseEventId id);
// Raises the node's mouse event as a touch would.
void ProcessUIObjectCustomEvent(Millis delay, Text node, TouchPhase phase);
// A layer that takes touches keeps them from the nodes below it.
void SetLayerTouch(Millis delay, Text node, bool takes_touches);
// The node touched last, "" before the first touch, and where it was touched.
std::string GetCurCustomMouseUINode();
double GetCurTouchPosX();
double GetCurTouchPosY();

// A missing node answers false, "", 0 or an empty list.
bool GetUIObjectIsExist(Text node);
bool GetUIObjectIsVisiable(Text node);
std::string GetUIObjectFather(Text node);
TextList GetNodeAllChildren(Text node, bool whole_subtree);
double GetUIPos(Text node, Axis axis, bool on_screen);
// The unscaled size; that of a wrapped text includes all its lines.
double GetControlHeightWide(Text node, Axis axis);

// A text that no earlier call gave, for the names of throw-away nodes.
std::string GetOnlyStr();
// Free the pictures and cached frames that no node uses.
void RemoveUnusedTexturesDelay(Millis delay);
void ClearAllSpriteFrames(Millis delay);

}  // namespace sortie::host
