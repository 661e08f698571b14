/*
 * Loads lists and pictures through the content service, from the package or from a local test
 * server that each test can make misbehave. A load is checked against the published manifest and
 * kept in a cache folder, which is what later starts fall back on. The callbacks write short words
 * to one list of outcomes, so a test sees whether a load succeeded, failed or answered twice.
 * Publishing comes before a start, and a new start is what makes the service look at the manifest
 * again.
 */
#include <QDirIterator>
#include <QImage>

#include "foundation/content/addressable_downloader.h"
#include "foundation/content/addressable_orvek.h"
#include "foundation/images/images.h"
#include "foundation/privacy/privacy_policy.h"
#include "platform/core/link.h"
#include "platform/services/built_in_content.h"
#include "platform/storage/data_folder.h"
#include "support/published_content.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using testing::ElementsAre;
using Manner = LoopbackServer::Answer::Manner;

class Content : public RunTest, public PublishedContent {
 protected:
  Content() { Start(); }

  void Start() {
    Restart();
    Link<ContentService>::Install<BuiltInContent>();
  }

  void StartOnServer() {
    // Set before the restart, so that the new run begins with the server's address.
    options.configuration.contentUrl = server.Url("/hearts");
    Start();
  }

  // Starts a load whose callbacks write to `outcomes`.
  template <class T>
  void Ask(const QString& key, T* into = nullptr) {
    // The target is a bare pointer, so the object behind it has to live until the load has ended.
    const auto loaded = [this, into](const T& value) {
      outcomes << "loaded";
      if (into) *into = value;
    };
    AddressableOrvek::GetSingleItem<T>(owner, key, loaded, [this](auto text) { outcomes << text; });
  }

  QStringList Outcomes() {
    EXPECT_TRUE(WaitUntil([this] { return !outcomes.isEmpty(); }));
    // Waits a little longer after the first outcome, so that a second callback for the same load
    // would be noticed.
    Wait(0.2);
    return std::exchange(outcomes, {});
  }

  CityList LoadCities() {
    CitiesListScriptableObject asset;
    // A failed load leaves the asset as it was created, so an empty list stands for a failure.
    Ask("cities", &asset);
    Outcomes();
    return asset.CitList;
  }

  static QStringList CachedFiles() {
    return QDir(Run::Current().Folder().PathOf("content")).entryList(QDir::Files);
  }

  QStringList outcomes;
};

TEST_F(Content, WithNoAddressThePackagedListsArriveInALaterFrame) {
  EmojiListScirptableObject emoji;
  Ask("emoji", &emoji);
  // The callback must not run inside the call, even when the content is already on the device.
  EXPECT_TRUE(outcomes.isEmpty());
  EXPECT_THAT(Outcomes(), ElementsAre("loaded"));
  EXPECT_GE(emoji.EmojiInUse.size(), 12U);

  const CityList cities = LoadCities();
  ASSERT_GE(cities.size(), 13U);
  EXPECT_EQ(cities.front(), (CityData{"Amsterdam", "Images/cities/1"}));

  // The key is refused before anything is loaded, since it would lead out of the content folder.
  Ask<Sprite>("../config/OrvekPluginOfflineConfig");
  EXPECT_THAT(Outcomes(),
              ElementsAre("Invalid addressable key ../config/OrvekPluginOfflineConfig"));
}

TEST_F(Content, TheLastCompleteVersionServesWhenTheServerIsGone) {
  PublishOslo();
  StartOnServer();
  const CityList first = LoadCities();
  ASSERT_EQ(first.size(), 1U);
  EXPECT_EQ(QImage(Assets::FileOf(first[0].picture)).size(), QSize(8, 8));

  server.requests.clear();
  Start();
  EXPECT_EQ(LoadCities(), first);
  EXPECT_EQ(server.requests.size(), 1U) << "only the manifest is fetched again";

  // The new edition breaks off in the middle of its picture, so this load fails. The previous
  // edition must stay untouched, because the next start, without a server, still has to deliver
  // it.
  PublishOslo(Png(16));
  Serve("tables/oslo.png", {.body = Png(16), .manner = Manner::cutOff});
  Start();
  EXPECT_TRUE(LoadCities().empty());

  server.Stop();
  Start();
  EXPECT_EQ(LoadCities(), first);
  Ask<EmojiListScirptableObject>("emoji");
  EXPECT_THAT(Outcomes(), ElementsAre("loaded")) << "what was never published stays packaged";
}

TEST_F(Content, ADamagedFileIsFetchedAgainAndOldEditionsAreDeleted) {
  PublishOslo();
  StartOnServer();
  const Sprite picture = LoadCities().at(0).picture;
  // Cuts the cached picture short. The cache must notice that the file no longer matches and fetch
  // it again, not hand it out.
  QFile(picture).resize(10);
  Start();
  EXPECT_FALSE(QImage(LoadCities().at(0).picture).isNull());

  PublishOslo(Png(16));
  for (int start = 0; start < 2; ++start) {
    Start();
    EXPECT_EQ(QImage(LoadCities().at(0).picture).width(), 16);
  }
  EXPECT_FALSE(QFile::exists(picture));
  // What remains is the index, the list and the one picture of the current edition.
  EXPECT_EQ(CachedFiles().size(), 3);
}

TEST_F(Content, ABrokenOrHostileServerEndsInOneFailureAndALaterTryWorks) {
  const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";
  const auto list = [this](const QByteArray& text) { Publish("cities", {{"cities.json", text}}); };
  // Each entry spoils one thing in a publication that is otherwise complete. Those that use Serve
  // change the answer behind an unchanged manifest, and the others publish content that has to be
  // refused for what it is. "Us" is as long as "Os", so the altered list cannot be told by its
  // length. The detour leads to a packaged picture and is still refused, since the path is judged
  // as written.
  const std::vector<std::pair<const char*, Action>> faults = {
      {"cut off", [&] { Serve("cities.json", {.body = kOslo, .manner = Manner::cutOff}); }},
      {"missing", [&] { Serve("tables/oslo.png", {.status = 404}); }},
      {"silent", [&] { Serve("manifest.json", {.manner = Manner::hang}); }},
      {"bad manifest", [&] { Serve("manifest.json", {"<html>"}); }},
      {"longer than declared", [&] { Serve("cities.json", {kOslo + " "}); }},
      {"altered", [&] { Serve("cities.json", {QByteArray(kOslo).replace("Os", "Us")}); }},
      {"oversized", [&] { PublishOslo(Png(8) + QByteArray(5 << 20, 0)); }},
      {"too many pixels", [&] { PublishOslo(Png(2049)); }},
      {"SVG in disguise", [&] { PublishOslo(svg); }},
      {"script",
       [&] {
         Publish("emoji", {{"Main.qml", "Item {}"}});
       }},
      {"name leaves the cache",
       [&] {
         Publish("emoji", {{"../../x.json", "{}"}});
       }},
      {"not JSON", [&] { list("{"); }},
      {"picture on the device", [&] { list(R"({"CitList":[{"picture":"/etc/passwd"}]})"); }},
      {"picture by a detour", [&] { list(R"({"CitList":[{"picture":"x/../Images/cities/1"}]})"); }},
  };
  for (const auto& [name, spoil] : faults) {
    SCOPED_TRACE(name);
    // Clears what an earlier fault published, so that each one is tried alone.
    manifest = {};
    PublishOslo();
    spoil();
    Reinstall();
    StartOnServer();
    Ask<CitiesListScriptableObject>("cities");
    const QStringList told = Outcomes();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Failed to download Addressable item: "));
    const QDir folder(Run::Current().Folder().Path());
    // After a failure the folder may hold only preferences and cache files named "index" or by 64
    // hexadecimal digits. A name chosen by the server must not become a file name.
    for (QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
      EXPECT_THAT(folder.relativeFilePath(it.next()).toStdString(),
                  testing::MatchesRegex(R"(preferences.*|content/(index|[0-9a-f]{64})\.\w+)"));
    }

    manifest = {};
    PublishOslo();
    // The installation is the one that has just failed, so this shows that nothing left behind by
    // the fault stands in the way.
    Start();
    EXPECT_EQ(LoadCities().size(), 1U);
  }
}

TEST_F(Content, AnEmojiListWithSenselessNumbersIsRefused) {
  // Each fragment is valid JSON with the right types, so only a check of the values can refuse it:
  // a negative price, an enormous duration, keys that go back in time and a negative repeat.
  for (const QByteArray fields :
       {R"("Price":-5)", R"("EmojiDuration":1e30)", R"("layers":[{"keys":[{"at":2},{"at":1}]}])",
        R"("layers":[{"repeat":-1}])"}) {
    Publish("emoji", {{"emoji.json", R"({"EmojiInUse":[{)" + fields + "}]}"}});
    StartOnServer();
    Ask<EmojiListScirptableObject>("emoji");
    EXPECT_TRUE(Outcomes().value(0).startsWith("Failed")) << fields.data();
  }
}

TEST_F(Content, ALoadThatReplacesAnotherOfItsKeyDelivers) {
  PublishOslo();
  StartOnServer();
  CitiesListScriptableObject replaced;
  Ask("cities", &replaced);
  // The second request takes the place of the first while that is still loading. Only the second
  // one answers, and the first one's target stays empty.
  Ask<CitiesListScriptableObject>("cities");
  EXPECT_THAT(Outcomes(), ElementsAre("loaded"));
  EXPECT_TRUE(replaced.CitList.empty());
}

TEST_F(Content, EmojiArriveWithProgressOnARecordThatRequestsShare) {
  Publish("emoji", {{"emoji.json", R"({"EmojiInUse":[{"emojiPreviewImage":"owl.png"}]})"},
                    {"owl.png", Png(64)}});
  StartOnServer();
  std::vector<std::shared_ptr<DownloadProgressData>> records;
  const auto ask = [&] {
    AddressableOrvek::GetSingleItemWithProgress<EmojiListScirptableObject>(
        owner, "emoji", [this](const auto&) { outcomes << "loaded"; }, nullptr,
        [&records](const auto& record) { records.push_back(record); });
  };
  ask();
  // Stops the first load by the name of its task. The next request must then begin a new record,
  // while the third joins the second because that load is still running.
  TaskCancellation::CancelTheToken("addressable_task_progressemoji");
  ask();
  ask();
  ASSERT_EQ(records.size(), 3U);
  EXPECT_NE(records[0], records[1]) << "a stopped load does not block its key";
  EXPECT_EQ(records[1], records[2]);

  std::vector<float> steps;
  records[2]->OnDownloadProgress.Listen(owner, [&steps](float step) { steps.push_back(step); });
  records[2]->OnDownloadComplete.Listen(owner, [this](bool ok) { outcomes << (ok ? "ok" : "no"); });
  // Three requests lead to one delivery: the first was cancelled, and the last two share a load.
  EXPECT_THAT(Outcomes(), ElementsAre("loaded", "ok"));
  ASSERT_GE(steps.size(), 2U);
  EXPECT_TRUE(std::ranges::is_sorted(steps));
  // A first step below 1 shows that progress is reported on the way and not just at the end.
  EXPECT_LT(steps.front(), 1);
  EXPECT_EQ(steps.back(), 1);
  // The record drops its listeners once it has completed, so it no longer holds on to them.
  EXPECT_FALSE(records[2]->OnDownloadComplete.HasListeners());
}

TEST_F(Content, LabelsLoadTogetherAndOnlyTheTenNewestItemsStayAtHand) {
  QStringList keys;
  for (int i = 0; i < 11; ++i) {
    keys << QString("p%1").arg(i);
    // The first three of the eleven pictures carry the label. A label that nobody uses gives an
    // empty result and not a failure.
    Publish(keys.back(), {{keys.back() + ".png", Png(i + 1)}}, i < 3 ? "first" : "");
  }
  StartOnServer();
  const auto count = [this](const auto& items) { outcomes << QString::number(items.size()); };
  AddressableOrvek::GetMultipleItems<Sprite>(owner, "first", count, nullptr);
  EXPECT_THAT(Outcomes(), ElementsAre("3"));
  AddressableOrvek::GetMultipleItemWithAddress(owner, "unknown", count);
  EXPECT_THAT(Outcomes(), ElementsAre("0"));

  for (const QString& key : keys + QStringList{"p5"}) {
    Ask<Sprite>(key);
    Outcomes();
  }
  // Loading p10 pushes out p0, the oldest, which leaves p1 to p10. The second load of p5 does not
  // move it to the end, so the order is that of the first loads.
  EXPECT_EQ(PerRun<AddressableHelper>().CachedKeys(), keys.mid(1));
}

TEST_F(Content, TheDownloaderLoadsAListOnceAndTriesAgainAfterAFailure) {
  StartOnServer();
  auto& downloader = Add<AddressableDownloader>();
  const auto heard = [this](const auto& list) { outcomes << (list ? "list" : "nothing"); };
  const Action done = [this] { outcomes << "done"; };
  AddressableDownloader::OnCitiesEntryPrefabDownloaded().Listen(owner, heard);
  AddressableDownloader::OnEmojiPrefabDownloaded().Listen(owner, heard);
  Frame();
  // Accepting the policy starts the download without a call from the test. The failure is
  // announced with no list.
  PrivacyPolicy::AcceptPrivacyPolicy();
  EXPECT_THAT(Outcomes(), ElementsAre("nothing"));

  PublishOslo();
  downloader.DownloadCities(done);
  // The cities are already being loaded, so one "done" comes at once and the other when the load
  // ends. The list is announced a single time.
  downloader.DownloadCities(done);
  EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("done"));
  EXPECT_THAT(Outcomes(), ElementsAre("done", "list"));
  downloader.DownloadEmojiItems(done);
  EXPECT_THAT(Outcomes(), ElementsAre("done", "list"));

  downloader.ReleaseCityFromMemory();
  downloader.ReleaseEmojiFromMemory();
  downloader.DownloadCities(done);
  downloader.DownloadEmojiItems(done);
  // After the release both lists are delivered within the calls, without waiting. The cities are
  // announced before their callback runs, the emoji after it.
  EXPECT_THAT(outcomes, ElementsAre("list", "done", "done", "list"));
}

TEST_F(Content, AnAbsentListIsNotAnnouncedAndAPictureReplacesTheCatalogues) {
  // The text is valid JSON but holds no list, so the listener must not hear of it.
  Publish("cities", {{"cities.json", "null"}});
  Publish("coin", {{"coin.png", Png(32)}});
  StartOnServer();
  auto& downloader = Add<AddressableDownloader>();
  AddressableDownloader::OnCitiesEntryPrefabDownloaded().Listen(
      owner, [this](const auto&) { outcomes << "announced"; });
  downloader.DownloadCities();
  // Kept for comparison: nothing is published for the gem, so its picture has to be the same
  // afterwards.
  const Sprite gem = Images::GetImage("gem");
  for (const QString id : {"coin", "gem"}) {
    downloader.DownloadHighQualitySpriteWithProgress(
        id, nullptr, [this, id](bool ok) { outcomes << id + (ok ? " replaced" : " kept"); });
  }
  EXPECT_THAT(Outcomes(), testing::UnorderedElementsAre("coin replaced", "gem kept"));
  EXPECT_EQ(QImage(Images::GetImage("coin")).width(), 32);
  EXPECT_EQ(Images::GetImage("gem"), gem);
}

}  // namespace
}  // namespace hearts
