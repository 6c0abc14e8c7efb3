/*
 * Measures what frames cost, and saves pictures. A hook in the PrepareDraw phase raises a running
 * peak of draw calls and triangles; TakeFrameCosts joins that peak with the frame times that
 * Playtest::Step gathered, the object count and the memory in use. Taking the costs empties both
 * the peak and the times, so two readers would each get only the frames since the other.
 */
#include <unistd.h>

#include <fstream>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "playtest/playtest.h"

namespace Pelorix {
namespace {

DrawCost peakCost;

void NotePeakCost() {
  const DrawCost cost = Renderer::Cost();
  // The two peaks are kept apart and may come from different frames.
  peakCost = {std::max(peakCost.drawCalls, cost.drawCalls), std::max(peakCost.triangles, cost.triangles)};
}

// Wants the values in ascending order and takes the nearest one, without blending: of 10 values,
// 0.5 gives index 5 and 0.99 gives index 9.
double Percentile(const std::vector<double>& sorted, double fraction) {
  return sorted.empty() ? 0 : sorted.at(size_t(fraction * double(sorted.size() - 1) + 0.5));
}

double ResidentMegabytes() {
  long totalPages = 0;
  long residentPages = 0;
  // The file counts in pages. If it cannot be read, both stay 0 and so does the result.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return double(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void PrintStats(const CommandArguments&) {
  const FrameCosts costs = TakeFrameCosts();
  fmt::print(
      "frames={} frame_ms_median={:.3f} frame_ms_p99={:.3f} draw_calls={} triangles={} objects={} "
      "rss_mb={:.1f}\n",
      costs.frames, costs.medianMilliseconds, costs.p99Milliseconds, costs.drawCalls, costs.triangles,
      costs.objects, costs.residentMegabytes);
}

void TakeShot(const CommandArguments& arguments) {
  if (arguments.Count() == 0) throw PlaytestFailure("it needs the name of a file");
  Renderer::SavePicture(arguments.Text());
}

}  // namespace

FrameCosts TakeFrameCosts() {
  std::vector<double> times = Playtest::TakeFrameMilliseconds();
  std::ranges::sort(times);
  const DrawCost cost = std::exchange(peakCost, {});
  return {
      .frames = times.size(),
      .medianMilliseconds = Percentile(times, 0.5),
      .p99Milliseconds = Percentile(times, 0.99),
      .drawCalls = cost.drawCalls,
      .triangles = cost.triangles,
      .objects = int(SceneObject::LiveCount()),
      .residentMegabytes = ResidentMegabytes(),
  };
}

namespace {

const FrameSystem kAfterPreparing(FramePhase::PrepareDraw, &NotePeakCost, 100);
const PlaytestCommand kStats(
    "stats", "",
    "prints processor time a frame, draw calls, triangles, objects and memory since the last stats",
    &PrintStats);
const PlaytestCommand kShot("shot", "FILE.png", "takes a picture", &TakeShot);

}  // namespace
}  // namespace Pelorix
