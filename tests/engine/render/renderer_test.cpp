/*
 * Draws a small world seen from straight above and judges it by two measures: the colors of a
 * saved picture, and the draw calls and triangles counted for the frame. The tests that draw spawn
 * kWorld and step before they measure, so that there is a frame to look at. The last test hands
 * frame times straight to a SmoothingBudget and draws nothing.
 */
#include "engine/render/renderer.h"

#include <SDL_image.h>

#include "engine/render/camera.h"
#include "engine/render/smoothing_budget.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

constexpr const char* kWorld = R"(
- name: World
  Sea: {}
  children:
    - {name: Eye, position: [0, 60, 0], rotation: [90, 0, 0], Camera: {layers: [Default]}}
    - name: Isle
      Island: {land: {outline: [[0, 6], [6, 0], [0, -6], [-6, 0]]}}
      children: [{name: Rock, position: [1, 0, 0], Scenery: {model: models/props/rock, colors: {rock: "#FF0000"}}}]
    - {name: Crowd}
)";

// What a picture of the present frame shows at points of the world.
std::vector<Color> ColorsAt(const std::vector<Vec3>& points) {
  const std::string path = Playtest::MakeTemporaryDirectory() + "/frame.png";
  Renderer::SavePicture(path);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(path.c_str()),
                                                                         &SDL_FreeSurface);
  std::vector<Color> colors;
  for (const Vec3& point : points) {
    const glm::ivec2 at(Camera::Main()->WorldToScreen(point));
    // Screen points count y from the bottom and picture rows from the top, so y is flipped: in a
    // picture 960 high, y 0 reads row 959. This relies on four bytes a pixel, red first, and on
    // points within the camera's view.
    const auto* pixel =
        static_cast<const uint8_t*>(picture->pixels) + (picture->h - 1 - at.y) * picture->pitch + at.x * 4;
    colors.push_back(Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
  }
  return colors;
}

TEST(Renderer, DrawsLandSeaAndSceneryAndForgetsWhatWasDestroyed) {
  Playtest::Prepare({});
  const Ref<SceneObject> world = Spawn(kWorld);
  Playtest::Step();
  const std::vector<Color> before = ColorsAt({{1, 1, 0}, {-1, 0.4f, 0}, {0, 0, 17}});
  EXPECT_GT(before[0].r, before[0].g + 0.5f) << "the rock, painted red and set on the ground";
  EXPECT_GT(before[1].g, before[1].b + 0.3f) << "grass";
  EXPECT_GT(before[2].b, before[2].r + 0.3f) << "open sea";

  // It goes at the frame's end, after the lists were made.
  world->Find("Isle")->Destroy();
  Playtest::Step();
  const Color after = ColorsAt({{1, 1, 0}}).front();
  EXPECT_GT(after.b, after.r + 0.3f);
}

TEST(Renderer, MovingModelsShareOneCallAndWhatIsUnseenCostsNothing) {
  Playtest::Prepare({});
  const Ref<SceneObject> world = Spawn(kWorld);
  Playtest::Step();
  const DrawCost empty = Renderer::Cost();

  const Ref<SceneObject> crowd = world->Find("Crowd");
  for (int i = 0; i < 50; ++i)
    Spawn("[{name: Fish, ModelRenderer: {model: models/fish/perch}}]")->SetParent(crowd);
  Playtest::Step();
  // A call apiece would add fifty; one more means that the fish are drawn as a batch.
  EXPECT_EQ(Renderer::Cost().drawCalls, empty.drawCalls + 1);

  // Three ways to be unseen: the crowd takes its children out of view with it, the far palm stands
  // outside the view, and the masked object is on layer UI while the eye lists only Default.
  crowd->SetPosition({40, 0, 0});
  Spawn("[{name: Far, position: [0, 0, 90], Scenery: {model: models/props/palm}}]");
  Spawn(
      "[{name: Masked, layer: UI, Scenery: {model: models/props/palm}, ModelRenderer: {model: "
      "models/fish/perch}}]");
  Playtest::Step();
  EXPECT_EQ(Renderer::Cost().triangles, empty.triangles);
}

// Out there the corners of a triangle lie so far apart that its normal overflows, or so near that it has
// none.
TEST(Renderer, AModelBeyondAllMeasureIsDrawnWithoutFault) {
  Playtest::Prepare({});
  const Ref<SceneObject> eye = Spawn(kWorld)->Find("Eye");
  const Ref<SceneObject> fish = Spawn("[{name: Fish, ModelRenderer: {model: models/fish/perch}}]");
  // Close to the largest float, about 3.4e38, so a product of two such lengths overflows to
  // infinity.
  constexpr float kHuge = 3e38f;
  const struct {
    Vec3 place, scale;
  } kCases[] = {{Vec3(0), Vec3(kHuge)}, {Vec3(kHuge), Vec3(1)}, {{-kHuge, 0, kHuge}, {kHuge, 1, kHuge}}};
  for (const auto& [place, scale] : kCases) {
    fish->SetPosition(place);
    fish->SetLocalScale(scale);
    // At a height of 3e38 neighbouring floats lie about 2e31 apart, so adding 2 changes nothing
    // and the eye sits right at the fish. In the other two cases it is 2 above.
    eye->SetPosition(place + Vec3(0, 2, 0));
    Playtest::Step();
    EXPECT_GT(Renderer::Cost().triangles, 0) << "the fish is in sight";
    Renderer::SavePicture(Playtest::MakeTemporaryDirectory() + "/frame.png");
  }
}

TEST(Renderer, SmoothingSurvivesHitchesButNotASlowMachine) {
  SmoothingBudget budget;
  // The mean here is (0.5 + 9 * 0.033) / 10, about 0.08 s, which is worse than the steady 0.06 s
  // that must be refused below. A budget that went by the mean could not pass both.
  for (int frame = 0; frame < 300; ++frame) ASSERT_TRUE(budget.Allows(frame % 10 == 0 ? 0.5f : 0.033f));
  for (int frame = 0; frame < 30; ++frame) budget.Allows(0.06f);
  EXPECT_FALSE(budget.Allows(0.033f));
}

}  // namespace
}  // namespace Pelorix
