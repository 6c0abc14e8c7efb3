/*
 * Checks how described types travel to and from JSON and how scene content is bound to them.
 * Tackle is a plain record for the JSON tests, while Bell is a registered component that content
 * can name, fill in and call. The tests hold reading and writing to the same order and form, hold
 * the measured length of a value against its written text, and follow references and callbacks
 * through a clone.
 */
#include "engine/scene/callback.h"
#include "support/testing.h"

namespace Pelorix {

// The values are -1, 0, 10 and 11. The gaps matter: 5 and 77 are used below as numbers that name
// no member.
NAMED_ENUM(Bait, None = -1, Worm, Squid = 10, Krill);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fields are written in the order in which Describe adds them, so the JSON compared below has
// to list them in that order.
struct Tackle {
  static void Describe(Type<Tackle>& type) {
    type.Field("weight", &Tackle::weight)
        .Field("bait", &Tackle::bait)
        .Field("counts", &Tackle::counts)
        .Field("pairs", &Tackle::pairs)
        .Field("cap", &Tackle::cap)
        .Field("caught", &Tackle::caught);
  }

  float weight = 0.1f;
  Bait bait = Bait::Krill;
  OrderedMap<Bait, int> counts;
  std::vector<std::pair<Bait, float>> pairs;
  std::optional<int> cap;
  DateTime caught;
};

class Bell : public Component {
 public:
  static void Describe(Type<Bell>& type) {
    type.Optional("sign", &Bell::sign).Field("onPulled", &Bell::onPulled).Action("Ring", &Bell::Ring);
  }
  // Adds up instead of storing, so that a call made twice shows in the count.
  void Ring(int times) { rings += times; }

  Ref<SceneObject> sign;
  Callback<int> onPulled;
  int rings = 0;
};
REGISTER_TYPE(Bell);

TEST(Json, KeepsOrderAndFormsBothWays) {
  const std::string json =
      R"({"weight":0.3,"bait":77,"counts":{"Squid":2,"Worm":1,"5":0},"pairs":[{"Key":-1,"Value":2.0}],)"
      R"("cap":null,"caught":"2030-05-01T09:30:00.1234567Z"})";
  // The text has to come back byte for byte. As a map key an enum is written by its name, or by
  // its number in quotes where it has none, as "5". As a value it is a number, even the -1 that
  // has the name None. The time keeps its seven decimals.
  EXPECT_EQ(ToJson(FromJson<Tackle>(json)), json);

  // An unknown field is passed over, a null list is accepted, and the bait that is not given keeps
  // its default.
  const auto sparse = FromJson<Tackle>(R"({"unknown":1,"pairs":null,"weight":"Infinity"})");
  EXPECT_EQ(fmt::format("{} {}", sparse.bait, sparse.weight), "Krill inf");
}

TEST(Json, ALongMapKeepsItsOrderAndAKeyGivenTwiceKeepsItsFirstPlace) {
  std::string json = "{";
  // Multiples of 4096 share their low twelve bits, so a lookup that went by those bits alone would
  // find the keys in one heap.
  for (int key = 0; key < 1000; ++key) json += fmt::format(R"("{}":{},)", key * 4096, key);
  const auto map = FromJson<OrderedMap<int, int>>(json + R"("4096":-1})");

  ASSERT_EQ(map.size(), 1000u);
  EXPECT_EQ(*map.Find(4096), -1);
  EXPECT_EQ(*map.Find(999 * 4096), 999);
  EXPECT_FALSE(map.Find(1));
  // The expected text has the later value -1 in the place where the key first stood. The 9
  // characters replaced are "4096":1, with its quotes and comma.
  json.replace(json.find(R"("4096":1,)"), 9, R"("4096":-1,)");
  EXPECT_EQ(ToJson(map), json.substr(0, json.size() - 1) + "}");

  auto fewer = map;
  // Removing the first entry moves the others up by one, and a lookup must still find them at
  // their new places.
  fewer.Remove(0);
  EXPECT_FALSE(fewer.Find(0));
  EXPECT_EQ(*fewer.Find(4096), -1);
  EXPECT_EQ(fewer.begin()->first, 4096);
}

TEST(Json, RefusesTheWrongForm) {
  // 3000000000 is past the largest 32-bit int, 2147483647. The last text opens 100000 lists inside
  // each other, which would use up the stack of a reader that recursed without a limit.
  for (const std::string& json : {std::string(R"({"weight":"heavy"})"), std::string(R"({"cap":3000000000})"),
                                  std::string(R"({"counts":{"Eel":1}})"), std::string(R"({"pairs":[1]})"),
                                  std::string("{\"weight\":"), std::string(100'000, '[')}) {
    EXPECT_THROW(FromJson<Tackle>(json), DataError) << json.substr(0, 40);
  }
}

TEST(Json, TextWithMoreValuesThanAllowedIsRefusedAsItIsRead) {
  // Each value counts once, a list or a map as it opens: here 7.
  const std::string json = R"({"a":[1,null,"x"],"b":{"c":true}})";
  // The outer map, the list, its three items, the inner map and true make 7. The keys are not
  // counted.
  EXPECT_EQ(Value::ParseJson(json, 7).ToJson(), json);
  EXPECT_THROW(Value::ParseJson(json, 6), DataError);
  EXPECT_THROW(Value::ParseJson("[" + Join(std::vector<std::string>(1'000'000, "0"), ",") + "]", 1000),
               DataError);
}

TEST(Json, ALengthFoundWithoutWritingIsNeverShort) {
  for (const std::string& json :
       {std::string(R"({"a":[1,-22,null,true,false],"b":{"c":"x\"y\\z"}})"),
        std::string(R"([0.1,-1e300,1.7976931348623157e308,5e-324,"NaN","-Infinity",123456789012345])"),
        std::string(R"(["\u0001\n\t","\u00e5\ud83d\udc1f",{"\u0000":""}])"), std::string("[]"),
        std::string("{}")}) {
    const Value value = Value::ParseJson(json);
    EXPECT_GE(value.JsonLengthAtMost(), value.ToJson().size()) << json;
    // The upper bound keeps the estimate useful: a huge guess would also never be short.
    EXPECT_LE(value.JsonLengthAtMost(), 3 * value.ToJson().size()) << json;
  }
  // Built by hand, since parsing JSON does not yield these: bytes that are not UTF-8 and a number
  // that JSON has no form for.
  Value broken = Value::List();
  broken.Add(std::string("\xFF\xFE\x01"));
  broken.Add(-0.0);
  broken.Add(std::numeric_limits<double>::infinity());
  EXPECT_GE(broken.JsonLengthAtMost(), broken.ToJson().size());
}

// A save measures a record so both when it writes it and when it reads it back: written and read again, it
// must never measure more. So text is counted as written, a well-formed character at its own length.
TEST(Json, ALengthFoundWithoutWritingCountsTextAsWrittenAndNeverGrowsOnceReadBack) {
  std::string accented;
  for (int i = 0; i < 100; ++i) accented += "é";
  // The second text has characters of two, three and four bytes, among them a well-formed U+FFFD
  // and the last code point there is.
  for (const std::string& text : {accented, std::string("\u00e5\u20ac\U0001F41F\uFFFD\U0010FFFF")}) {
    const Value value(text);
    EXPECT_EQ(value.JsonLengthAtMost(), value.ToJson().size()) << text;
  }
  // Overlong forms, surrogates, past U+10FFFF, cut short, stray continuations, bytes that never start one.
  for (const std::string& text :
       {std::string("\xC0\x80"), std::string("\xE0\x80\x80"), std::string("\xED\xA0\x80"),
        std::string("\xF4\x90\x80\x80"), std::string("a\xE2\x82"), std::string("\x80\xBFé"),
        std::string("\xF5\xFF\xFE"), std::string("\xF0\x9F\x90")}) {
    const Value value(text);
    const std::string written = value.ToJson();
    EXPECT_GE(value.JsonLengthAtMost(), written.size()) << written;
    // Writing makes the text well formed, so after reading it back the measure is exact, where
    // before it was just an upper bound.
    const Value readBack = Value::ParseJson(written);
    EXPECT_EQ(readBack.JsonLengthAtMost(), readBack.ToJson().size()) << written;
    EXPECT_LE(readBack.JsonLengthAtMost(), value.JsonLengthAtMost()) << written;
  }
}

TEST(Json, ASaveLeavesOutAMapEntryWhoseKeyNamesNoMemberAndOnlyThat) {
  const ReadContext save{.leaveOutUnknownKeys = true};
  Tackle tackle;
  kCodecOf<Tackle>.read(&tackle, Value::ParseJson(R"({"counts":{"Squid":2,"Eel":1,"worm":3},"weight":0.5})"),
                        save);
  // "worm" is taken for Worm, so the case of a key does not matter, while "Eel" matches no member
  // and is dropped.
  EXPECT_EQ(ToJson(tackle.counts), R"({"Squid":2,"Worm":3})");
  EXPECT_EQ(tackle.weight, 0.5f);
  EXPECT_TRUE(Log::Contains(R"("Eel")"));
  // A name elsewhere than a map's key fails the read as before, and so does it everywhere else than a save
  // (Json.RefusesTheWrongForm).
  for (const std::string& json :
       {std::string(R"({"bait":"Eel"})"), std::string(R"({"pairs":[{"Key":"Eel","Value":1}]})")})
    EXPECT_THROW(kCodecOf<Tackle>.read(&tackle, Value::ParseJson(json), save), DataError) << json;
}

TEST(Content, ACloneRefersToItsOwnPartsAndSharesTheRest) {
  Playtest::Prepare({});
  const auto original = Spawn(R"(
- name: Tower
  Bell: {sign: $Sign, onPulled: [Bell.Ring, {call: /Harbour/Bell.Ring, with: 10}]}
  children: [{name: Post, children: [{name: Sign}]}]
- {name: Harbour, Bell: {}})");
  const auto clone = Instantiate(*original);
  // The first call passes on the raised 3 and reaches the clone's own Bell. The second has a fixed
  // argument, so the Harbour outside the clone gets 10 whatever is raised.
  clone->Get<Bell>()->onPulled.Raise(3);

  EXPECT_EQ(clone->Get<Bell>()->sign->Path(), "Tower(Clone)/Post/Sign");
  EXPECT_EQ(clone->Get<Bell>()->rings, 3);
  EXPECT_EQ(original->Get<Bell>()->rings, 0);
  EXPECT_EQ(Scenes::FindNamed("Harbour")->Get<Bell>()->rings, 10);
}

TEST(Content, EachMistakeNamesItsLineAndCostsOnlyItself) {
  Playtest::Prepare({});
  const auto tower = Spawn(R"(- name: Tower
  Gong: {}
  Bell:
    sing: .
    sign: ./Nowhere
    onPulled: [Bell.Toll]
  children:
    - {name: Lost, use: no/such/template}
    - {name: Kept})");
  EXPECT_TRUE(tower->Find("Kept"));
  EXPECT_THAT(
      Log::TakeFaults(),
      ElementsAre(HasSubstr("test:2: there is no component class Gong"), HasSubstr("test:8: there is no"),
                  HasSubstr("test:4: Bell has no field \"sing\""), HasSubstr("test:5: Bell.sign: "),
                  HasSubstr("test:6: Bell.onPulled: Bell has no action \"Toll\"")));
}

}  // namespace
}  // namespace Pelorix
