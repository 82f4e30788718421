// Points and sizes in UI units. x grows to the right, y upward.
#pragma once

#include "host/types.h"

namespace sortie::host {

enum Axis { kX = 0, kY = 1 };

struct Point2D {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point2D&, const Point2D&) = default;
};

// The direction from `origin` to `point`: degrees counter-clockwise from the x axis.
double GetAngleBetween2Point(Point2D point, Point2D origin);
double GetPointLength(double x1, double y1, double x2, double y2);
// The point `along` percent of the way, moved to the left of the line by `side` percent of it.
Point2D GetRelativelyPointFrom2Point(Point2D from, Point2D to, double along, double side);

double GetScreenHeightWide(Axis axis);
double GetPictureWideHeight(Text picture, Axis axis);
// How many frames a frame list has.
double GetUIListframeNumber(Text frame_list);

}  // namespace sortie::host
