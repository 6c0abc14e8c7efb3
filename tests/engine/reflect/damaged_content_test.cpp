/*
 * Loads a scene in which broken assets stand beside good ones, and checks that each broken one
 * costs a single logged fault and nothing more. A temporary content directory is put together from
 * links to the shipped content and a folder of damaged files, and the application is pointed at it
 * before the scene is spawned. The scene's references then lead to both kinds, and the faults are
 * taken from the log and compared before the scene is run and drawn.
 */
#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/image.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The shipped content, with a folder of damaged files beside it.
void UseContentWithDamagedFiles() {
  // The path must be absolute: a relative link target would be looked up from the temporary
  // directory and lead nowhere.
  const std::filesystem::path shipped = std::filesystem::canonical(Application::ContentDirectory());
  const std::filesystem::path root = Playtest::MakeTemporaryDirectory();
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
  }
  // A real directory, not a link, so the files written into it stay out of the shipped content.
  std::filesystem::create_directory(root / "damaged");
  const std::pair<const char*, const char*> kFiles[] = {
      {"model.yaml", "colors: {red: '#FF0000'}\nparts: [{shape: Blob, color: red}]"},
      {"torn_model.yaml", "colors: {red: '#FF0000'}\nparts: [{shape: Box, color: red"},
      {"picture.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128"><rect width=)"},
      {"sound.yaml", "layers: [{notes: H9, decay: 0.1}]"},
      {"animation.yaml", "states:\n  Bob: {seconds: -2, tracks: {position.y: {0: 0, 1: 10}}}"},
      // Nine to the ninth values, from a few hundred bytes.
      {"laughing_model.yaml",
       "a: &a [x, x, x, x, x, x, x, x, x]\n"
       "b: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a]\n"
       "c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b]\n"
       "d: &d [*c, *c, *c, *c, *c, *c, *c, *c, *c]\n"
       "e: &e [*d, *d, *d, *d, *d, *d, *d, *d, *d]\n"
       "f: &f [*e, *e, *e, *e, *e, *e, *e, *e, *e]\n"
       "g: &g [*f, *f, *f, *f, *f, *f, *f, *f, *f]\n"
       "h: &h [*g, *g, *g, *g, *g, *g, *g, *g, *g]\n"
       "i: &i [*h, *h, *h, *h, *h, *h, *h, *h, *h]\n"},
  };
  for (const auto& [file, text] : kFiles) Files::Write((root / "damaged" / file).string(), text);
  Application::Configure({.dataDirectory = Application::DataDirectory(), .contentDirectory = root});
}

TEST(Content, ADamagedOrMissingAssetIsNamedAndLeftOutAndTheRestGoesOn) {
  Playtest::Prepare({});
  UseContentWithDamagedFiles();
  const auto scene = Spawn(R"(- name: Scene
  children:
    - {name: Camera, Camera: {}}
    - name: Canvas
      use: ui/canvas
      children:
        - {name: Picture, use: ui/icon, Image: {sprite: damaged/picture}}
        - {name: Lost, use: ui/icon, Image: {sprite: art/icons/no_such_icon}}
        - {name: Bobbing, use: ui/icon, Image: {sprite: art/icons/gem}, Animator: {animations: damaged/animation}}
    - {name: Model, ModelRenderer: {model: damaged/model}}
    - {name: TornModel, ModelRenderer: {model: damaged/torn_model}}
    - {name: LaughingModel, ModelRenderer: {model: damaged/laughing_model}}
    - {name: Sound, AudioSource: {clip: damaged/sound, playOnEnable: true}}
    - {name: Kept, ModelRenderer: {model: models/props/buoy}})");

  // The match is exact in number, so a fault logged twice, or one from the sound model in Kept,
  // fails the test too. The order is left open. Taking the faults also empties the list, so the
  // last check of the test sees just what came afterwards.
  EXPECT_THAT(Log::TakeFaults(),
              UnorderedElementsAre(HasSubstr("content/damaged/picture.svg: not a whole SVG picture"),
                                   HasSubstr("there is no content/art/icons/no_such_icon.svg"),
                                   HasSubstr("content/damaged/animation.yaml:2: a state must last"),
                                   HasSubstr("content/damaged/model.yaml:2: "),
                                   HasSubstr("content/damaged/torn_model.yaml:"),
                                   HasSubstr("content/damaged/laughing_model.yaml:4: its aliases copy more"),
                                   HasSubstr("content/damaged/sound.yaml: bad note 'H9'")));

  // Each object is there without what it lacked (an image keeps its template's picture), and the scene plays
  // and draws.
  EXPECT_TRUE(scene->Find("Canvas/Picture") && scene->Find("Canvas/Lost"));
  // The damaged animation costs this object its movement, not its picture.
  EXPECT_TRUE(scene->Find("Canvas/Bobbing")->Get<Image>()->GetSprite());
  EXPECT_FALSE(scene->Find("Model")->Get<ModelRenderer>()->GetModel());
  EXPECT_FALSE(scene->Find("LaughingModel")->Get<ModelRenderer>()->GetModel());
  EXPECT_FALSE(scene->Find("Sound")->Get<AudioSource>()->clip);
  EXPECT_TRUE(scene->Find("Kept")->Get<ModelRenderer>()->GetModel());
  // Running for a second and taking a picture updates and draws the objects that lack an asset,
  // which must not log their faults again.
  Playtest::Run(fmt::format("wait 1; shot {}/damaged.png", Playtest::MakeTemporaryDirectory()));
  EXPECT_TRUE(Log::TakeFaults().empty());
}

}  // namespace
}  // namespace Pelorix
