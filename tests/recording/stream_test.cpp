/*
 * Pins down the byte format of recordings by comparing the serializer's output with a stream
 * written out by hand, and feeds the deserializer damaged, oversized and deeply nested data. The
 * strings built from Header and the small constants are the pieces from which the tests put their
 * streams together. Damage in the outermost header throws, while damage further in is logged and
 * what was read before it is returned. Failures are counted in the log, which adds up over the
 * course of a test.
 */
#include <algorithm>
#include <filesystem>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "recording/library/deserializer.h"
#include "recording/library/recording.h"
#include "recording/library/serializer.h"
#include "support/testing.h"

namespace Pelorix::Pendrake {
namespace {

using namespace std::string_literals;

// Builds what precedes an object: the length of its full type name, the name and a four-byte
// version. The length is written as a single byte, which is right up to 127; the suffix takes 73,
// so a type may have 54 characters.
std::string Header(const std::string& type, const std::string& version = "\1\0\0\0"s) {
  const std::string name = type + ", PendrakeAssembly, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  return static_cast<char>(name.size()) + name + version;
}

// The s suffix matters for these constants: without it a literal would end at its first zero byte,
// and this one would be empty. Numbers are stored with the lowest byte first.
const std::string kNone = "\0\0\0\0"s;
const std::string kOne = "\1\0\0\0"s;
const std::string kFloat0 = "\0\0\0\0"s;
const std::string kFloatHalf = "\0\0\0\x3F"s;
const std::string kFloat1 = "\0\0\x80\x3F"s;
const std::string kFloat2 = "\0\0\0\x40"s;
const std::string kFloatInfinity = "\0\0\x80\x7F"s;
const std::string kScreen = "\0\0\x07\x44"s + "\0\0\x70\x44"s;  // 540 by 960.

// A boat that is at (1, 2, 0) after half a second and gone after one, with an oar; a button; one touch.
const std::string kStream =
    Header("Pendrake.Recording") + kScreen + kOne + kOne +                                                  //
    "\4B\xC3\xA5t"s + "\1\4Boat"s + "\0"s + "\2\0\0\0"s + kOne +                                            //
    kFloatHalf + kFloat1 + kFloat2 + kFloat0 + kFloat0 + kFloat0 + kFloat0 + kFloat1 + kFloat1 + kFloat1 +  //
    kFloat1 + kFloatInfinity + kFloatInfinity + kFloatInfinity + std::string(24, '\0') +                    //
    kOne + Header("Pendrake.RecordObject") + "\3Oar\0\0"s + kNone + kNone +                                 //
    kOne + Header("Pendrake.RecordEvent") + kFloat2 + Header("ButtonEvent") + "\4Menu"s +                   //
    kOne + kOne + kOne + kOne + kFloatHalf + kFloat1 + kFloat2 +                                            //
    "\0"s;

// The result is empty if the bytes hold a type that is not known, so check it before use where
// that can happen.
Shared<Recording> Read(const std::string& bytes) {
  return Deserializer::DeserializeFromBytes(bytes).As<Recording>();
}

TEST(RecordingStream, MatchesTheFixtureBothWays) {
  Recording recording;
  recording.screenWidth = 540;
  recording.screenHeight = 960;
  // The å takes two bytes in UTF-8, so the stream gives the length of this three-letter name as 4.
  const auto boat = Spawn("[{name: Båt, position: [1, 2, 0]}]");
  recording.AddObjectToBeRecorded(*boat, "Boat");
  recording.RecordFrame(0.5f);
  // The next RecordFrame finds the boat gone and adds a frame that marks it as destroyed, which is
  // checked below.
  boat->DestroyNow();
  recording.RecordFrame(1);
  recording.recordObjects.front().children.push_back(MakeShared<RecordObject>());
  recording.recordObjects.front().children.front()->objectTypeName = "Oar";
  recording.AddRecordEvent(MakeShared<RecordEvent>(MakeShared<ButtonEvent>("Menu"), 2));
  recording.recordTouches.emplace_back().AddFrame(0.5f, {1, 2}, 0);
  // Comparing with fixed bytes catches a change made to reader and writer alike, which a mere
  // round trip would miss.
  EXPECT_EQ(Serializer::SerializeToBytes(recording), kStream);

  // Bytes after the end of the recording are ignored.
  const auto read = Read(kStream + std::string(9, '\0'));
  EXPECT_EQ(Serializer::SerializeToBytes(*read), kStream);
  EXPECT_TRUE(read->recordObjects.at(0).transforms.at(1).MarksDestroyed());
  // Lengths are written seven bits at a time, lowest first, with the high bit set if more follow:
  // 200 is 72 + 1 * 128, hence C8 01.
  EXPECT_EQ(Serializer::SerializeToBytes(ButtonEvent(std::string(200, 'x')))
                .substr(Header("ButtonEvent").size(), 3),
            "\xC8\x01x");
}

TEST(RecordingStream, ADamagedOneGivesWhatWasReadWhole) {
  Log::SetPrintedLevel(LogLevel::Error);
  // Twenty bytes end within the type name.
  EXPECT_THROW(Read(kStream.substr(0, 20)), EngineError);
  // A 32-bit length fits into five such bytes, so a sixth is an error.
  EXPECT_THROW(Read("\xFF\xFF\xFF\xFF\xFF\x01"), EngineError);
  // These five bytes give 32 set bits, which is -1 as a signed length.
  EXPECT_THROW(Read("\xFF\xFF\xFF\xFF\x0F"), EngineError);
  EXPECT_FALSE(Read(Header("Pendrake.Unheard")));
  // With the wrong version the screen size that follows is not read, and the recording keeps its
  // defaults.
  EXPECT_EQ(Read(Header("Pendrake.Recording", "\2\0\0\0"s) + kScreen)->screenWidth, 0);
  EXPECT_TRUE(Log::Contains("Failed deserialization Recording wrong version: 2"));

  // Cut within the frames of the third object, and within the second of three frames.
  const std::string bareObject = "\1a\0\0"s + kNone + kNone;
  const std::string threeObjects = Header("Pendrake.Recording") + kScreen + "\3\0\0\0"s + kOne;
  const std::string cutObject = "\1c\0\0"s + "\5\0\0\0"s + kOne + kFloat1 + kFloat2;
  // An object cut short inside a list is dropped, and the two whole ones before it stay.
  EXPECT_EQ(Read(threeObjects + bareObject + bareObject + cutObject)->recordObjects.size(), 2u);
  const std::string frame = kFloat1 + std::string(36, '\0');
  // Here the cut object is the outermost one, so it is returned with its one whole frame; the
  // second has 20 of its 40 bytes.
  const auto cutFrames = Deserializer::DeserializeFromBytes(Header("Pendrake.RecordObject") + "\1c\0\0"s +
                                                            "\3\0\0\0"s + kOne + frame + frame.substr(0, 20));
  ASSERT_TRUE(cutFrames.As<RecordObject>());
  EXPECT_EQ(cutFrames.As<RecordObject>()->transforms.size(), 1u);

  const std::string event = Header("Pendrake.RecordEvent") + kFloat2 + Header("ButtonEvent") + "\4Menu"s;
  // The counts of objects and touches are -1 and -2. Both are taken as zero, and the event between
  // them is still read.
  const auto negative = Read(Header("Pendrake.Recording") + kScreen + "\xFF\xFF\xFF\xFF"s + kOne + event +
                             "\xFE\xFF\xFF\xFF\0"s);
  EXPECT_EQ(Serializer::SerializeToBytes(*negative),
            Header("Pendrake.Recording") + kScreen + kNone + kOne + event + kNone + "\0"s);

  std::string bottomless;
  // Each object claims one child, which makes 20,000 levels. Reading them by recursion needs a
  // limit on the depth, or the stack could run out.
  for (int i = 0; i < 20'000; ++i) bottomless += Header("Pendrake.RecordObject") + "\1a\0\0"s + kNone + kOne;
  EXPECT_TRUE(Deserializer::DeserializeFromBytes(bottomless));
  EXPECT_TRUE(Log::Contains("nested too deeply"));
}

int FailuresLogged() {
  return static_cast<int>(std::ranges::count_if(Log::Recent(), [](const Log::Entry& entry) {
    return entry.text.starts_with("Failed deserialization");
  }));
}

TEST(RecordingStream, CostsNoMoreThanItsLength) {
  Log::SetPrintedLevel(LogLevel::Error);
  const std::string zeros(8 << 20, '\0');
  const std::string noObjects = Header("Pendrake.Recording") + kScreen + kNone;

  // Two billion objects are claimed: those that are there are read, and the list ends with the data.
  const std::string bareObject = "\1a\0\0"s + kNone + kNone;
  const std::string countless = Header("Pendrake.Recording") + kScreen + "\xFF\xFF\xFF\x7F"s + kOne;
  for (const int there : {1, 1000}) {
    std::string bareObjects;
    for (int i = 0; i < there; ++i) bareObjects += bareObject;
    EXPECT_EQ(Read(countless + bareObjects)->recordObjects.size(), size_t(there));
  }
  // One failure for each of the two reads, however many objects were there.
  EXPECT_EQ(FailuresLogged(), 2);

  // 65,536 events, which might fit, or two billion: each one fails within a byte, and after a hundred the
  // rest is taken as cut off.
  for (const std::string& count : {"\0\0\1\0"s, "\xFF\xFF\xFF\x7F"s}) {
    const auto failing = Read(noObjects + count + zeros);
    EXPECT_EQ(failing->recordEvents.size(), 100u);
  }
  // The two failures from above are still in the log. Each of the two reads since then adds 101: a
  // hundred failed events and one for the list being cut off.
  EXPECT_EQ(FailuresLogged(), 2 + 2 * 101);
}

TEST(RecordingStream, TheFuzzersCorpusReadsWithoutHarm) {
  Log::SetPrintedLevel(LogLevel::Error);
  const auto corpus =
      std::filesystem::canonical(Application::ContentDirectory()) / "../tools/fuzz/recording_stream";
  const std::vector<std::string> files = Files::ListTree(corpus);
  // With an empty list the loop below would pass without reading anything.
  EXPECT_FALSE(files.empty());
  for (const std::string& file : files)
    EXPECT_NO_THROW(Deserializer::DeserializeFromFile(corpus / file)) << file;
}

}  // namespace
}  // namespace Pelorix::Pendrake
