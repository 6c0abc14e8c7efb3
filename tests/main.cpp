/*
 * Runs a single test per process and turns faults left in the log at its end into failures. If
 * more than one test is selected, the process exits with code 2 before running any.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace {

// A fault that the test did not take for itself fails it.
class FaultWatch : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& fault : Pelorix::Log::TakeFaults()) ADD_FAILURE() << fault;
  }
  void OnTestIterationStart(const testing::UnitTest& tests, int) override {
    if (tests.test_to_run_count() <= 1) return;
    std::fprintf(stderr,
                 "One process is one run of the game: use ctest, or a --gtest_filter for one test.\n");
    std::exit(2);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The listener list takes ownership and deletes the watch itself.
  testing::UnitTest::GetInstance()->listeners().Append(new FaultWatch());
  return RUN_ALL_TESTS();
}
