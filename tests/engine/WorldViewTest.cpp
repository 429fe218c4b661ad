/*
 * Checks how the world is seen and moved: sprites, rays, bodies, particles and animations. The
 * camera looks straight down, so x runs to the right on the screen and z upwards, and tests turn
 * world units into pixels about the screen's centre. They place objects, let time pass with RunFor
 * where it matters, and compare the recorded vertices or the state of the components.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingPainter.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

/// The camera stands over (3, 5) and shows 100 pixels a unit.
class WorldViewTest : public EngineTest {
 protected:
  WorldViewTest() {
    camera.Object().Local.Position = {3, 20, 5};
    // The orthographic size is half the height that is shown. A 200th of the height in pixels is
    // therefore 100 pixels a unit.
    camera.OrthographicSize = Screen::PhoneSize.y / 200;
  }

  static SceneObject& AddAt(Vector3 position, float heading = 0) {
    SceneObject& object = AddObject();
    object.Local = {position, Base::RotationAbout(Base::UpAxis, heading)};
    return object;
  }

  /// Without the background.
  std::vector<RecordingPainter::Item> Drawn() {
    RecordingPainter painter;
    application->Draw(painter);
    // Skips the first item, so something must have been drawn even when a test expects nothing
    // else.
    return {painter.Items.begin() + 1, painter.Items.end()};
  }

  Camera& camera = AddObject().Add<Camera>();
  Vector2 center = Screen::PhoneSize / 2.0f;
};

TEST_F(WorldViewTest, ASpriteIsDrawnWhereItsObjectStandsWithItsTopForward) {
  SceneObject& car = AddAt({4, 0, 7}, 90);
  // Turned by 90 degrees, the car's front points along x and its right side along -z. The body's
  // front right corner is 0.5 ahead and 0.5 to the right of the car, at (4.5, 6.5), which is (1.5,
  // 1.5) from the camera and so 150 pixels each way.
  car.AddChild("Body").Add<SpriteRenderer>(Sprite{"body"}, Vector2(1, 2), 1).Object().Local.Position.z = -0.5f;
  car.Add<SpriteRenderer>(Sprite{"arrow"}, Vector2(1), 2);

  const auto drawn = Drawn();

  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].What, "body");
  const auto frontRight = std::ranges::find(drawn[0].Vertices, Vector2(1, 1), &Vertex::SpritePoint);
  EXPECT_THAT(frontRight->Position, IsNear(center + Vector2(150, 150)));
}

TEST_F(WorldViewTest, ARayThroughTheScreenFindsTurnedBoxesNearestFirst) {
  auto& ground = AddAt({3, -1, 5}).Add<BoxCollider>(Vector3(0), Vector3(10, 1, 10));
  auto& bus = AddAt({3, 0, 5}, 45).Add<BoxCollider>(Vector3(0, 0.5f, -1), Vector3(0.6f, 1, 3));
  const auto hitsAt = [&](Vector2 offset) {
    std::vector<BoxCollider*> colliders;
    for (const RayHit& hit : CastRay(camera.View().RayThrough(center + offset), 100)) colliders.push_back(hit.Collider);
    return colliders;
  };

  EXPECT_THAT(hitsAt({-150, -150}), ElementsAre(&bus, &ground));
  // This point is 1.5 units to the left. Along the bus, turned by 45 degrees, that is 1.06 back
  // and 1.06 aside, while the box reaches only 0.3 aside.
  EXPECT_THAT(hitsAt({-150, 0}), ElementsAre(&ground)) << "inside the bounds, but beside the box";
  // The same place as the ray that missed, but here the bus is found: overlaps go by the bounds
  // and not by the turned box.
  EXPECT_THAT(OverlapBox({{1.5f, 0.5f, 5}, Vector3(0.1f)}), ElementsAre(&bus));
  bus.Object().SetActive(false);
  EXPECT_THAT(hitsAt({-150, -150}), ElementsAre(&ground));
}

TEST_F(WorldViewTest, AThrownBodyComesToRestOnTheGround) {
  auto& body = AddAt({0, 0.1f, 0}).Add<RigidBody>();
  body.AddImpulse({0, 0, 3});
  RunFor(1s);
  // A new body is kinematic, so the impulse and gravity leave it exactly where it was.
  EXPECT_EQ(body.Object().Position(), Vector3(0, 0.1f, 0));

  body.SetKinematic(false);
  body.AddImpulse({3, 0, 0});
  RunFor(2s);
  const Vector3 rest = body.Object().Position();
  RunFor(1s);

  EXPECT_GT(rest.x, 1);
  // Compared exactly: once at rest, the body neither creeps nor sinks during another second.
  EXPECT_EQ(body.Object().Position(), Vector3(rest.x, 0, 0));
}

TEST_F(WorldViewTest, ParticlesDrawnInwardsEndWhenTheyArrive) {
  AddAt({3, 0, 5}).Add<ParticleSystem>(
      ParticleSettings{.Count = 4, .EmitterPosition = {0, 0, -10}, .Lifetime = {9}, .RadialVelocity = -10, .Size = {0}},
      0);

  RunFor(0.5s);
  ASSERT_EQ(Drawn().size(), 4u);
  // Starting 10 units below the centre at a speed of 10, the particles have 5 units left after
  // half a second, which is 500 pixels. With a size of 0 all vertices lie on the particle's own
  // position.
  EXPECT_THAT(Drawn()[0].Vertices[0].Position, IsNear(center + Vector2(0, -500)));
  RunFor(0.6s);
  // After 1.1 seconds they have passed the centre, which ends them long before their lifetime of
  // 9.
  EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(WorldViewTest, AnAnimationStateLoopsOrHoldsItsLastPose) {
  float pose = 0;
  const auto setPose = [&pose](float progress) { pose = progress; };
  auto& animator = AddObject().Add<Animator>(
      Animator::States{{"Moving", {.Loops = true, .Pose = setPose}}, {"Crash", {.Pose = setPose}}});

  animator.Play("Moving");
  RunFor(1.5s);
  // A state lasts one second here, so 1.5 seconds of a loop are at 0.5. The tolerance allows for
  // the sum of many frame times, while the state that doesn't loop is held at exactly 1.
  EXPECT_NEAR(pose, 0.5, 1e-4);
  animator.Play("Crash");
  RunFor(1.5s);
  EXPECT_EQ(pose, 1);
  EXPECT_THROW(animator.Play("Flying"), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
