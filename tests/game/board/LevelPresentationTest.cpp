/*
 * Plays small levels and checks what the player would see: the layers of ground pieces, a car's
 * motion per frame, the pictures drawn and a light's stance. The fixture looks pieces up by
 * position under Board/Terrain, so a level must be playing first. The last test drives a pose
 * recording on an object of its own instead.
 */
#include <filesystem>
#include <set>

#include "engine/scene/Assets.h"
#include "game/board/CarPositionHistory.h"
#include "game/board/Terrain.h"
#include "tests/support/GameplayTest.h"

namespace Traffic {
namespace {

using namespace Testing;
using namespace testing;
using Base::Vector3;

class LevelPresentationTest : public GameplayTest {
 protected:
  // A piece has to stand exactly at x, z, in the level or its border: the search result is
  // dereferenced at once.
  static Engine::SceneObject& PieceAt(int x, int z) {
    const auto pieces = Find("Board/Terrain")->Children();
    return **std::ranges::find(pieces, Vector3(x, 0, z), &Engine::SceneObject::Position);
  }

  static std::vector<std::string> LayersAt(int x, int z) {
    RecordingPainter painter;
    PieceAt(x, z).Require<TerrainRenderer>().Draw(painter, {});
    std::vector<std::string> layers;
    for (const auto& item : painter.Items) layers.push_back(std::filesystem::path(item.What).stem());
    return layers;
  }
};

TEST_F(LevelPresentationTest, StreetsAndTheirKerbsRunOnIntoAnInertBorder) {
  Play(LevelOf({"....", ".###", ".#..", ".=..", ".#..", ".#.."}, {CarAt(1, 1, 0, MovementType::TurnRight)}));

  // The border is ten cells deep on each side: (4 + 20) * (6 + 20) = 624 pieces, less the 24 of
  // the level, leaves 600. Only those 24 carry a Terrain.
  EXPECT_THAT(Find("Board/Terrain")->Children(), Contains(Field(&Engine::SceneObject::Name, "fake")).Times(600));
  EXPECT_THAT(Find("Board/Terrain")->GetAllInChildren<Terrain>(), SizeIs(24));
  EXPECT_THAT(LayersAt(1, -10), ElementsAre("asphalt", "lane_straight"));
  EXPECT_THAT(LayersAt(2, -10), Contains("kerb_edge").Times(1));
  EXPECT_THAT(LayersAt(-3, -3), Not(Contains(StartsWith("kerb"))));
  EXPECT_THAT(LayersAt(1, 2), ElementsAre("asphalt", "zebra"));
  EXPECT_THAT(LayersAt(1, 4), ElementsAre("asphalt", "lane_bend"));
  // Cell (2, 3) has street on two sides, at (1, 3) and (2, 4); cell (0, 5) touches it only across
  // the corner, at (1, 4).
  EXPECT_THAT(LayersAt(2, 3), Contains("kerb_outer"));
  EXPECT_THAT(LayersAt(0, 5), Contains("kerb_inner"));

  EXPECT_EQ(PieceAt(1, 3).Local.Rotation, Heading(90));
  EXPECT_EQ(PieceAt(2, 4).Local.Rotation, Base::NoRotation);
  // A car's position is its front cell: heading 0 from (1, 1), it reaches back over (1, 0) and
  // leaves (1, 2) free.
  EXPECT_TRUE(PieceAt(1, 0).Require<Terrain>().IsThereAnyCarHere());
  EXPECT_FALSE(PieceAt(1, 2).Require<Terrain>().IsThereAnyCarHere());
}

TEST_F(LevelPresentationTest, AVehicleGlidesBetweenFixedStepsAndDropsItsArrowAfterTheTurn) {
  Play(TwoJunctions({CarAt(4, 5, 0, MovementType::TurnLeft)}));
  TapCar(0);
  for (int frame = 0; frame < 6; ++frame) {
    const float before = Find("Car 0")->Position().z;
    application->RunFrame(1s / 60.0);
    EXPECT_NEAR(Find("Car 0")->Position().z - before, CarSimulationState::NavigationSpeed / 60, 0.001);
  }
  EXPECT_THAT(Drawn(), Contains("art/board/arrows/TurnLeft.svg"));
  ASSERT_TRUE(RunUntil([] { return State().Cars[0].HasCompletedItsAction; }));
  EXPECT_THAT(Drawn(), Not(Contains(HasSubstr("arrows"))));
}

TEST_F(LevelPresentationTest, EveryPictureOfACrowdedLevelAndItsBoostersExists) {
  Inject("{}");
  game = Start(30).Result();
  std::set<std::string> pictures;
  for (const auto& booster : BoosterDatabase::Get()->IngameBoosters) {
    const auto request = game->OnItemClicked(booster->Id);
    for (int look = 0; look < 4; ++look) {
      // The first look records the screen before the tap; the other three follow half a second
      // apart, so that short-lived pictures are caught too.
      for (const std::string& drawn : Drawn()) pictures.insert(drawn);
      if (look == 0) TapCar(0);
      RunFor(0.5s);
    }
  }
  std::erase_if(pictures, [](const std::string& drawn) { return !drawn.ends_with(".svg"); });
  // Guards the loop below, which would pass on an empty set.
  EXPECT_GT(pictures.size(), 50);
  for (const std::string& picture : pictures) EXPECT_TRUE(Engine::Assets::ReadFile(picture)) << picture;
}

TEST_F(LevelPresentationTest, ALightStandsUprightOnItsVerge) {
  LevelData level = Blocked();
  level.Lights = {{4, 6}};
  Play(level);
  TrafficLight& light = *Board().TrafficLights[0];
  EXPECT_EQ(Cell::Nearest(light.Model().Position()), (Cell{5, 6}));
  EXPECT_NEAR(light.Model().InWorld().Forward().z, 1, 0.001);
  EXPECT_THAT([&] { light.Rotate(45); }, ThrowsMessage<std::invalid_argument>(HasSubstr("by 45 degrees")));
}

TEST_F(LevelPresentationTest, APoseRecordingPlaysBackwardsToItsStart) {
  Engine::SceneObject& object = AddObject();
  auto& history = object.Add<CarPositionHistory>();
  std::vector<float> seen;
  const auto finished = history.FinishedRewinding.Subscribe([&] { seen.push_back(-1); });

  history.StartRecording({{7, 0, 0}});
  for (const float x : {8.0f, 9.0f}) {
    object.Local.Position.x = x;
    RunFrames();
  }
  history.StopRecording();
  history.Rewind();
  for (int step = 0; step < 4; ++step) {
    RunFrames();
    seen.push_back(object.Position().x);
  }
  // Frames one and two give 9 and 8. The third restores the start pose and raises the event before
  // the test reads the position, hence -1 ahead of 7; the fourth shows that the object then stays
  // put.
  EXPECT_THAT(seen, ElementsAre(9, 8, -1, 7, 7));
}

}  // namespace
}  // namespace Traffic
