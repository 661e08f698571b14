// Fetches the table list and the emoji list, once each, and announces them to the screens. It lives
// for the whole run. A list that it holds is announced inside the call that asks for it, so listen
// first.
#pragma once

#include "foundation/content/addressable_helper.h"
#include "foundation/content/city_data.h"
#include "foundation/content/emoji_data.h"
#include "platform/scene/singleton.h"

namespace hearts {

class AddressableDownloader : public Component, public Singleton<AddressableDownloader> {
 public:
  // Each carries the list, or nothing after a failure.
  static Event<std::optional<CityList>>& OnCitiesEntryPrefabDownloaded();
  static Event<std::optional<EmojiList>>& OnEmojiPrefabDownloaded();

  // The callback runs once for each request: at once, unless this request starts the load.
  void DownloadCities(const Action& completed = {});
  void DownloadEmojiItems(const Action& complete = {});

  // Replaces the picture `id` of the image catalogue by the content of that key.
  void DownloadHighQualitySpriteWithProgress(const QString& id, ContentProgress progressData = {},
                                             const std::function<void(bool)>& downloadSuccess = {});

  // The lists themselves stay held.
  void ReleaseCityFromMemory() const;
  void ReleaseEmojiFromMemory() const;

  QString addressableOfCities = "cities";
  QString addressableOfEmoji = "emoji";

 protected:
  void OnStarted() override;

 private:
  template <class List>
  struct Download {
    QString subject;
    List held = {};
    bool running = false;
  };

  template <class Asset, class List>
  void Request(const QString& key, Download<List>& download, List Asset::*list,
               const Action& completed);

  Download<CityList> _cities{"Cities"};
  Download<EmojiList> _emoji{"Emoji"};
};

}  // namespace hearts
