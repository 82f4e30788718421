// The measures of the game's art, and the geometry that is done with them.
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "headless/text_map.h"
#include "host/figures.h"
#include "host/geometry.h"

namespace sortie::host {
namespace {

using namespace headless;

// The entry that stands for every tag without one of its own.
constexpr Text kAnyTag = "*";

// The state shared by the sections that fill it and the measuring functions below. The screen has
// a size even if no world sets one.
struct Art {
  Point2D screen{1136000, 640000};
  TextMap<Point2D> pictures;
  TextMap<double> frame_counts;
  // By "model/action", or by the action alone.
  TextMap<Millis> armature_times;
};

// Tries the tag, then the "*" entry, and gives a zero value when the table has neither.
template <class Value>
Value LookUp(const TextMap<Value>& table, Text tag) {
  const auto found = table.find(tag);
  return found != table.end() ? found->second : ValueOr(table, kAnyTag);
}

template <class Value>
void ReadTable(Input table, TextMap<Value>& into) {
  // Reads into the existing table, so a later world replaces the tags it names and leaves the
  // others.
  for (Input entry : table.Members()) entry.Read(into[entry.Key()]);
}

const WorldSection kScreen("screen", [](Input size) { size.Read(Service<Art>().screen); });
const WorldSection kPictures("pictures",
                             [](Input table) { ReadTable(table, Service<Art>().pictures); });
const WorldSection kFrameLists("frame_lists",
                               [](Input table) { ReadTable(table, Service<Art>().frame_counts); });
const WorldSection kArmatureTimes("armature_times", [](Input table) {
  ReadTable(table, Service<Art>().armature_times);
});

}  // namespace

double GetScreenHeightWide(Axis axis) {
  const Point2D screen = Service<Art>().screen;
  return axis == kX ? screen.x : screen.y;
}

double GetPictureWideHeight(Text picture, Axis axis) {
  // An empty name means no picture and measures 0; it must not fall through to the "*" entry.
  const Point2D size = picture.empty() ? Point2D() : LookUp(Service<Art>().pictures, picture);
  return axis == kX ? size.x : size.y;
}

double GetUIListframeNumber(Text frame_list) {
  return LookUp(Service<Art>().frame_counts, frame_list);
}

Millis GetArmatureActionTimeWithModelId(Model model, int action) {
  const auto& times = Service<Art>().armature_times;
  // Goes from the particular to the general: for model 12 and action 3 it tries "12/3", then "3",
  // then "*", and ends at 0.
  return ValueOr(times, Concat(model, "/", action), LookUp(times, Concat(action)));
}

double GetAngleBetween2Point(Point2D point, Point2D origin) {
  // Measured at `origin` from the direction of growing x, turning towards growing y. Two equal
  // points give 0.
  return RadianToAngle(std::atan2(point.y - origin.y, point.x - origin.x));
}

double GetPointLength(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

// `along` and `side` are percentages of the distance between the points, `side` being at right
// angles to the line. From (0, 0) to (100, 0), 50 along and 20 to the side give (50, 20). Equal
// points give back `from`.
Point2D GetRelativelyPointFrom2Point(Point2D from, Point2D to, double along, double side) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  return {from.x + (dx * along - dy * side) / 100, from.y + (dy * along + dx * side) / 100};
}

}  // namespace sortie::host
