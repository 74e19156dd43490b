// The room's task flow driven by touches through the dispatcher and by the call-backs the dirt
// layer and the popups make: tap-to-fix tasks, popups returning, cleaned rooms, completion.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "game/app/Parking.h"
#include "game/menus/CommonClass.h"
#include "game/room/DirtView.h"
#include "game/routes/SceneRouter.h"
#include "tests/game/room/RoomTestSupport.h"

namespace {

using roomtest::kSquareScreen;
using roomtest::kWideScreen;
using roomtest::storedCleaned;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives a room's task flow by taps sent through the harness and checks the globals, item sprites,
// sounds and stored cleaned record that follow. A test opens a level, calls the room's addedTask
// in place of playing the dirt phase, then taps the item at opacity 254, which is the armed state.
// A mini-game tap opens a popup and sets SelectedPuzzel; finishPopup then runs the room's
// PopupCallBack, which moves the flow on to the next task or to completion. Later suites open
// rooms already stored as cleaned and compare them with rooms played to the end.
class RoomFlow : public roomtest::RoomFixture {
 protected:
  // The end of the dirt phase, as the dirt layer reports it.
  void dirtPhaseEnds() { room()->addedTask(); }

  // Taps wherever item k stands at the moment of the call, armed or not, so the same helper also
  // serves the tests that expect a tap to be ignored.
  void tapItem(int k) { harness().tap(room(), item(k)->getPosition()); }

  // The child taps the armed mini-game task k: its popup opens for the item's code.
  void openMiniGameOf(int k) {
    // Read before the tap so that it can be compared with the SelectedPuzzel the room sets when it
    // opens the popup.
    const int code = item(k)->getTag();
    tapItem(k);
    const engine::Node* popup = room()->getChildByTag(RoomView::kPopupTag);
    ASSERT_NE(popup, nullptr) << "item " << k;
    EXPECT_STREQ(popup->className(), "PopupView");
    EXPECT_EQ(popup->getLocalZOrder(), RoomView::kPopupZOrder);
    EXPECT_EQ(SelectedPuzzel, code);
    // Opening the popup already takes the item from 254 to 255, so it no longer counts as armed
    // while its mini-game is being played.
    EXPECT_EQ(item(k)->getOpacity(), 255) << "item " << k;
    EXPECT_FALSE(room()->view().handIcon->isVisible());
  }
  // The mini-game of task k is played to its end.
  void playMiniGameOf(int k) {
    const int code = item(k)->getTag();
    openMiniGameOf(k);
    finishPopup(code);
  }

  // The position must match exactly, and exactly one action must be running on the hand. A hand
  // left visible at an earlier task's place, or one with a second action stacked on it, fails.
  bool handShownAt(engine::Vec2 p) const {
    return room()->view().handIcon->isVisible() && room()->view().handIcon->getPosition() == p &&
           room()->view().handIcon->getNumberOfRunningActions() == 1;
  }
};

// --- Tap-to-fix tasks ----------------------------------------------------------------------------

TEST_F(RoomFlow, Level1TapTasksArmOneAfterAnotherWithTheHandAndEndOnItsPuzzle) {
  open(1);
  EXPECT_THAT(armedItems(), IsEmpty());
  dirtPhaseEnds();
  EXPECT_THAT(armedItems(), ElementsAre(3));
  EXPECT_TRUE(handShownAt(item(3)->getPosition()));

  // A tap on an item that is not armed, or beside every item, changes nothing and is silent.
  const std::size_t soundsBefore = world().effectFilesPlayed().size();
  // Item 4 is the second task and still waits behind item 3, so it has to keep its starting tilt
  // of -45 degrees.
  tapItem(4);
  harness().tap(room(), {300, 700});
  EXPECT_EQ(world().effectFilesPlayed().size(), soundsBefore);
  EXPECT_EQ(item(4)->getRotation(), -45.0f);
  EXPECT_EQ(room()->view().doneCount, 0);

  // Copied before the taps, so the loop compares against the targets as they stood when the first
  // task was armed.
  const std::vector<engine::Vec2> targets = room()->view().taskTargets;
  // Items 3 to 7 are tasks 0 to 4, so item k belongs on target k - 3 and brings doneCount to k -
  // 2. For k = 5 that is target 2 and a count of 3, with item 6 armed next. After k = 7 the armed
  // item is 8, which needs its popup and is therefore played outside the loop.
  for (int k = 3; k <= 7; ++k) {
    const int bursts = playsOf("Particle1.mp3");
    const int taps = playsOf("Tap Button New.mp3");
    tapItem(k);
    EXPECT_EQ(playsOf("Tap Button New.mp3"), taps + 1);
    EXPECT_EQ(item(k)->getRotation(), 0.0f) << "item " << k;
    EXPECT_EQ(item(k)->getOpacity(), 255);
    EXPECT_EQ(item(k)->getPosition(), targets[static_cast<std::size_t>(k - 3)]);
    EXPECT_EQ(playsOf("Particle1.mp3"), bursts + 1);
    EXPECT_EQ(room()->view().doneCount, k - 2);
    EXPECT_THAT(armedItems(), ElementsAre(k + 1));
    EXPECT_TRUE(handShownAt(item(k + 1)->getPosition()));
  }

  // The last task is the picture puzzle: its popup brings the cleaned look and the end.
  playMiniGameOf(8);
  EXPECT_EQ(item(8)->getFileName(), "1BgItem8.png");
  EXPECT_EQ(item(8)->getPosition(), engine::Vec2(136, 265));
  // The two advances bracket the two-second completion delay: nothing is stored at 1.9 seconds,
  // and the record is there at 2.1.
  harness().advance(1.9);
  EXPECT_FALSE(storedCleaned(1));
  harness().advance(0.2);
  EXPECT_TRUE(storedCleaned(1));
}

TEST_F(RoomFlow, AStillTiltedItemFixesItselfOnlyWhenArmed) {
  open(1);
  dirtPhaseEnds();
  // Item 5 lies tilted over the floor; it is the third task.
  tapItem(5);
  EXPECT_EQ(item(5)->getRotation(), -130.0f);
  // Each fixed item arms the next one, so items 3 and 4 must be tapped before the same tap on item
  // 5 can work.
  tapItem(3);
  tapItem(4);
  tapItem(5);
  EXPECT_EQ(item(5)->getRotation(), 0.0f);
  EXPECT_EQ(item(5)->getPosition(), engine::Vec2(448, 278));
}

TEST_F(RoomFlow, TapsAreIgnoredWhileAPopupIsOpen) {
  open(1);
  dirtPhaseEnds();
  engine::Node* popup = openStandInPopup();
  const std::size_t sounds = world().effectFilesPlayed().size();
  tapItem(3);
  EXPECT_EQ(item(3)->getRotation(), -90.0f);
  EXPECT_THAT(armedItems(), ElementsAre(3));
  EXPECT_EQ(world().effectFilesPlayed().size(), sounds);

  // Once the tagged child is gone the same tap works, which shows that the popup alone was holding
  // the task back.
  room()->removeChild(popup);
  harness().step();
  tapItem(3);
  EXPECT_EQ(item(3)->getRotation(), 0.0f);
}

TEST_F(RoomFlow, TheLastTapStartsTheTwoSecondDelayAndTapsDuringItDoNothing) {
  // This level's tasks run in the order 3, 9, 7, 8, 6, so the order comes from the level's task
  // list and not from the item numbers. taskTargets follows the same order: item 9 is task 1 and
  // item 7 is task 2.
  open(22);
  dirtPhaseEnds();
  EXPECT_THAT(armedItems(), ElementsAre(3));
  playMiniGameOf(3);
  EXPECT_EQ(item(3)->getFileName(), "22BgItem1.png");
  EXPECT_THAT(armedItems(), ElementsAre(9));
  EXPECT_TRUE(handShownAt(room()->view().taskTargets[1]));
  playMiniGameOf(9);
  EXPECT_EQ(item(9)->getFileName(), "22BgItem2.png");
  EXPECT_THAT(armedItems(), ElementsAre(7));
  EXPECT_TRUE(handShownAt(room()->view().taskTargets[2]));

  tapItem(7);
  EXPECT_THAT(armedItems(), ElementsAre(8));
  tapItem(8);
  EXPECT_THAT(armedItems(), ElementsAre(6));
  tapItem(6);
  EXPECT_THAT(armedItems(), IsEmpty());
  EXPECT_EQ(room()->view().doneCount, 5);

  const std::size_t sounds = world().effectFilesPlayed().size();
  // The taps land one second into the delay, and the record is checked at 1.0 + 1.1 = 2.1 seconds.
  // A tap that restarted the delay would put completion off until 3.0 and fail the last check; one
  // that counted again would push doneCount past 5.
  harness().advance(1.0);
  for (int k : {6, 7, 8, 3, 9}) tapItem(k);
  EXPECT_EQ(world().effectFilesPlayed().size(), sounds);
  EXPECT_EQ(room()->view().doneCount, 5);
  EXPECT_FALSE(storedCleaned(22));
  harness().advance(1.1);
  EXPECT_TRUE(storedCleaned(22));
}

// --- Popups returning
// -----------------------------------------------------------------------------

struct UnlistedCase {
  int level;
  // The value finishPopup puts into SelectedPuzzel before it runs the room's call-back.
  int code;
};

// GoogleTest finds this overload through the type's namespace and uses it to name the parameter in
// failure messages; without it the struct would be printed as raw bytes.
void PrintTo(const UnlistedCase& c, std::ostream* os) {
  *os << "level " << c.level << " code " << c.code;
}

class UnlistedCode : public RoomFlow, public ::testing::WithParamInterface<UnlistedCase> {};

TEST_P(UnlistedCode, APopupClosingForACodeTheLevelDoesNotListChangesNothing) {
  const UnlistedCase& c = GetParam();
  open(c.level);
  // Rooms with tasks are brought to the point where their first one is armed. In a room without
  // tasks this call can itself start the completion delay, as NoRoomTasks shows, and the stored
  // record would then change for a reason other than the popup.
  if (!room()->view().taskItems.empty()) dirtPhaseEnds();
  openStandInPopup();
  std::vector<std::string> pictures;
  std::vector<std::uint8_t> opacities;
  for (int k = 0; k < RoomView::kItemCount; ++k) {
    // Item numbers a level doesn't use are null. Both snapshots skip them in the same ascending
    // order, so equal vectors mean that every item present kept its picture and opacity.
    if (item(k) == nullptr) continue;
    pictures.push_back(item(k)->getFileName());
    opacities.push_back(item(k)->getOpacity());
  }
  const std::string background = room()->view().background->getFileName();
  const std::vector<int> armed = armedItems();
  const std::size_t sounds = world().effectFilesPlayed().size();

  finishPopup(c.code);
  // Longer than the two-second completion delay, so a completion started by mistake would be
  // stored by the time of the last check.
  harness().advance(3.0);

  std::vector<std::string> picturesAfter;
  std::vector<std::uint8_t> opacitiesAfter;
  for (int k = 0; k < RoomView::kItemCount; ++k) {
    if (item(k) == nullptr) continue;
    picturesAfter.push_back(item(k)->getFileName());
    opacitiesAfter.push_back(item(k)->getOpacity());
  }
  EXPECT_EQ(picturesAfter, pictures);
  EXPECT_EQ(opacitiesAfter, opacities);
  EXPECT_EQ(room()->view().background->getFileName(), background);
  EXPECT_EQ(armedItems(), armed);
  EXPECT_EQ(room()->view().doneCount, 0);
  EXPECT_EQ(world().effectFilesPlayed().size(), sounds);
  EXPECT_FALSE(storedCleaned(c.level));
}

INSTANTIATE_TEST_SUITE_P(Codes, UnlistedCode,
                         ::testing::Values(UnlistedCase{2, 52}, UnlistedCase{1, 2},
                                           UnlistedCase{6, 50}, UnlistedCase{13, 83},
                                           UnlistedCase{21, 13}, UnlistedCase{26, 50}),
                         [](const auto& tested) {
                           return "Level" + std::to_string(tested.param.level) + "Code" +
                                  std::to_string(tested.param.code);
                         });

TEST_F(RoomFlow, Level8PlaysTwoTasksThenItsDirtPhaseFromTheLeftThenItsThirdTask) {
  RoomView* r = open(8);
  // No dirt phase yet: the first room task is armed at once and the dustbin stays off screen.
  EXPECT_THAT(armedItems(), ElementsAre(5));
  EXPECT_TRUE(handShownAt(item(5)->getPosition()));
  // Kept from the start as the reference for two checks: the bin must still be exactly here after
  // three idle seconds, and must have moved more than 900 units to the right once the second task
  // is done.
  const float binX = r->view().dirtLayer->view().binBody->getPositionX();
  EXPECT_LT(binX, roomtest::visibleArea().getMinX());
  harness().advance(3.0);
  EXPECT_EQ(r->view().dirtLayer->view().binBody->getPositionX(), binX);

  playMiniGameOf(5);
  EXPECT_EQ(item(5)->getOpacity(), 0);
  EXPECT_THAT(armedItems(), ElementsAre(6));
  EXPECT_TRUE(handShownAt(r->view().taskTargets[1]));

  playMiniGameOf(6);
  EXPECT_EQ(item(6)->getOpacity(), 0);
  // Two of the three tasks are done, yet nothing is armed and the hand is hidden: the third task
  // waits for the dirt phase to end.
  EXPECT_EQ(r->view().doneCount, 2);
  EXPECT_THAT(armedItems(), IsEmpty());
  EXPECT_FALSE(r->view().handIcon->isVisible());

  // The dustbin now rolls in from the left.
  harness().advance(2.5);
  EXPECT_GT(r->view().dirtLayer->view().binBody->getPositionX(), binX + 900.0f);
  EXPECT_THAT(armedItems(), IsEmpty());

  // The dirt phase's end arms the third task, at index 2.
  dirtPhaseEnds();
  EXPECT_THAT(armedItems(), ElementsAre(3));
  EXPECT_TRUE(handShownAt(item(3)->getPosition()));
  playMiniGameOf(3);
  EXPECT_EQ(item(3)->getFileName(), "8BgItem2.png");
  harness().advance(2.1);
  EXPECT_TRUE(storedCleaned(8));
}

TEST_F(RoomFlow, Level21TellsItsTwoPuzzlesWithTheSameCodeApartByTheTaskDone) {
  open(21);
  dirtPhaseEnds();
  EXPECT_THAT(armedItems(), ElementsAre(6));
  playMiniGameOf(6);
  // The first popup changes the pictures of both items. Item 7 shows an in-between picture here
  // and gets its final one only from the second popup.
  EXPECT_EQ(item(6)->getFileName(), "21BgItem6.png");
  EXPECT_EQ(item(7)->getFileName(), "21BgItem61.png");
  EXPECT_THAT(armedItems(), ElementsAre(7));
  // Waits past the two-second completion delay to show that the first of the two popups did not
  // count as the end of the level.
  harness().advance(2.5);
  EXPECT_FALSE(storedCleaned(21));

  playMiniGameOf(7);
  EXPECT_EQ(item(7)->getFileName(), "21BgItem6.png");
  harness().advance(2.1);
  EXPECT_TRUE(storedCleaned(21));
}

TEST_F(RoomFlow, Level7BringsItsThirdItemInAndSendsItBack) {
  RoomView* r = open(7);
  dirtPhaseEnds();
  playMiniGameOf(2);
  EXPECT_EQ(item(2)->getOpacity(), 0);
  // The next task isn't armed straight away: item 3 first has to travel to its target, and it can
  // be tapped only once it is there.
  EXPECT_THAT(armedItems(), IsEmpty());
  harness().advance(1.6);
  EXPECT_EQ(item(3)->getPosition(), r->view().taskTargets[1]);
  EXPECT_THAT(armedItems(), ElementsAre(3));
  EXPECT_TRUE(handShownAt(r->view().taskTargets[1]));

  playMiniGameOf(3);
  EXPECT_EQ(item(3)->getFileName(), "7BgItem3.png");
  harness().advance(1.1);
  // Even the item's right edge lies left of the visible area, so nothing of it can be seen. By
  // this time the next task, item 4, is armed as well.
  EXPECT_LT(item(3)->getBoundingBox().getMaxX(), roomtest::visibleArea().getMinX());
  EXPECT_THAT(armedItems(), ElementsAre(4));
  playMiniGameOf(4);
  EXPECT_EQ(item(4)->getFileName(), "7BgItem4.png");
  harness().advance(2.1);
  EXPECT_TRUE(storedCleaned(7));
}

TEST_F(RoomFlow, Level14ShowsItsFilmAndClosesItsCurtainsBeforeTheOverlay) {
  open(14);
  dirtPhaseEnds();
  EXPECT_THAT(armedItems(), ElementsAre(9));
  playMiniGameOf(9);
  EXPECT_EQ(item(5)->getOpacity(), 255);
  // The checks run along one timeline counted from the popup's return: 4.1, then 9.3, then 13.3
  // and finally 14.5 seconds. The level is still not recorded at 13.3 and must be by 14.5, so here
  // completion waits for the whole sequence instead of coming two seconds after the last task.
  harness().advance(4.1);  // the projector has rolled in and the picture starts
  EXPECT_EQ(item(4)->getPositionX(), 219.0f);
  EXPECT_EQ(item(8)->getOpacity(), 255);
  harness().advance(5.2);
  EXPECT_EQ(item(3)->getOpacity(), 255);
  EXPECT_EQ(item(8)->getOpacity(), 0);
  harness().advance(4.0);  // projector out, curtains closed
  EXPECT_EQ(item(6)->getPositionX(), 978.0f);
  EXPECT_EQ(item(7)->getPositionX(), 336.0f);
  EXPECT_FALSE(storedCleaned(14));
  harness().advance(1.2);
  EXPECT_TRUE(storedCleaned(14));
}

class NoRoomTasks : public RoomFlow, public ::testing::WithParamInterface<int> {};

TEST_P(NoRoomTasks, TheLevelCompletesTwoSecondsAfterTheDirtPhase) {
  open(GetParam());
  dirtPhaseEnds();
  EXPECT_THAT(armedItems(), IsEmpty());
  // With no task to arm, the end of the dirt phase itself starts the delay, which is bracketed at
  // 1.9 and 2.1 seconds.
  harness().advance(1.9);
  EXPECT_FALSE(storedCleaned(GetParam()));
  harness().advance(0.2);
  EXPECT_TRUE(storedCleaned(GetParam()));
}

// The same two levels are also played through their real dirt phase by touches in
// RoomPlayTest.cpp; here only the end of that phase is signalled.
INSTANTIATE_TEST_SUITE_P(Levels, NoRoomTasks, ::testing::Values(17, 19));

// --- Cleaned rooms
// ----------------------------------------------------------------------------------

struct CleanedCase {
  int level;
  std::vector<std::pair<int, std::string>> pictures;  // item: picture
  std::vector<int> hidden;                            // items at opacity 0
  std::vector<int> shown;                             // items at opacity 255
  // Empty stands for the usual background, the level number followed by "Bg.jpg". Levels 6 and 15
  // name another picture.
  std::string background;
};

void PrintTo(const CleanedCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class CleanedRoom : public RoomFlow, public ::testing::WithParamInterface<CleanedCase> {};

TEST_P(CleanedRoom, OpensWithItsCleanedLookAndArmsNothing) {
  const CleanedCase& c = GetParam();
  // Must come before open, because the cleaned look is expected as soon as the room has been
  // built.
  roomtest::markCleaned(c.level);
  RoomView* r = open(c.level);
  for (const auto& [k, picture] : c.pictures) EXPECT_EQ(item(k)->getFileName(), picture);
  for (int k : c.hidden) EXPECT_EQ(item(k)->getOpacity(), 0) << "item " << k;
  for (int k : c.shown) EXPECT_EQ(item(k)->getOpacity(), 255) << "item " << k;
  EXPECT_EQ(r->view().background->getFileName(),
            c.background.empty() ? std::to_string(c.level) + "Bg.jpg" : c.background);
  // Every tap-to-fix task stands fixed at its target.
  for (std::size_t i = 0; i < r->view().taskItems.size(); ++i) {
    const engine::Sprite* s = item(r->view().taskItems[i]);
    // Only tap-to-fix tasks have to stand upright on their target; mini-game items are checked
    // through the pictures and opacities their case lists. A level without tasks skips this loop
    // altogether.
    if (s->getTag() == RoomView::kTapToFixTag) {
      EXPECT_EQ(s->getRotation(), 0.0f);
      EXPECT_EQ(s->getPosition(), r->view().taskTargets[i]);
    }
  }
  // Leaves time for anything delayed to show up, so that a task or the hand appearing late in a
  // cleaned room would be caught.
  harness().advance(6.0);
  EXPECT_THAT(armedItems(), IsEmpty());
  EXPECT_TRUE(isParked(r->view().handIcon));
}

// Lists items 31 to last, each with the picture numbered k + offset. For level 26 the offset is
// -11, so item 31 shows "26BgItem20.png" and item 36 shows "26BgItem25.png"; for level 28 it is
// +20, giving pictures 51 to 59.
std::vector<std::pair<int, std::string>> trayPicturesOnTheirPlaces(int level, int last,
                                                                   int offset) {
  std::vector<std::pair<int, std::string>> v;
  for (int k = 31; k <= last; ++k)
    v.emplace_back(k, std::to_string(level) + "BgItem" + std::to_string(k + offset) + ".png");
  return v;
}

// A case lists only what sets its level apart. Where all lists are empty, as for level 17, the
// test still checks the default background, any tap-to-fix tasks, and that nothing is armed.
INSTANTIATE_TEST_SUITE_P(
    Levels, CleanedRoom,
    ::testing::Values(
        CleanedCase{1, {{8, "1BgItem8.png"}}, {}, {}, ""},
        CleanedCase{2, {{2, "2BgItem2.png"}}, {}, {}, ""}, CleanedCase{3, {}, {2}, {}, ""},
        CleanedCase{4, {}, {5}, {}, ""}, CleanedCase{6, {}, {13, 14}, {}, "6Bg1.jpg"},
        CleanedCase{7, {{4, "7BgItem4.png"}}, {2}, {}, ""},
        CleanedCase{8, {{3, "8BgItem2.png"}}, {5, 6}, {}, ""},
        CleanedCase{9, {{2, "9BgItem2.png"}}, {}, {6}, ""},
        CleanedCase{10, {{2, "10BgItem2.png"}}, {}, {}, ""},
        CleanedCase{11, {}, {1, 2, 3}, {11, 12, 13}, ""},
        CleanedCase{12, {{2, "12BgItem2.png"}}, {}, {}, ""}, CleanedCase{13, {}, {}, {}, ""},
        CleanedCase{14, {}, {}, {3, 5}, ""}, CleanedCase{15, {}, {3}, {}, "15BgItem4.png"},
        CleanedCase{
            16, {{8, "16BgItem81.png"}, {2, "16BgItem2.png"}, {7, "16BgItem71.png"}}, {}, {}, ""},
        CleanedCase{17, {}, {}, {}, ""},
        CleanedCase{18, {{6, "18BgItem6.png"}, {7, "18BgItem4.png"}}, {}, {}, ""},
        CleanedCase{19, {}, {}, {}, ""}, CleanedCase{20, {}, {}, {}, ""},
        CleanedCase{21, {{6, "21BgItem6.png"}, {7, "21BgItem6.png"}}, {}, {}, ""},
        CleanedCase{22, {{3, "22BgItem1.png"}, {9, "22BgItem2.png"}}, {}, {}, ""},
        CleanedCase{23, {}, {7}, {}, ""}, CleanedCase{24, {{5, "24BgItem5.png"}}, {8}, {}, ""},
        CleanedCase{25, {}, {9, 10}, {}, ""},
        CleanedCase{26, trayPicturesOnTheirPlaces(26, 36, -11), {}, {}, ""},
        CleanedCase{27, trayPicturesOnTheirPlaces(27, 39, -7), {}, {}, ""},
        CleanedCase{28, trayPicturesOnTheirPlaces(28, 39, 20), {}, {}, ""}),
    [](const auto& tested) { return "Level" + std::to_string(tested.param.level); });

TEST_F(RoomFlow, ACleanedLevel14ShowsItsCurtainsOpenWithoutTheFilm) {
  roomtest::markCleaned(14);
  open(14);
  // Both items stand at the same x, 978 and 336, that the played film leaves them at, while item 4
  // waits one design width of 1024 to the left of its place at 219, at x = -805.
  EXPECT_EQ(item(6)->getPosition(), engine::Vec2(978, 432));
  EXPECT_EQ(item(7)->getPosition(), engine::Vec2(336, 433));
  EXPECT_EQ(item(4)->getPositionX(), 219.0f - 1024.0f);
}

// A room played to its end, task by task, and the same room opened again once cleaned show the
// same thing on the screen: the cleaned look is what playing every task leaves behind.
class PlayedThenCleaned : public RoomFlow, public ::testing::WithParamInterface<int> {
 protected:
  // Holds plain copies and no sprite pointers, because the played room's snapshot is still needed
  // after open has put a second room in its place.
  struct Seen {
    std::string picture;
    int opacity;
    bool visible;
    float rotation;
    engine::Vec2 at;
  };
  // What the screen shows of each item that lies (even in part) on it; off-screen items are left
  // out, as nothing of them is seen.
  std::map<int, Seen> onScreen() const {
    // The map is ordered by item number, so two snapshots list their items in the same order and
    // can be compared key by key.
    std::map<int, Seen> seen;
    for (int k = 0; k < RoomView::kItemCount; ++k) {
      const engine::Sprite* s = item(k);
      if (s == nullptr || !s->getBoundingBox().intersectsRect(roomtest::visibleArea())) continue;
      seen[k] = {s->getFileName(), s->getOpacity(), s->isVisible(), s->getRotation(),
                 s->getPosition()};
    }
    return seen;
  }

  // Taps every armed task, or plays its mini-game, until the level is recorded cleaned.
  void playToTheEnd(int level) {
    // Level 8 starts with its own tasks; its dirt phase comes after its second one.
    if (level != 8) dirtPhaseEnds();
    // waited grows only while nothing is armed and is never reset, so the 30 seconds are a budget
    // for all the pauses of the level together. The pauses are stepped by 0.25 seconds because
    // some levels move items or play a film before they arm the next task or finish.
    for (double waited = 0.0; !storedCleaned(level);) {
      const std::vector<int> armed = armedItems();
      if (armed.empty()) {
        ASSERT_LT(waited, 30.0) << "nothing armed and the level not cleaned";
        harness().advance(0.25);
        waited += 0.25;
        continue;
      }
      // These levels arm their tasks strictly one at a time, so a second armed item would mean
      // that the flow had skipped ahead.
      ASSERT_EQ(armed.size(), 1u);
      const int k = armed.front();
      const int code = item(k)->getTag();
      if (code == RoomView::kTapToFixTag) {
        tapItem(k);
      } else {
        playMiniGameOf(k);
        // After this task nothing is armed until the dirt phase is reported as over. Without the
        // call the loop would idle until its 30 seconds ran out.
        if (level == 8 && code == 77) dirtPhaseEnds();
      }
    }
  }
};

TEST_P(PlayedThenCleaned, ShowTheSameRoom) {
  const int level = GetParam();
  open(level);
  playToTheEnd(level);
  // Taken before the second open, which replaces the room that these values are read from.
  const std::map<int, Seen> played = onScreen();
  const std::string playedBackground = room()->view().background->getFileName();

  open(level);  // now recorded cleaned
  const std::map<int, Seen> cleaned = onScreen();
  EXPECT_EQ(room()->view().background->getFileName(), playedBackground);
  std::vector<int> playedItems, cleanedItems;
  for (const auto& entry : played) playedItems.push_back(entry.first);
  for (const auto& entry : cleaned) cleanedItems.push_back(entry.first);
  // An ASSERT, because the loop below looks up every played item in the cleaned map, and at()
  // throws for a missing key.
  ASSERT_EQ(playedItems, cleanedItems) << "items on the screen";
  for (const auto& [k, was] : played) {
    const Seen& is = cleaned.at(k);
    EXPECT_EQ(is.picture, was.picture) << "item " << k;
    EXPECT_EQ(is.opacity, was.opacity) << "item " << k;
    EXPECT_EQ(is.visible, was.visible) << "item " << k;
    EXPECT_EQ(is.rotation, was.rotation) << "item " << k;
    // Positions may differ by a hundredth of a unit, since a played item can arrive by a movement
    // computed in floats while a cleaned room may place it directly. Rotation has to match
    // exactly.
    EXPECT_NEAR(is.at.x, was.at.x, 0.01f) << "item " << k;
    EXPECT_NEAR(is.at.y, was.at.y, 0.01f) << "item " << k;
  }
}

// The drag levels 26 to 28 can't run through playToTheEnd: they arm several pieces at once, and
// those are dragged and not tapped. RoomPlayTest.cpp plays them.
INSTANTIATE_TEST_SUITE_P(Levels, PlayedThenCleaned,
                         ::testing::Values(1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                                           18, 19, 20, 21, 22, 23, 24, 25),
                         [](const auto& tested) { return "Level" + std::to_string(tested.param); });

// --- The router
// -----------------------------------------------------------------------------------

TEST_F(RoomFlow, DestinationTwoBuildsTheRoomOfViewNo) {
  // ViewNo chooses the level and NextNo the kind of scene, so both must be set before NextScene1
  // runs. The fixture's open is bypassed here, which leaves room() null; the room is therefore
  // taken from the running scene, with a dynamic_cast that proves its type.
  ViewNo = 12;
  harness().runEmptyScene();
  NextNo = destinationCode(Destination::Room);
  NextScene1();
  harness().step();
  const engine::Scene* scene = engine::Director::instance().getRunningScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  auto* r = dynamic_cast<RoomView*>(scene->childAt(0));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->view().background->getFileName(), "12Bg.jpg");
}

}  // namespace
