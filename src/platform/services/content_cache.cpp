/*
 * Keeps downloaded files in the run's data folder, named by checksum, beside an index of the
 * entries that can be opened without a server. Store checks bytes on the way in, and Holds repeats
 * the check on what is on disk, so a damaged file counts as absent. AddToIndex expects an entry
 * whose files are already stored, because it doesn't look at them. AddToIndex and Tidy both read
 * the index, change it and write it back.
 */
#include "platform/services/content_cache.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>

#include "platform/core/run.h"
#include "platform/storage/data_folder.h"

namespace hearts {
namespace {

constexpr auto kFolder = "content/";
constexpr auto kIndex = "content/index.json";
constexpr int kMaxPictureSide = 2048;

DataFolder& Folder() { return Run::Current().Folder(); }

QString NameOf(const ContentFile& file) {
  return kFolder + file.sha256 + (file.IsPicture() ? ".png" : ".json");
}

// Only PNG will do, whatever the file is called: an SVG could name other files for Qt to open.
bool IsSafePicture(QByteArray bytes) {
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "png");
  reader.setAutoDetectImageFormat(false);
  // The size comes from the header, so a picture 2049 pixels wide is refused before its pixels are
  // decoded. The full read at the end catches data that breaks off later.
  const QSize size = reader.size();
  return size.isValid() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide &&
         !reader.read().isNull();
}

void WriteIndex(const ContentManifest& index) {
  const QByteArray text = Json::Text(index).toUtf8();
  // An unchanged index is left alone, which spares a write at each Tidy that finds nothing to
  // drop.
  if (Folder().Read(kIndex) != text) Folder().Write(kIndex, text);
}

}  // namespace

bool ContentCache::Holds(const ContentFile& file) {
  const auto bytes = Folder().Read(NameOf(file));
  return bytes && file.Matches(*bytes);
}

std::optional<QString> ContentCache::Store(const ContentFile& file, const QByteArray& bytes) {
  if (!file.Matches(bytes)) return "not the file that the manifest describes";
  if (file.IsPicture() && !IsSafePicture(bytes)) return "not a PNG picture of an acceptable size";
  return Folder().Write(NameOf(file), bytes);
}

std::optional<ContentItem> ContentCache::Open(const ContentEntry& entry) {
  ContentItem item{.key = entry.key};
  for (const ContentFile& file : entry.files) {
    if (file.IsPicture()) item.pictures.insert(file.name, Folder().PathOf(NameOf(file)));
  }
  // Needs at least one file in the entry, which ContentManifest::Parse guarantees.
  const ContentFile& first = entry.files.front();
  if (first.IsPicture()) {
    item.picture = item.pictures.value(first.name);
    return item;
  }
  // A file that can't be read becomes empty text, which is not JSON, so it ends in the same empty
  // answer as a broken document.
  const QByteArray text = Folder().Read(NameOf(first)).value_or(QByteArray());
  auto document = Json::ParseValue(QString::fromUtf8(text));
  if (!document) return std::nullopt;
  item.document = std::move(*document);
  return item;
}

std::optional<ContentManifest> ContentCache::Index() {
  const auto text = Folder().Read(kIndex);
  return text ? ContentManifest::Parse(*text) : std::nullopt;
}

void ContentCache::AddToIndex(const ContentEntry& entry) {
  ContentManifest index = Index().value_or(ContentManifest());
  const auto held = std::ranges::find(index.items, entry.key, &ContentEntry::key);
  (held == index.items.end() ? index.items.emplace_back() : *held) = entry;
  WriteIndex(index);
}

void ContentCache::Tidy(const ContentManifest& published) {
  ContentManifest index = Index().value_or(ContentManifest());
  std::erase_if(index.items, [&](const ContentEntry& held) { return !published.Find(held.key); });
  WriteIndex(index);

  // The index lies in the folder that is swept below, so it has to be listed here to survive.
  QSet<QString> needed{kIndex};
  // Both versions of a changed item are kept: if the index holds checksum A and the server
  // publishes B, A still opens while B is being fetched. Once AddToIndex has replaced the entry,
  // the next Tidy deletes A.
  for (const ContentManifest* manifest : {&std::as_const(index), &published}) {
    for (const ContentEntry& entry : manifest->items) {
      for (const ContentFile& file : entry.files) needed.insert(NameOf(file));
    }
  }
  for (const QString& name : QDir(Folder().PathOf(kFolder)).entryList(QDir::Files)) {
    if (!needed.contains(kFolder + name)) Folder().Remove(kFolder + name);
  }
}

}  // namespace hearts
