// Measures the game in a real window on real time, beside an empty Qt Quick window, and prints one
// table. `scripts/bench` runs it under Xvfb with software OpenGL.
//
// With no argument it conducts: it starts itself once for each measured run, with the run's role
// as its argument, and reads the figures that the run prints as its last line.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <iostream>

#include "app/app.h"
#include "app/command_line.h"
#include "frames/bench_figures.h"
#include "frames/frame_meter.h"
#include "frames/game_route.h"
#include "platform/core/frame_pump.h"
#include "platform/core/link.h"
#include "platform/services/qt_audio_output.h"
#include "process_memory.h"

namespace hearts {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kLaunchedVariable = "HEARTS_BENCH_LAUNCHED_NS";
constexpr QSize kWindowSize(1280, 720);
constexpr int kStarts = 3;
constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr auto kMovingSquare = "a square moving in the empty window";

// When the conductor started this process.
SteadyClock::time_point Launched() {
  const auto ns = qEnvironmentVariable(kLaunchedVariable).toLongLong();
  return SteadyClock::time_point(std::chrono::nanoseconds(ns));
}

double MsSinceLaunch(SteadyClock::time_point moment) {
  return std::chrono::duration<double, std::milli>(moment - Launched()).count();
}

void Report(const BenchFigures& figures) {
  std::cout << Json::Text(figures).toStdString() << std::endl;
}

// Reports the start and the memory a little after the first picture, and the frames drawn meanwhile
// as `moment` if it has a name, then ends the process.
void ReportOnceShown(FrameMeter& meter, QObject& context, const QString& moment = {}) {
  constexpr int kLookEveryMs = 10;
  constexpr int kShownForMs = 2000;
  auto* look = new QTimer(&context);
  QObject::connect(look, &QTimer::timeout, &context, [&meter, look, moment] {
    const auto shown = meter.FirstSwap();
    if (!shown) return;
    look->stop();
    meter.Begin(moment);
    QTimer::singleShot(kShownForMs, [&meter, shown, moment] {
      meter.End();
      BenchFigures figures{.startMs = MsSinceLaunch(*shown), .peakMb = ProcessMemory::PeakMb()};
      QHash<QString, Samples> moments = meter.Moments();
      if (moments.contains(moment)) {
        Samples& frames = moments[moment];
        figures.moments.push_back({moment, static_cast<int>(frames.Count()),
                                   frames.PercentileMs(99), frames.PercentileMs(100)});
      }
      Report(figures);
      QCoreApplication::quit();
    });
  });
  look->start(kLookEveryMs);
}

int EmptyWindow(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQuickWindow window;
  QQmlEngine engine;
  QQmlComponent component(&engine);
  // A square moves across it, to show what a frame costs on this machine.
  component.setData(R"(import QtQuick
Item {
    anchors.fill: parent
    Rectangle {
        width: 200; height: 200; color: "teal"
        NumberAnimation on x { from: 0; to: 1080; duration: 2000; loops: Animation.Infinite }
    }
})",
                    QUrl());
  auto* root = qobject_cast<QQuickItem*>(component.create());
  root->setParentItem(window.contentItem());
  window.resize(kWindowSize);
  FrameMeter meter(window);
  window.show();
  ReportOnceShown(meter, window, kMovingSquare);
  return QGuiApplication::exec();
}

// As `hearts` does it, on a folder of its own.
int Game(int argc, char** argv, bool startOnly) {
  return ReportingErrors([&] {
    QCoreApplication::setApplicationName("hearts");
    const QTemporaryDir folder;
    const SystemClock clock;
    const QGuiApplication application(argc, argv);
    App app({.dataDir = folder.path(), .seed = 1}, clock);
    Link<AudioOutput>::Install<QtAudioOutput>();
    const auto window = app.OpenWindow(kWindowSize);
    FrameMeter meter(*window);
    meter.Follow(Run::Current().Loop());
    const FramePump pump(Run::Current().Loop());
    if (startOnly) {
      ReportOnceShown(meter, *window);
      return QGuiApplication::exec();
    }

    GameRoute route(*window, meter);
    Owner driving;
    const auto drive = [&]() -> Task {
      co_await route.Play();
      if (const auto shown = meter.FirstSwap()) route.figures.startMs = MsSinceLaunch(*shown);
      Report(route.figures);
      QCoreApplication::quit();
    };
    driving.StartTask(drive());
    return QGuiApplication::exec();
  });
}

// Runs this program in a role, and reads what it reports.
std::optional<BenchFigures> Measure(const QString& role) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const auto now = SteadyClock::now().time_since_epoch();
  environment.insert(kLaunchedVariable, QString::number(std::chrono::nanoseconds(now).count()));
  process.setProcessEnvironment(environment);
  process.start(QCoreApplication::applicationFilePath(), {role});
  constexpr int kLongestRunMs = 10 * 60 * 1000;
  if (!process.waitForFinished(kLongestRunMs) || process.exitCode() != 0) {
    std::cerr << "The " << role.toStdString() << " run failed." << std::endl;
    return std::nullopt;
  }
  const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
  return Json::Parse<BenchFigures>(QString::fromUtf8(lines.back()));
}

// By the timings of `hearts-bench`, beside this program.
std::optional<double> SaveP99Ms() {
  QProcess process;
  process.setStandardErrorFile(QProcess::nullDevice());
  const QString bench = QCoreApplication::applicationDirPath() + "/hearts-bench";
  process.start(bench, {"--benchmark_filter=OneSaveOfTheGame", "--benchmark_format=json"});
  if (!process.waitForFinished() || process.exitCode() != 0) return std::nullopt;
  const auto report = Json::ParseValue(QString::fromUtf8(process.readAllStandardOutput()));
  if (!report || !report->contains("benchmarks") || (*report)["benchmarks"].empty()) {
    return std::nullopt;
  }
  const JsonValue& timing = (*report)["benchmarks"][0];
  return timing.contains("p99_ms") ? std::optional(timing["p99_ms"].get<double>()) : std::nullopt;
}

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

int Conduct() {
  std::vector<double> emptyStarts;
  std::vector<double> emptyPeaks;
  std::vector<double> gameStarts;
  MomentFigure square{kMovingSquare};
  for (int start = 0; start < kStarts; ++start) {
    const auto empty = Measure("empty");
    const auto game = Measure("start");
    if (!empty || !game) return 1;
    if (!empty->moments.empty()) square = empty->moments.front();
    emptyStarts.push_back(empty->startMs);
    emptyPeaks.push_back(empty->peakMb);
    gameStarts.push_back(game->startMs);
  }
  const auto played = Measure("game");
  if (!played) return 1;
  if (!played->failure.isEmpty()) {
    std::cerr << "The route stopped: " << played->failure.toStdString() << std::endl;
  }

  const auto save = SaveP99Ms();

  const double emptyStart = Median(emptyStarts);
  const double gameStart = Median(gameStarts);
  const double emptyPeak = Median(emptyPeaks);
  std::cout << "| Figure | Measured | Mark | Met |\n|---|---|---|---|\n";
  Row("Start to first picture",
      QString("%1 ms, %2 times the empty window's %3 ms (median of %4)")
          .arg(gameStart, 0, 'f', 0)
          .arg(gameStart / emptyStart, 0, 'f', 2)
          .arg(emptyStart, 0, 'f', 0)
          .arg(kStarts),
      "at most 1.3 times", gameStart <= 1.3 * emptyStart);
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
  if (const auto& trips = played->residentMbAfterTrips; trips.size() >= 2) {
    const double growth = trips.back() - trips.front();
    constexpr double kFlatShare = 0.05;
    Row(QString("Memory over %1 trips from the table to the menu and back").arg(trips.size()),
        QString("%1 MB after the first, %2 MB after the last")
            .arg(trips.front(), 0, 'f', 0)
            .arg(trips.back(), 0, 'f', 0),
        "flat (within 5%)", growth <= kFlatShare * trips.front());
  }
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
  Row("One save of the game, at the 99th percentile",
      save ? QString("%1 ms").arg(*save, 0, 'f', 3) : QString("not measured"), "under 0.3 ms",
      save && *save < 0.3);
  return played->failure.isEmpty() ? 0 : 1;
}

}  // namespace
}  // namespace hearts

int main(int argc, char** argv) {
  using namespace hearts;
  const QString role = argc > 1 ? QString(argv[1]) : QString();
  if (role == "empty") return EmptyWindow(argc, argv);
  if (role == "start" || role == "game") return Game(argc, argv, role == "start");
  const QCoreApplication conductor(argc, argv);
  return Conduct();
}
