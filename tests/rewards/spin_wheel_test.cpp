/*
 * Tests the prize wheel on two levels: the bare PickerWheel for where it stops, what it draws and
 * when it ticks, and the SpinManager panel for free spins, waits and remote pieces. The bare wheel
 * gets its pieces through SetPieces, while Start feeds the panel through RemoteConfigHelper and
 * keeps pointers to the parts it creates. Those pointers belong to the current run, so Start must
 * be called again after a restart. The tests of chances add up draws over many seeds.
 */
#include <map>

#include "foundation/files/json_helper.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/state/player_progress.h"
#include "platform/storage/preferences.h"
#include "rewards/spin_wheel/spin_wheel_indicator.h"
#include "support/test_run.h"
#include "ui/audio/main_audio_manager.h"
#include "ui/recording_outputs.h"

namespace hearts {
namespace {

// The extra half second lets the end of the spin be handled before a test looks at the result.
constexpr double kWholeSpinSeconds = PickerWheel::spinDuration + 0.5;

std::vector<WheelPiece> PiecesWithChances(const std::vector<float>& chances) {
  std::vector<WheelPiece> pieces;
  for (const float chance : chances) pieces.emplace_back().chance = chance;
  return pieces;
}

class LuckyWheel : public RunTest {
 protected:
  void Start(const QString& pieces = R"([{"amount": 100}, {"amount": 5, "CurrencyType": 1}])") {
    Restart();
    remote = &Add<RemoteConfigHelper>(std::vector<RemoteData>{
        {"spin_wheel_data", pieces},
        {"spin_wheel_free_time_interval", "3600"},
        {"spin_wheel_with_ads_limit", "0"},
    });
    // The panel is added inactive and stays so until a test opens it, which lets the dot be tested
    // with a panel that was never shown.
    panel = &Run::Current().Scenes().Persistent().AddInactive<SpinManager>();
    dot = &Add<SpinWheelIndicator>(*panel).Indicator;
    Frame();
  }

  void SpinForFree() {
    panel->Open();
    panel->FreeSpinButton.Click();
    ASSERT_TRUE(panel->SpinWheel.IsSpinning());
    Wait(kWholeSpinSeconds);
  }

  RemoteConfigHelper* remote = nullptr;
  SpinManager* panel = nullptr;
  Element* dot = nullptr;
};

TEST_F(LuckyWheel, StopsWithThePointerWellInsideThePieceThatItPays) {
  auto& wheel = Add<PickerWheel>();
  for (const std::size_t count : {2U, 7U, 8U, 12U}) {
    wheel.SetPieces(PiecesWithChances(std::vector<float>(count, 1)));
    for (int spin = 0; spin < 15; ++spin) {
      int prize = -1;
      wheel.OnSpinEnd([&](const WheelPiece& piece) { prize = piece.Index; });
      wheel.Spin();
      Wait(kWholeSpinSeconds);
      // The turn of the wheel plus the piece's own place on it is the angle of the paid piece from
      // the top. The remainder brings it between -180 and 180, so 350 becomes -10.
      const double fromTop = std::remainder(
          wheel.wheelCircle.Rotation() + wheel._wheelPieceItemViews[prize].Rotation(), 360);
      // The middle of a piece may be off by at most 0.375 of its width, which leaves an eighth
      // free at each edge. A piece 45 degrees wide ends at 22.5, and the limit is 16.875.
      EXPECT_LE(std::abs(fromTop), 0.375 * wheel.PieceAngle()) << count;
    }
  }
}

TEST_F(LuckyWheel, DrawsFollowTheChancesOfThePiecesLastHandedOver) {
  constexpr int kSeeds = 20;
  constexpr int kDraws = 1000;
  std::map<int, double> shares;
  for (options.seed = 1; options.seed <= kSeeds; ++options.seed) {
    Restart();
    auto& wheel = Add<PickerWheel>();
    wheel.SetPieces(PiecesWithChances({1, 1, 1, 1, 1, 1, 1, 1}));
    // The eight equal pieces before must leave no trace. A negative chance counts as zero, so 60,
    // 30 and 10 share the whole.
    wheel.SetPieces(PiecesWithChances({0, 60, 0, 30, -5, 10}));
    for (int draw = 0; draw < kDraws; ++draw) {
      shares[wheel.GetRandomPieceIndex()] += 1.0 / (kSeeds * kDraws);
    }
  }
  const auto share = [](int piece, double expected) {
    // Over 20,000 draws a share of 0.6 has a standard deviation of about 0.0035, so the tolerance
    // is more than three of them.
    return testing::Pair(piece, testing::DoubleNear(expected, 0.012));
  };
  // The map holds only pieces that were drawn, so this also proves that pieces 0, 2 and 4 never
  // came up.
  EXPECT_THAT(shares, testing::ElementsAre(share(1, 0.6), share(3, 0.3), share(5, 0.1)));
}

TEST_F(LuckyWheel, ThePackagedWheelStopsOnWhatItPaysAsOftenAsItsChancesSay) {
  const auto entries = RemoteConfigController::PackagedEntries();
  const auto data = std::ranges::find(entries, QString("spin_wheel_data"), &RemoteData::key);
  ASSERT_NE(data, entries.end());
  const std::vector<WheelPiece> pieces = JsonHelper::FromJson<WheelPiece>(data->value).value();
  ASSERT_EQ(pieces.size(), 8U);
  double chances = 0;
  for (const WheelPiece& piece : pieces) chances += piece.chance;

  constexpr int kSeeds = 20;
  constexpr int kDraws = 1000;
  std::vector<double> shares(pieces.size());
  for (options.seed = 1; options.seed <= kSeeds; ++options.seed) {
    Restart();
    auto& wheel = Add<PickerWheel>();
    wheel.SetPieces(pieces);
    int paid = -1;
    wheel.OnSpinEnd([&](const WheelPiece& piece) { paid = piece.Index; });
    wheel.Spin();
    Wait(kWholeSpinSeconds);
    const auto views = wheel._wheelPieceItemViews.Items();
    // Finds the piece nearest to the pointer by eye, as a player would, without asking the wheel.
    // Its place among the views must be the index that was paid.
    const auto atPointer = std::ranges::min_element(views, {}, [&](const auto* view) {
      return std::abs(std::remainder(wheel.wheelCircle.Rotation() + view->Rotation(), 360));
    });
    EXPECT_EQ(atPointer - views.begin(), paid) << options.seed;

    for (int draw = 0; draw < kDraws; ++draw) {
      shares[static_cast<std::size_t>(wheel.GetRandomPieceIndex())] += 1.0 / (kSeeds * kDraws);
    }
  }
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    // The chances are divided by their sum, so the packaged values need not add up to 100.
    EXPECT_NEAR(shares[index], pieces[index].chance / chances, 0.012) << index;
  }
}

TEST_F(LuckyWheel, TicksAsThePiecesPassUnlessSoundIsOff) {
  const auto& speaker = Link<AudioOutput>::Install<RecordingSpeaker>();
  auto& audio = Add<MainAudioManager>();
  auto& wheel = Add<PickerWheel>();
  // The second piece cannot win, so the wheel stops on the first each time and the number of ticks
  // stays within a narrow range.
  wheel.SetPieces(PiecesWithChances({1, 0}));
  wheel.Spin();
  Wait(kWholeSpinSeconds);
  const auto ticks = speaker.effects.count("WheelTick");
  EXPECT_THAT(ticks, testing::AllOf(testing::Ge(24), testing::Le(32)));

  audio.EnableSound(false);
  wheel.Spin();
  Wait(kWholeSpinSeconds);
  EXPECT_EQ(speaker.effects.count("WheelTick"), ticks);
}

TEST_F(LuckyWheel, AFreeSpinReturnsAfterTheWaitEvenToAPanelThatWasNeverOpened) {
  Start();
  SpinForFree();
  EXPECT_FALSE(panel->FreeSpinButton.IsActive());
  Away(1800);
  Start();
  EXPECT_FALSE(panel->HasFreeSpin());
  EXPECT_FALSE(dot->IsActive());
  // With the 1800 seconds before the restart this makes 3595 of the 3600, and the 6 seconds below
  // pass the end.
  Away(1795);
  Wait(6);
  EXPECT_TRUE(dot->IsActive());

  clock.SetLocalNow(QDateTime({2025, 3, 3}, {23, 50}));
  SpinForFree();
  // A quarter of an hour is far less than the interval, but it takes the clock from 23:50 past
  // midnight, and the new day brings a free spin.
  Away(15 * 60);
  EXPECT_TRUE(panel->HasFreeSpin());
}

TEST_F(LuckyWheel, CoinsGrowWithTheLevelAndNewPiecesWaitForTheStop) {
  struct LevelFour : PlayerProgress {
    std::int64_t Level() const override { return 4; }
    float LevelRewardsMultiplier() const override { return 0.5; }
  };
  const auto amounts = [this] {
    std::vector<std::int64_t> all;
    for (const WheelPiece& piece : panel->SpinWheel.Pieces()) all.push_back(piece.amount);
    return all;
  };
  Start();
  Link<PlayerProgress>::Install<LevelFour>();
  panel->Open();
  panel->FreeSpinButton.Click();
  // Start lists the pieces first, so entry 0 is theirs. They change while the wheel turns, and the
  // old ones must stay until it stops, or the prize could differ from the piece under the pointer.
  remote->RemoteDatas[0].value = R"([{"amount": 620}, {"amount": 9223372036854775807}])";
  remote->UpdateMyConfigData();
  // Level 4 times 0.5 doubles the coins: 100 gives 200, while the 5 of the other currency stay.
  EXPECT_THAT(amounts(), testing::ElementsAre(200, 5));
  EXPECT_FALSE(panel->CloseLuckyWheelPanelBtn.IsActive());
  Wait(kWholeSpinSeconds);
  // 620 doubled is 1240, rounded down to 1200. The largest integer ends at INT_MAX instead of
  // overflowing.
  EXPECT_THAT(amounts(), testing::ElementsAre(1200, INT_MAX));
}

TEST_F(LuckyWheel, WithRubbishForPiecesItOpensAndClosesAndSpendsNothing) {
  // In turn: no text, broken text, no pieces, a piece of the wrong type, an unknown currency, a
  // negative amount and 401 empty pieces.
  for (const QString& text :
       QStringList{"", "{", "[]", "[7]", R"([{"CurrencyType": 9}])", R"([{"amount": -5}])",
                   "[" + QString("{},").repeated(400) + "{}]"}) {
    Start(text);
    panel->Open();
    // Calls the spin directly, so the refusal must come from the method itself and not from a
    // hidden button.
    panel->SpinTheWheel(/*afterAds=*/false);
    EXPECT_FALSE(panel->SpinWheel.IsSpinning()) << text.toStdString();
    panel->CloseLuckyWheelPanelBtn.Click();
    Wait(1);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(panel->HasFreeSpin() || dot->IsActive()) << "nothing to spin for";
    // No date is stored, so the free spin is still there once good pieces arrive.
    EXPECT_EQ(Preferences::GetString(SpinManager::KEY_LAST_FREE_SPIN_DATE), "");
  }

  Start();
  panel->Open();
  // Bad text that arrives after a good wheel is dropped, and the two earlier pieces stay in use.
  remote->RemoteDatas[0].value = "[7]";
  remote->UpdateMyConfigData();
  EXPECT_EQ(panel->SpinWheel.Pieces().size(), 2U);
  EXPECT_TRUE(panel->HasFreeSpin() && dot->IsActive());
}

}  // namespace
}  // namespace hearts
