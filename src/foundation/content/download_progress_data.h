// The progress record of one load, shared by everyone who asks for its key while it runs.
#pragma once

#include "platform/core/event.h"
#include "platform/storage/assets.h"

namespace hearts {

class DownloadProgressData {
 public:
  static constexpr float kCompleted = 100;

  explicit DownloadProgressData(QString key) : id(std::move(key)) {}

  void UpdateProgress(float progress) {
    progressValue = progress;
    OnDownloadProgress.Raise(progress);
  }

  void Completed(const Sprite& picture) {
    progressValue = kCompleted;
    downloadData = picture;
    OnDownloadComplete.Raise(true);
  }

  void Failed() {
    progressValue = 0;
    OnDownloadComplete.Raise(false);
  }

  void ReleaseAllListeners() {
    OnDownloadProgress.Clear();
    OnDownloadComplete.Clear();
  }

  // Empty unless the loaded item is a picture.
  Sprite downloadData;
  QString id;
  // From 0 to 1 during the load, and `kCompleted` after a success.
  float progressValue = 0;

  Event<float> OnDownloadProgress;
  Event<bool> OnDownloadComplete;
};

}  // namespace hearts
