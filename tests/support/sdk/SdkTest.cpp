/*
 * Carries a test's SDK from scripted account answers through start-up to shutdown, where the
 * application quits first, then the platform is released and the phone last.
 */
#include "tests/support/sdk/SdkTest.h"

namespace Testing {

SdkTest::SdkTest() { ServeTheTestAccount(backEnd); }

void SdkTest::TearDown() {
  Quit();
  EngineTest::TearDown();
}

SdkTest::Builder SdkTest::NewBuilder() {
  return Builder({.ProjectId = "p1", .Environment = Corvana::Platform::PlatformEnvironment::Development});
}

void SdkTest::Start(Builder& builder) {
  platform = builder.Build();
  Settle();
}

void SdkTest::Restart(std::unique_ptr<Engine::IWebTransport> transport) {
  Quit();
  EngineTest::Restart(std::move(transport));
  // Quit emptied the phone, so a new one is made; `platform` stays null until the next Start.
  phone.emplace();
}

void SdkTest::Settle() {
  phone->Callbacks->WaitUntilIdle();
  RunFrames(5);
}

void SdkTest::Quit() {
  application->Quit();
  platform.reset();
  phone.reset();
}

}  // namespace Testing
