// Downloadable content on a loopback server, below "/hearts".
#pragma once

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>

#include "platform/services/content_manifest.h"
#include "support/loopback_server.h"

namespace hearts {

// Keeps the manifest and the server in step: `Publish` serves the files and lists their sizes and
// hashes in one go. `Serve` changes an answer alone, so a test can make a file disagree with what
// the manifest says of it.
class PublishedContent {
 public:
  using Files = std::vector<std::pair<QString, QByteArray>>;

  static inline const QByteArray kOslo =
      R"({"CitList":[{"name":"Oslo","picture":"tables/oslo.png"}]})";

  static QByteArray Png(int side, QColor color = Qt::red) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
  }

  void Serve(const QString& name, const LoopbackServer::Answer& answer) {
    server.Serve("/hearts/" + name.toUtf8(), answer);
  }

  // Publishing a key again replaces its entry, but files served for it earlier stay on the server.
  // The manifest is served last and each time, because the server keeps a copy of the text as it
  // was.
  void Publish(const QString& key, const Files& files, const QString& label = {}) {
    std::erase_if(manifest.items, [&key](const ContentEntry& old) { return old.key == key; });
    ContentEntry& entry = manifest.items.emplace_back(ContentEntry{key, {label}, {}});
    for (const auto& [name, bytes] : files) {
      const QByteArray sum = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
      entry.files.push_back({name, bytes.size(), sum});
      Serve(name, {bytes});
    }
    Serve("manifest.json", {Json::Text(manifest).toUtf8()});
  }

  // A table list with one city.
  void PublishOslo(const QByteArray& picture = Png(8)) {
    Publish("cities", {{"cities.json", kOslo}, {"tables/oslo.png", picture}});
  }

  LoopbackServer server;
  ContentManifest manifest;
};

}  // namespace hearts
