// A unit's statuses on its base: rows of dots on the front face, rows of icons on the back.
#include "battle/CompetitionStatus/statuses.h"
#include "battle/unit_base.h"
#include "host/skills.h"
#include "kit/requests.h"
#include "protocol/node_data.h"
#include "protocol/params.h"

namespace sortie::competition_status {

using namespace battle;

namespace {

struct Face {
  std::string (*name)(Unit unit);
  double anchor_x;
  double first_x;
  double pitch;
  // The sizes that a popping marker passes through. The last is its size at rest.
  double pop[4];
};
constexpr Face kFront{FrontFaceName, 0, 4000, 6000, {250, 70, 125, 100}};
constexpr Face kBack{BackFaceName, 50, 17000, 21000, {125, 35, 65, 50}};

struct Row {
  const Face& face;
  Text list;
  Text suffix;
  double below_top;
  double z_after_gain;
  double z_after_loss;
  // Without one, each marker is its status's icon.
  Text dot;
  Text sound;
};
constexpr Row kRows[] = {
    {kFront, data::Buff_Array, "_BuffPoint_", 12000, 20, 20, "zdjm-038", ""},
    {kFront, data::DeBuff_Array, "_DeBuffPoint_", 19000, 30, 30, "zdjm-039", ""},
    {kBack, data::Buff_Array, "_BuffPoint_", 25000, 20, 20, "", "common_buff"},
    {kBack, data::DeBuff_Array, "_DeBuffPoint_", 50000, 20, 30, "", "common_debuff"},
};

IdList StatusesIn(const Row& row, Unit unit) { return Node(BaseName(unit)).Kept(row.list).Ids(); }

Node Marker(const Row& row, Unit unit, double number) {
  return Node(Concat(row.face.name(unit), row.suffix, number));
}

// Returns the last marker.
Node Draw(const Row& row, Unit unit, const IdList& statuses, double z) {
  const Face& face = row.face;
  double number = 0;
  for (const Status status : statuses) {
    const Node marker = Marker(row, unit, ++number);
    Sprite(0, marker, face.name(unit),
           row.dot.empty() ? GetStatusIcon(status) : std::string(row.dot))
        .Anchor(face.anchor_x, 0)
        .Z(z)
        .Pos(face.first_x + face.pitch * (number - 1), FaceHeight() - row.below_top)
        .Scale(face.pop[3]);
  }
  return Marker(row, unit, number);
}

void Pop(const Node& marker, const Face& face) {
  marker.Run({ScaleTo(400, face.pop[0]), ScaleTo(160, face.pop[1]), ScaleTo(160, face.pop[2]),
              ScaleTo(80, face.pop[3])});
  marker.At(400).State(kHighlighted);
  marker.At(800).State(kNormal);
}

void Clear(const Row& row, Unit unit) {
  constexpr int kUsualLength = 5;
  for (int number = 1; number <= kUsualLength || Marker(row, unit, number).Exists(); ++number) {
    Marker(row, unit, number).Remove();
  }
}

}  // namespace

// The message does not say which row grew, so every row pops its last marker.
void DrawMarkersAfterGain() {
  const Unit unit = param::Role_Index.Int();
  for (const Row& row : kRows) {
    const IdList statuses = StatusesIn(row, unit);
    if (statuses.empty()) continue;
    Pop(Draw(row, unit, statuses, row.z_after_gain), row.face);
    if (!row.sound.empty()) PlaySound(0, row.sound);
  }
}

// The lost status fades out at the end of every row, whichever it stood in.
void DrawMarkersAfterLoss() {
  const Unit unit = param::Role_Index.Int();
  for (const Row& row : kRows) {
    Clear(row, unit);
    IdList statuses = StatusesIn(row, unit);
    statuses.push_back(param::StatusID.Int());
    Draw(row, unit, statuses, row.z_after_loss)
        .State(kGreyed)
        .Run({FadeTo(1000, 50)})
        .RemoveAt(1000);
  }
}

}  // namespace sortie::competition_status
