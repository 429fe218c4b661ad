/*
 * Drives scene objects and their components through engine frames and checks which callbacks run
 * and in what order. A probe component adds a line with its object's name and the callback to a
 * trace, then runs a hook through which a test can destroy or throw at a chosen moment. The tests
 * advance the engine by frames or by a span of time and compare the trace afterwards. Scene
 * loading, messages, timers and tweens are checked in the same way.
 */
#include <thread>

#include "engine/loop/Time.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "engine/tasks/Async.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace(trace) {}

  /// Called after each callback has been noted.
  std::function<void(std::string_view)> Hook = [](std::string_view) {};

  Task<> NoteLater(Seconds delay) {
    // What follows the delay uses the component again, so it must not be resumed once the
    // component is destroyed.
    co_await Delay(delay);
    Note("resumed");
  }

  void Note(const std::string& what) {
    // The line is written before the hook runs, so a hook that throws or destroys the object does
    // not lose it.
    trace.push_back(Object().Name + " " + what);
    Hook(what);
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate(float) override { Note("fixed"); }
  void OnUpdate(float) override { Note("update"); }
  void OnLateUpdate(float) override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  bool OnMessage(std::string_view method, const std::string& text) override {
    if (method == "hear") Note("heard " + text);
    // The result tells the sender whether the method is one this component answers.
    return method == "hear";
  }

  // The trace belongs to the fixture, so the lines written during destruction can still be read.
  Trace& trace;
};

class SceneTest : public EngineTest {
 protected:
  Probe& AddProbe(std::string name) { return AddObject(std::move(name)).Add<Probe>(trace); }
  // Empties the trace as well, so that the next expectation sees only what came later.
  Trace TakeTrace() { return std::exchange(trace, {}); }
  long Count(const std::string& line) const { return std::ranges::count(trace, line); }

  Trace trace;
};

TEST_F(SceneTest, ATemplateIsBuiltWholeAndThenCalledBackInOrder) {
  SceneObject& parent = World::Current().ActiveScene().Instantiate("a", [&](SceneObject& object) {
    object.Add<Probe>(trace);
    object.AddChild("b").Add<Probe>(trace);
    // Switched off while it is built, this child gets no callback at all, not even create or
    // destroy.
    object.AddChild("never").Add<Probe>(trace).Object().SetActive(false);
    // The components are already added here, but their callbacks wait until the whole tree stands.
    EXPECT_THAT(trace, IsEmpty());
  });
  EXPECT_THAT(TakeTrace(), ElementsAre("a create", "a enable", "b create", "b enable"));

  // Each phase passes over both objects before the next phase begins.
  RunFrames();
  EXPECT_THAT(TakeTrace(),
              ElementsAre("a start", "b start", "a fixed", "b fixed", "a update", "b update", "a late", "b late"));

  // The frame spent inactive adds no update lines, and enabling again does not repeat start.
  parent.SetActive(false);
  RunFrames();
  parent.SetActive(true);
  parent.Destroy();
  RunFrames();
  EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "b disable", "a enable", "b enable", "a disable", "a destroy",
                                       "b disable", "b destroy"));
}

TEST_F(SceneTest, AnyCallbackMayDestroyItsOwnObjectOrTheOneAbove) {
  for (const std::string callback : {"create", "enable", "start", "fixed", "update", "late", "disable", "destroy"}) {
    SCOPED_TRACE(callback);
    trace.clear();
    // A weak reference tests false once its object is gone, so it can still be asked after the
    // destruction.
    const Weak parent = &AddObject();
    const Weak child = &parent->Instantiate("a", [&](SceneObject& object) {
      // The hook destroys the parent from within a callback of the child, so the child has to go
      // along while its own code is running.
      object.Add<Probe>(trace).Hook = [&, above = parent.Get()](std::string_view what) {
        if (what == callback) above->Destroy();
      };
    });
    RunFrames();
    // For "disable" and "destroy" nothing has set off the hook so far; destroying the child here
    // does.
    if (child) child->Destroy();
    RunFrames();

    EXPECT_FALSE(parent);
    EXPECT_EQ(trace.back(), "a destroy");
    EXPECT_EQ(Count("a destroy"), 1);
  }
}

TEST_F(SceneTest, WhatAComponentStartedEndsWithIt) {
  Base::Event<> event;
  // All that is started here comes due after the object's end at 0.5 s, so a line after "a
  // destroy" would come from something left running.
  Probe& probe = AddProbe("a");
  probe.Invoke(1s, [&] { probe.Note("timer"); });
  probe.InvokeRepeating(1s, 1s, [&] { probe.Note("repeat"); });
  probe.Animate(Sequence().Wait(1s).Then([&] { probe.Note("tween"); }));
  probe.Listen(event, [&] { probe.Note("event"); });
  probe.NoteLater(1s).Forget();
  probe.Object().DestroyAfter(0.5s);

  RunFor(0.5s);
  EXPECT_EQ(TakeTrace().back(), "a destroy");
  event.Raise();
  RunFor(2s);

  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, TimedCallsRunByTheirTimesUntilCancelled) {
  Probe& probe = AddProbe("a");
  // Timed calls go on while the object is inactive, and its frame callbacks stay out of the trace.
  probe.Object().SetActive(false);
  TakeTrace();
  TimedCall cancelled;
  probe.Invoke(18ms, [&] { probe.Note("second"); });
  probe.Invoke(2ms, [&] {
    probe.Note("first");
    // The call due at 2 ms cancels the one due at 10 ms, which must hold even when a single frame
    // spans both times.
    cancelled.Cancel();
  });
  cancelled = probe.Invoke(10ms, [&] { probe.Note("cancelled"); });
  // Ticks at 1 s, 1.5 s and 2 s make three before the cancel, and the next two seconds add none.
  const TimedCall tick = probe.InvokeRepeating(1s, 0.5s, [&] { probe.Note("tick"); });

  RunFor(2s);
  tick.Cancel();
  RunFor(2s);

  EXPECT_THAT(trace, ElementsAre("a first", "a second", "a tick", "a tick", "a tick"));
}

TEST_F(SceneTest, FixedStepsFollowGameTimeWithACapAfterAStall) {
  AddProbe("a");
  const auto stepsIn = [&](int frames, Seconds each) {
    trace.clear();
    for (int i = 0; i < frames; ++i) application->RunFrame(each);
    return Count("a fixed");
  };

  // 600 frames of 1/60 s are 10 s, which at one step for each 20 ms gives 500.
  EXPECT_EQ(stepsIn(600, Seconds(1) / 60), 500);
  // An hour would owe 180000 steps; the cap lets 10 through.
  EXPECT_EQ(stepsIn(1, 1h), 10);
  // 40 frames of 20 ms are 0.8 s, at a quarter of the speed 0.2 s of game time, hence 10 steps.
  Time::Current().Scale = 0.25f;
  EXPECT_EQ(stepsIn(40, 20ms), 10);
  application->SetPaused(true);
  EXPECT_EQ(stepsIn(40, 20ms), 0);
}

TEST_F(SceneTest, ACallbackThatThrowsIsReportedAndTheFrameGoesOn) {
  AddProbe("a").Hook = [](std::string_view what) {
    if (what == "update") throw std::runtime_error("broken");
  };
  AddProbe("b");

  RunFrames();

  EXPECT_EQ(Count("b update"), 1);
  EXPECT_THAT(console.TakeErrors(), ElementsAre("Unhandled exception: broken"));
}

TEST_F(SceneTest, ScenesReplaceOrJoinEachOtherAroundTheSurvivors) {
  World& world = World::Current();
  Assets::Current().AddScene("Main", [](SceneObject& scene) { scene.AddChild("Menu"); });
  Assets::Current().AddScene("Level", [&](SceneObject& scene) { scene.Add<Probe>(trace); });
  const Weak old = &AddObject("Old");
  world.KeepAcrossScenes(AddObject("Splash"));
  // The reporter comes as a parameter, which a coroutine copies into its frame; a capture would
  // live only as long as the lambda object.
  const auto load = [](Probe* reporter) -> Task<> {
    World::Current().SetActiveScene(*co_await World::Current().LoadScene("Level", LoadMode::Additive));
    reporter->Note("loaded");
  };

  world.LoadScene("Main", LoadMode::Single).Forget();
  RunFrames();
  EXPECT_FALSE(old);
  load(&AddProbe("Shell")).Forget();
  RunFrames();
  AddObject("Effect");
  // Code that awaits a load runs before the components of the new scene start, so it can still
  // prepare the scene.
  EXPECT_LT(std::ranges::find(trace, "Shell loaded"), std::ranges::find(trace, "Level start"));
  EXPECT_TRUE(Find("Splash") && Find("Main/Menu") && Find("Level/Effect"));

  // Unloading the active scene takes "Effect" with it, and "Main" becomes the active one.
  world.UnloadScene(&world.ActiveScene()).Forget();
  RunFrames();
  EXPECT_FALSE(Find("Effect"));
  EXPECT_EQ(world.ActiveScene().Name, "Main");
}

TEST_F(SceneTest, WhatCannotBeLoadedLeavesNothingBehind) {
  Assets::Current().AddScene("Broken", [&](SceneObject& scene) {
    // Added before the throw, this probe must get no callback, as the empty trace shows at the
    // end.
    scene.Add<Probe>(trace);
    throw std::out_of_range("bad level");
  });
  const auto broken = World::Current().LoadScene("Broken", LoadMode::Additive);
  // A Single load that fails must not clear away what is there, so "Kept" has to remain.
  const auto missing = World::Current().LoadScene("Missing", LoadMode::Single);
  const auto noTemplate = World::Current().Instantiate("Missing", &AddObject("Kept"));

  RunFrames();

  EXPECT_THROW(broken.Result(), std::out_of_range);
  EXPECT_THROW(missing.Result(), std::invalid_argument);
  // An unknown template gives an empty result, whereas an unknown scene throws.
  EXPECT_FALSE(noTemplate.Result());
  EXPECT_TRUE(Find("Kept") && !Find("Broken"));
  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, MessagesFromAnyThreadReachANamedObjectInOrder) {
  AddProbe("Listener");
  // Messages arrive during a pause too, and the pause keeps the frame callbacks out of the trace.
  application->SetPaused(true);
  TakeTrace();

  // The join puts all the sends before the frame, so the trace shows whether their order was kept.
  std::thread([] {
    World::SendMessage("Listener", "hear", "1");
    World::SendMessage("Nobody", "hear", "secret");
    World::SendMessage("Listener", "hear", "2");
  }).join();
  RunFrames();

  EXPECT_THAT(trace, ElementsAre("Listener heard 1", "Listener heard 2"));
  // The warning names the object that was not found but leaves out the message text, which may be
  // private.
  EXPECT_THAT(console.TakeWarnings(), ElementsAre(AllOf(HasSubstr("Nobody"), Not(HasSubstr("secret")))));
}

TEST_F(SceneTest, QuittingIsAnnouncedBeforeTheScenesAndThenTheSurvivorsGo) {
  Probe& survivor = AddProbe("survivor");
  World::Current().KeepAcrossScenes(survivor.Object());
  survivor.Listen(application->Quitting, [&] { survivor.Note("quitting"); });
  AddProbe("a");
  TakeTrace();

  // No frame follows, so the whole ending has to happen within this call.
  application->Quit();

  EXPECT_THAT(trace,
              ElementsAre("survivor quitting", "a disable", "a destroy", "survivor disable", "survivor destroy"));
}

TEST_F(SceneTest, ASequencePlaysStepByStepAndCanBeStoppedOrCompleted) {
  Probe& probe = AddProbe("a");
  float value = 0;
  const auto play = [&] {
    return probe.Animate(Sequence().To(value, 10, 1s, Ease::Linear).Wait(1s).To(value, 2, 1s, Ease::OutBack).Then([&] {
      probe.Note("end");
    }));
  };

  const Tween stopped = play();
  RunFor(0.5s);
  stopped.Stop();
  // Completing a stopped tween does nothing: the value stays at 5, halfway to 10, and "end" is not
  // noted.
  stopped.Complete();
  RunFor(3s);
  EXPECT_NEAR(value, 5, 1e-4);

  const Tween completed = play();
  RunFor(0.5s);
  // The second run starts from the 5 left by the first, and half of the way to 10 is 7.5.
  EXPECT_NEAR(value, 7.5, 1e-4);
  completed.Complete();
  // Completing jumps to the last target at once, without a frame in between.
  EXPECT_EQ(value, 2);
  RunFor(3s);
  // The one "end" comes from the completed run, and the time that passes afterwards does not
  // repeat it.
  EXPECT_EQ(Count("a end"), 1);
}

}  // namespace
}  // namespace Engine
