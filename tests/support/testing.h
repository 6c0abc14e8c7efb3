#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/date_time.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "playtest/playtest.h"

namespace Pelorix {

class Text;

// Brings objects to life that are written like a scene file, and gives the first of them.
Ref<SceneObject> Spawn(const std::string& yaml);

// Runs `sitting` in a process of its own, as one launch of the game; its failures fail the test. Two sittings
// on one data directory are a restart. The test's own process must not have launched or drawn anything
// before.
void InOwnProcess(const std::function<void()>& sitting);
// The same in two halves, so that two sittings can run at once: the second waits for the sitting's end.
pid_t StartOwnProcess(const std::function<void()>& sitting);
void AwaitOwnProcess(pid_t process);

// Plants a chain of `levels` directories at `path`, deeper than any path can name, with a link to `bottom` in
// the last.
void PlantDeepTree(const std::string& path, int levels, const std::string& bottom);

// Runs `act` in the next frame, as a tap or a routine of the game would, and plays that frame to its end,
// where what it saved reaches the disk.
void InAFrame(std::function<void()> act);

// Where a test's pictures of the layout go: the folder that FISHING_PICTURES names, to be looked at after a
// change to the layout, or else a temporary one.
const std::string& PictureFolder();

// The pixels that a text's letters take across, with `room` UI units more on either side, and its rectangle's
// height.
Rect InkOf(const Text& text, float room = 0);
// A name or a number where it stands: whole at the size that it shrank to, inside the screen, and clear of
// its neighbours.
void ExpectFitsAmong(const Text& text, const std::vector<Ref<SceneObject>>& neighbours);

// How a failed expectation shows a time: "-1.02:03:04.5000000" for a span, the ISO form for a date-time.
void PrintTo(const TimeSpan& span, std::ostream* out);
void PrintTo(const DateTime& time, std::ostream* out);

}  // namespace Pelorix
