#include <span>

#include "kit/chapter_modes.h"
#include "kit/frame_builder.h"
#include "ui/BattleUI/battle_screen.h"

namespace sortie::battle_ui {

// Everything is left hidden; the director's opening shows it.
void BuildBattleFrame() {
  BuildFrameLayers();
  for (const Text layer : kFrameLayers) Node(layer).Hide();
  BuildField();

  using Pieces = std::span<const BannerPiece>;
  const Pieces banner = IsSeniorBattle() ? Pieces(kCrossWipePieces) : Pieces(kShutterPieces);
  for (const BannerPiece piece : banner) BuildPiece(piece, 0).Hide();
}

}  // namespace sortie::battle_ui
