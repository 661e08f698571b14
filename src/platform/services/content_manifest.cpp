/*
 * Turns a manifest's text into entries and rejects the whole of it if one entry breaks a rule.
 * Code that gets a parsed manifest can therefore count on unique, non-empty keys and at least one
 * file in each entry.
 */
#include "platform/services/content_manifest.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <algorithm>

#include "platform/services/content_service.h"

namespace hearts {
namespace {

bool IsAcceptable(const ContentFile& file) {
  // Lower case only, because Matches compares this text exactly with the lower-case digits of
  // toHex.
  static const QRegularExpression kChecksum(R"(\A[0-9a-f]{64}\z)");
  return IsPlainContentName(file.name) && (file.IsPicture() || file.name.endsWith(".json")) &&
         file.size > 0 && file.size <= ContentManifest::kMaxFileBytes &&
         kChecksum.match(file.sha256).hasMatch();
}

}  // namespace

bool ContentFile::Matches(const QByteArray& bytes) const {
  return bytes.size() == size &&
         QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == sha256.toLatin1();
}

std::optional<ContentManifest> ContentManifest::Parse(const QByteArray& text) {
  const auto json = Json::ParseValue(QString::fromUtf8(text));
  ContentManifest manifest;
  if (!json || !json->contains("items") || !Json::Read(*json, manifest)) return std::nullopt;

  std::int64_t totalBytes = 0;
  for (const ContentEntry& entry : manifest.items) {
    // Find gives the first entry with a key, so with keys a, b, a the third entry finds the first
    // and counts as repeated.
    const bool repeated = manifest.Find(entry.key) != &entry;
    if (entry.key.isEmpty() || repeated || entry.files.empty()) return std::nullopt;
    if (!std::ranges::all_of(entry.files, IsAcceptable)) return std::nullopt;
    for (const ContentFile& file : entry.files) totalBytes += file.size;
  }
  // Sixteen files of the full 4 MiB reach the limit exactly and pass.
  if (totalBytes > kMaxTotalBytes) return std::nullopt;
  return manifest;
}

const ContentEntry* ContentManifest::Find(const QString& key) const {
  const auto found = std::ranges::find(items, key, &ContentEntry::key);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace hearts
