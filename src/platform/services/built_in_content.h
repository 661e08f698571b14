// The content service that ships with the game. An item comes from the web server at
// `Configuration::contentUrl` if that publishes it, and else from `assets/content/<key>.json`.
#pragma once

#include <optional>

#include "platform/services/content_manifest.h"
#include "platform/services/content_service.h"

namespace hearts {

class BuiltInContent final : public ContentService {
 public:
  TaskOf<ContentLookup> Find(QString keyOrLabel) override;
  TaskOf<ContentLoad> Load(QStringList keys, Progress progress) override;

 private:
  Task ConsultManifest();
  Task FetchManifest();
  std::vector<ContentFile> MissingFiles(const QStringList& keys) const;
  std::optional<ContentItem> Open(const QString& key) const;

  // Kept for the run once there is one, so that all items are of the same edition.
  std::optional<ContentManifest> _manifest;
  QString _manifestError;
  Event<> _onManifestSettled;
  Owner _fetching;
};

}  // namespace hearts
