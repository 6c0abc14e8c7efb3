/*
 * Changes a label's key and raises table changes to see when its text is rewritten.
 */
#include "engine/reflect/string_table.h"
#include "engine/ui/text.h"
#include "framework/localization/locale_change_listener.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(LocaleChangeListener, RewritesItsTextOnceForEachTableWhileItIsEnabled) {
  Playtest::Prepare({});
  Spawn("[{name: Texts, LocalizationManagerStudio: {}}]");
  const auto label = Spawn(
      "[{name: Label, Text: {}, LocaleChangeListener: {_setKeyInEditor: true, _key: loc_rare, _suffix: "
      "'!'}}]");
  const auto listener = label->Get<LocaleChangeListener>();
  EXPECT_EQ(label->Get<Text>()->GetText(), "Rare!");

  int rewrites = 0;
  listener->OnLocaleChanged.SubscribeForever([&] { ++rewrites; });
  // A key the table lacks yields an empty middle, so just "<" and ">" remain.
  listener->SetKey("loc_no_such_text", "<", ">");
  StringTable::OnLocaleChanged.Raise();
  EXPECT_EQ(label->Get<Text>()->GetText(), "<>");
  label->SetActive(false);
  StringTable::OnLocaleChanged.Raise();
  // SetKey and both raises add up to one, as an inactive label ignores its table.
  EXPECT_EQ(rewrites, 1);
}

}  // namespace
}  // namespace Pelorix
