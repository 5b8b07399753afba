#include "engine/core/job_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

// The job runs while its caller goes on, and what it made is there after the wait, one job after another.
TEST(JobThreadTest, RunsEachJobBesideItsCallerAndHandsBackItsFailure) {
  JobThread worker;
  worker.Wait();

  std::atomic<bool> isReleased = false;
  int made = 0;
  worker.Start([&] {
    while (!isReleased) std::this_thread::yield();
    made = 1;
  });
  isReleased = true;  // Had Start run the job itself, it would never have returned.
  worker.Wait();
  EXPECT_EQ(made, 1);

  for (int i = 2; i <= 50; ++i) worker.Start([&made, i] { made = i; });
  worker.Wait();
  EXPECT_EQ(made, 50);

  worker.Start([] { throw std::runtime_error("spoilt"); });
  EXPECT_THROW(worker.Wait(), std::runtime_error);
  worker.Wait();
  worker.Start([&made] { made = 0; });
}
