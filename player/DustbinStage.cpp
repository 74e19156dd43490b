// The dustbin stage of a room: the rings round the trash say it may be picked up; each piece is
// carried onto the dustbin, where it drops in.

#include "player/Gestures.h"
#include "player/PlayerPace.h"
#include "player/RoomKnowledge.h"
#include "player/ScreenReading.h"
#include "player/Strategies.h"

namespace player {

namespace {

// A press that caught nothing (the layer had just stopped taking touches): try again later.
constexpr double kRetrySeconds = 0.1;

bool trashMayBePicked(const engine::Node* dirt) {
  return firstChildWhere(dirt, [](const engine::Node* n) {
           return isTrashRing(n) && n->getOpacity() == kGhostOpacity;
         }) != nullptr;
}

}  // namespace

Plan carryTrashToDustbin(PlayContext& c, NodeRef dirtLayer, bool& carried) {
  carried = false;
  const engine::Node* dirt = dirtLayer.get();
  if (dirt == nullptr || !trashMayBePicked(dirt)) co_return;
  const NodeRef bin(
      firstChildWhere(dirt, [](const engine::Node* n) { return isDustbin(n) && isOnScreen(n); }));
  if (!bin) co_return;
  std::vector<engine::Node*> pieces = childrenWhere(dirt, [](const engine::Node* n) {
    return isTrash(n) && n->getOpacity() == 255 && isShown(n) && hasSize(n) && isOnScreen(n);
  });
  if (pieces.empty()) co_return;
  const NodeRef piece(nearestTo(pieces, worldCentre(bin.get())));

  c.lookFor("a piece of trash that follows the finger");
  std::vector<Follower> followers;
  co_await pressAndWatch(c, touchPoint(piece.get()), dirtLayer, followers);
  // The layer takes the first piece under the finger, which may lie over the one aimed at.
  const Follower* held = nullptr;
  for (const Follower& f : followers)
    if (const engine::Node* n = f.node.get(); n != nullptr && isTrash(n)) held = &f;
  if (held == nullptr || !bin) {
    c.finger().lift();
    co_await c.frame();
    co_await c.wait(kRetrySeconds);
    co_return;
  }

  c.lookFor("the trash to drop into the dustbin");
  const Follower carriedPiece = *held;
  auto dropped = [&] { return !stillFollows(carriedPiece, c.finger()); };
  co_await glideTo(c, fingerFor(carriedPiece, worldCentre(bin.get())), kCarryStep, dropped);
  const double end = c.now() + kDropSeconds;
  while (!dropped() && c.now() < end) co_await c.frame();
  carried = dropped();
  c.finger().lift();
  co_await c.frame();
  if (carried) c.progress();
}

}  // namespace player
