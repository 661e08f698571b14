// The content manifest, and a downloaded list read as the table list and as the emoji list.
#include "foundation/content/city_data.h"
#include "foundation/content/content_reader.h"
#include "foundation/content/emoji_data.h"
#include "fuzz/fuzz_harness.h"
#include "platform/services/content_manifest.h"

HEARTS_FUZZ_TARGET(content) {
  using namespace hearts;
  const QByteArray bytes = fuzz::BytesOf(input);
  // Find hands back a pointer into items, so comparing addresses shows a repeated key: the second
  // entry with that key would get the first one's address.
  if (const auto manifest = ContentManifest::Parse(bytes)) {
    for (const ContentEntry& entry : manifest->items) {
      if (manifest->Find(entry.key) != &entry) fuzz::Fail("a manifest holds a key twice");
    }
  }
  const auto document = Json::ParseValue(QString::fromUtf8(bytes));
  // The manifest parser has had its turn by now, so text that is not JSON can end the run here.
  if (!document) return;
  const ContentItem item{
      .key = "list", .document = *document, .pictures = {{"table.png", "/nowhere/table.png"}}};
  // Both results are dropped: reading may fail, but it must return.
  CitiesListScriptableObject cities;
  (void)ReadContent(item, cities);
  EmojiListScirptableObject emoji;
  (void)ReadContent(item, emoji);
}
