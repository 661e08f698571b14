// Measures the game in a real window on real time, beside an empty Qt Quick window, and prints one
// table. `scripts/bench` runs it under Xvfb with software OpenGL.
//
// With `--screen FILE`, the server's frame buffer, it conducts. It launches `hearts-empty-window`
// and `hearts` in turn, as a player would, and times the first picture of each from the screen.
// Then it starts itself in the role `game` for what only a played game shows, and reads the figures
// that the run prints as its last line. With `--benchmarks FILE` it adds the figures that
// `hearts-bench` wrote there.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <string_view>

#include "app/app.h"
#include "app/command_line.h"
#include "frames/bench_figures.h"
#include "frames/frame_meter.h"
#include "frames/game_route.h"
#include "frames/screen_watch.h"
#include "platform/core/frame_pump.h"
#include "platform/core/link.h"
#include "platform/services/qt_audio_output.h"

namespace hearts {
namespace {

constexpr QSize kWindowSize(1280, 720);
// After one start of each that is not counted.
constexpr int kStarts = 9;
constexpr auto kLongestStart = std::chrono::seconds(10);
constexpr int kLongestRunMs = 10 * 60 * 1000;
// The empty window shows itself for two seconds before it reports.
constexpr auto kLongestEmptyWindowMs =
    std::chrono::milliseconds(kLongestStart + std::chrono::seconds(2 + 5)).count();
// The splash's backdrop has no large flat part, while an empty window is its clear colour, whatever
// is drawn on it.
constexpr double kSplashMostOfOneColour = 0.5;
constexpr double kFrameBudgetMs = 1000.0 / 60;
// Where the splash's logo stands at 1280x720, between the backdrop's two lamps, and the gold of its
// letters, which nothing else that the splash shows there is as bright as.
constexpr QRect kLogoRegion(315, 115, 650, 350);
bool IsLetterGold(QRgb pixel) {
  return qRed(pixel) >= 230 && qGreen(pixel) >= 150 && qBlue(pixel) <= 120;
}
// The logo's spring and its overshoot are over by then.
constexpr auto kLogoSettledAfter = std::chrono::milliseconds(1200);
// Of the logo's settled area, in its first frame on the screen and from one frame to the next.
constexpr double kLogoShareMark = 0.25;
// What the process holds may grow by this share of it and still count as flat.
constexpr double kFlatShare = 0.05;

void Report(const BenchFigures& figures) {
  std::cout << Json::Text(figures).toStdString() << std::endl;
}

// As `hearts` does it, on a folder of its own, with the route played through its screens.
int Game(int argc, char** argv) {
  return ReportingErrors([&] {
    QCoreApplication::setApplicationName("hearts");
    const QTemporaryDir folder;
    const SystemClock clock;
    const QGuiApplication application(argc, argv);
    App app({.dataDir = folder.path(), .seed = 1}, clock);
    Link<AudioOutput>::Install<QtAudioOutput>();
    const auto window = app.OpenWindow(kWindowSize);
    FrameMeter meter(*window);
    FrameLoop& loop = Run::Current().Loop();
    Owner metering;
    loop.OnFrameBeginning.Listen(metering, [&meter] { meter.StepBegins(); });
    loop.OnFrameEnding.Listen(metering, [&meter] { meter.StepEnds(); });
    const FramePump pump(loop);

    GameRoute route(*window, meter);
    Owner driving;
    const auto drive = [&]() -> Task {
      co_await route.Play();
      Report(route.figures);
      QCoreApplication::quit();
    };
    driving.StartTask(drive());
    return QGuiApplication::exec();
  });
}

QString Beside(const QString& program) {
  return QCoreApplication::applicationDirPath() + "/" + program;
}

// The figures in the last line that the process printed, once it has ended of itself.
std::optional<BenchFigures> FiguresOf(QProcess& process, const QString& name,
                                      qint64 longestMs = kLongestRunMs) {
  if (!process.waitForFinished(static_cast<int>(longestMs)) || process.exitCode() != 0) {
    std::cerr << "The " << name.toStdString() << " run failed." << std::endl;
    return std::nullopt;
  }
  const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
  return Json::Parse<BenchFigures>(QString::fromUtf8(lines.back()));
}

// Runs this program in a role, and reads what it reports.
std::optional<BenchFigures> Measure(const QString& role) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QCoreApplication::applicationFilePath(), {role});
  return FiguresOf(process, role);
}

struct Start {
  FirstFrames first;
  // Of the game: the splash's logo.
  Growth logo;
  // What the empty window reports of itself.
  std::optional<BenchFigures> figures;
};

// One launch of the empty window, to the end of its report.
Start StartEmptyWindow(ScreenWatch& screen) {
  QProcess process;
  process.setStandardErrorFile(QProcess::nullDevice());
  Start start;
  start.first = screen.WatchLaunch([&process] { process.start(Beside("hearts-empty-window")); },
                                   kLongestStart);
  if (start.first.pictureMs) {
    start.figures = FiguresOf(process, "empty window", kLongestEmptyWindowMs);
  } else {
    std::cerr << "The empty window showed nothing." << std::endl;
  }
  process.kill();
  process.waitForFinished();
  return start;
}

// One launch of the game as a new player's, on a new data folder, until its first picture.
Start StartGame(ScreenWatch& screen) {
  const QTemporaryDir folder;
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  Start start;
  start.first = screen.WatchLaunch(
      [&] {
        process.start(Beside("hearts"), {"--data-dir", folder.path()});
      },
      kLongestStart, kSplashMostOfOneColour);
  if (start.first.pictureMs) {
    start.logo = screen.WatchGrowth(kLogoRegion, IsLetterGold, kLogoSettledAfter, kLongestStart);
  }
  process.terminate();
  if (!process.waitForFinished()) process.kill();
  process.waitForFinished();
  return start;
}

// The figures of `hearts-bench`, from the report that it wrote with `--benchmark_out`, by the
// benchmark's name and then the figure's. Empty if there is none.
class BenchReport {
 public:
  explicit BenchReport(const QString& file) {
    QFile report(file);
    if (file.isEmpty() || !report.open(QIODevice::ReadOnly)) return;
    const auto json = Json::ParseValue(QString::fromUtf8(report.readAll()));
    if (json && json->contains("benchmarks") && (*json)["benchmarks"].is_array()) {
      _benchmarks = (*json)["benchmarks"];
    }
  }

  std::optional<double> Figure(std::string_view benchmark, const char* figure) const {
    for (const JsonValue& run : _benchmarks) {
      const std::string name = run.contains("name") && run["name"].is_string()
                                   ? run["name"].get<std::string>()
                                   : std::string();
      // With its settings, such as `/iterations:1`, after a slash.
      const bool named = name == benchmark || name.starts_with(std::string(benchmark) + "/");
      const bool failed = run.contains("error_occurred") && run["error_occurred"] != false;
      if (named && !failed && run.contains(figure) && run[figure].is_number()) {
        return run[figure].get<double>();
      }
    }
    return std::nullopt;
  }

 private:
  JsonValue _benchmarks = JsonValue::array();
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

QString Verdict(bool met) { return met ? "yes" : "**no**"; }

void Row(const QString& figure, const QString& measured, const QString& mark, bool met) {
  std::cout
      << QString("| %1 | %2 | %3 | %4 |").arg(figure, measured, mark, Verdict(met)).toStdString()
      << std::endl;
}

QString Ms(double ms) { return QString("%1 ms").arg(ms, 0, 'f', 0); }
// A number of things in a figure's name, which a figure that was not measured does not have.
QString Count(double count) { return count > 0 ? QString::number(count) : QString("the"); }

int Conduct(const QString& screenFile, const BenchReport& benchmarks) {
  ScreenWatch screen(screenFile);
  if (!screen.Error().isEmpty()) {
    std::cerr << screen.Error().toStdString() << std::endl;
    return 1;
  }
  StartEmptyWindow(screen);
  StartGame(screen);
  std::vector<double> emptyStarts;
  std::vector<double> emptyPeaks;
  std::vector<double> gameStarts;
  std::vector<Growth> logos;
  int unseen = 0;
  int emptyFirst = 0;
  std::optional<double> emptyMs;
  MomentFigure square;
  for (int start = 0; start < kStarts; ++start) {
    const Start empty = StartEmptyWindow(screen);
    const Start game = StartGame(screen);
    if (!empty.first.pictureMs || !game.first.pictureMs) {
      ++unseen;
      continue;
    }
    // It showed itself, but then failed.
    if (!empty.figures) return 1;
    if (!empty.figures->moments.empty()) square = empty.figures->moments.front();
    emptyPeaks.push_back(empty.figures->peakMb);
    emptyStarts.push_back(*empty.first.pictureMs);
    gameStarts.push_back(*game.first.pictureMs);
    if (game.logo.firstShare) logos.push_back(game.logo);
    if (game.first.emptyMs) {
      ++emptyFirst;
      emptyMs = std::max(emptyMs.value_or(0), *game.first.emptyMs);
    }
  }
  const auto played = Measure("game");
  if (!played) return 1;
  if (!played->failure.isEmpty()) {
    std::cerr << "The route stopped: " << played->failure.toStdString() << std::endl;
  }

  const double emptyStart = Median(emptyStarts);
  const double gameStart = Median(gameStarts);
  const double emptyPeak = Median(emptyPeaks);
  std::cout << "| Figure | Measured | Mark | Met |\n|---|---|---|---|\n";
  const QString starts = unseen == 0 ? QString("%1 starts each").arg(kStarts)
                                     : QString("%1 of %2 starts, the rest showed nothing in %3 s")
                                           .arg(kStarts - unseen)
                                           .arg(kStarts)
                                           .arg(kLongestStart.count());
  Row("Start to first picture, as the screen shows it",
      gameStarts.empty() ? QString("not seen")
                         : QString("%1, %2 times the empty window's %3 (medians of %4)")
                               .arg(Ms(gameStart))
                               .arg(gameStart / emptyStart, 0, 'f', 2)
                               .arg(Ms(emptyStart), starts),
      "at most 1.3 times", unseen == 0 && gameStart <= 1.3 * emptyStart);
  Row("Empty frames on the screen before the game's first picture",
      emptyMs ? QString("an empty window in %1 of %2 starts, as late as %3")
                    .arg(emptyFirst)
                    .arg(gameStarts.size())
                    .arg(Ms(*emptyMs))
              : QString("none"),
      "none", unseen == 0 && !emptyMs);
  // Each start is one player's first sight of the game, so the marks hold in every one.
  std::vector<double> logoFirsts;
  for (const Growth& logo : logos) logoFirsts.push_back(*logo.firstShare);
  const double logoLargestFirst = logos.empty() ? 1 : std::ranges::max(logoFirsts);
  const double logoLargestStep =
      logos.empty() ? 1 : std::ranges::max(logos, {}, &Growth::largestStep).largestStep;
  Row("The splash's logo in the first frame on the screen that shows it, and in the frames after",
      logos.empty()
          ? QString("not seen")
          : QString("at most %1% of its settled area at first (%2% in the median), then at most "
                    "%3% more a frame, over %4 frames or more (%5 starts)")
                .arg(100 * logoLargestFirst, 0, 'f', 0)
                .arg(100 * Median(logoFirsts), 0, 'f', 0)
                .arg(100 * logoLargestStep, 0, 'f', 0)
                .arg(std::ranges::min(logos, {}, &Growth::frames).frames)
                .arg(logos.size()),
      QString("at most %1% at first and a frame, in every start, so that it is seen growing")
          .arg(100 * kLogoShareMark),
      unseen == 0 && logos.size() == gameStarts.size() && logoLargestFirst <= kLogoShareMark &&
          logoLargestStep <= kLogoShareMark);
  const auto peakRow = [emptyPeak](const QString& figure, double peakMb) {
    Row(figure,
        QString("%1 MB, %2 times the empty window's %3 MB")
            .arg(peakMb, 0, 'f', 0)
            .arg(peakMb / emptyPeak, 0, 'f', 2)
            .arg(emptyPeak, 0, 'f', 0),
        "at most 1.5 times", peakMb <= 1.5 * emptyPeak);
  };
  peakRow("Peak memory at the table, from sitting down", played->peakMb);
  peakRow("For comparison, peak memory over the whole run, the menu included", played->runPeakMb);
  const auto flatRow = [](const QString& figure, std::optional<double> firstMb,
                          std::optional<double> lastMb) {
    Row(figure,
        firstMb && lastMb
            ? QString("%1 MB after the first, %2 MB after the last, %3%")
                  .arg(*firstMb, 0, 'f', 1)
                  .arg(*lastMb, 0, 'f', 1)
                  .arg(QString::asprintf("%+.1f", 100 * (*lastMb - *firstMb) / *firstMb))
            : QString("not measured"),
        QString("flat (within %1%)").arg(100 * kFlatShare),
        firstMb && lastMb && *lastMb - *firstMb <= kFlatShare * *firstMb);
  };
  const auto& trips = played->residentMbAfterTrips;
  flatRow(QString("Memory over %1 trips from the table to the menu and back")
              .arg(Count(static_cast<double>(trips.size()))),
          trips.size() >= 2 ? std::optional(trips.front()) : std::nullopt,
          trips.size() >= 2 ? std::optional(trips.back()) : std::nullopt);
  const auto games = benchmarks.Figure("MemoryOverFiftyGames", "games");
  flatRow(QString("Memory over %1 whole games in the off-screen window of the tests, in the menu "
                  "after each")
              .arg(Count(games.value_or(0))),
          benchmarks.Figure("MemoryOverFiftyGames", "first_game_mb"),
          benchmarks.Figure("MemoryOverFiftyGames", "last_game_mb"));
  Row("CPU while the table waits for the player",
      QString("%1% of a core, %2 frames drawn in %3 s")
          .arg(played->waitCpuPercent, 0, 'f', 3)
          .arg(played->waitFrames)
          .arg(played->waitSeconds, 0, 'f', 0),
      "under 1%, no frames", played->waitCpuPercent < 1 && played->waitFrames == 0);

  const auto moment = [&played](const QString& name) {
    const auto found = std::ranges::find(played->moments, name, &MomentFigure::moment);
    return found == played->moments.end() ? MomentFigure{name} : *found;
  };
  Row(QString("For comparison, frame time at the 99th percentile: %1").arg(square.moment),
      QString("%1 ms (worst %2 ms, %3 frames)")
          .arg(square.p99Ms, 0, 'f', 1)
          .arg(square.worstMs, 0, 'f', 1)
          .arg(square.frames),
      "16.7 ms", square.frames > 0 && square.p99Ms <= kFrameBudgetMs);
  for (const char* name : {"the deal", "a card is thrown", "a trick's gather", "a reward flight",
                           "the spin", "the table list's scroll"}) {
    const MomentFigure frames = moment(name);
    Row(QString("Frame time at the 99th percentile: %1").arg(name),
        QString("%1 ms (worst %2 ms, %3 frames)")
            .arg(frames.p99Ms, 0, 'f', 1)
            .arg(frames.worstMs, 0, 'f', 1)
            .arg(frames.frames),
        "16.7 ms", frames.frames > 0 && frames.p99Ms <= kFrameBudgetMs);
  }
  const MomentFigure panel = moment("a panel opens");
  const MomentFigure scene = moment("a scene loads");
  Row("Longest stall when a panel opens or a scene loads",
      QString("%1 ms for a panel, %2 ms for a scene")
          .arg(panel.worstMs, 0, 'f', 0)
          .arg(scene.worstMs, 0, 'f', 0),
      "under 100 ms",
      panel.frames > 0 && scene.frames > 0 && std::max(panel.worstMs, scene.worstMs) < 100);
  const auto save = benchmarks.Figure("OneSaveOfTheGame", "p99_ms");
  Row("One save of the game, at the 99th percentile",
      save ? QString("%1 ms").arg(*save, 0, 'f', 3) : QString("not measured"), "under 0.3 ms",
      save && *save < 0.3);
  return played->failure.isEmpty() ? 0 : 1;
}

}  // namespace
}  // namespace hearts

int main(int argc, char** argv) {
  using namespace hearts;
  if (argc > 1 && QString(argv[1]) == "game") return Game(argc, argv);
  const QCoreApplication conductor(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Measures the game beside an empty Qt Quick window.");
  const QCommandLineOption screen("screen", "The frame buffer file of the Xvfb server.", "FILE");
  const QCommandLineOption benchmarks(
      "benchmarks", "The JSON report of hearts-bench, for the figures that it measures.", "FILE");
  parser.addOption(screen);
  parser.addOption(benchmarks);
  parser.addHelpOption();
  parser.process(conductor);
  if (!parser.isSet(screen)) parser.showHelp(1);
  return Conduct(parser.value(screen), BenchReport(parser.value(benchmarks)));
}
