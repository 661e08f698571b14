// The floor that `hearts-frame-bench` measures the game against: a Qt Quick window of the game's
// size with one coloured square, which moves to show what a frame costs on this machine. It links
// nothing of the game. Two seconds after its first picture it prints what its frames cost and the
// most memory that it held, as one line of JSON, and ends.
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <iostream>

#include "frames/frame_meter.h"
#include "process_memory.h"

namespace {

constexpr QSize kWindowSize(1280, 720);
constexpr int kLookEveryMs = 10;
constexpr int kShownForMs = 2000;
constexpr auto kMoment = "a square moving in the empty window";

void Report(hearts::FrameMeter& meter) {
  QJsonObject figures{{"peakMb", hearts::ProcessMemory::PeakMb()}};
  hearts::Samples frames = meter.Moments().value(kMoment);
  figures["moments"] = QJsonArray{QJsonObject{
      {"moment", kMoment},
      {"frames", static_cast<int>(frames.Count())},
      {"p99Ms", frames.PercentileMs(99)},
      {"worstMs", frames.PercentileMs(100)},
  }};
  std::cout << QJsonDocument(figures).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(kWindowSize);
  QQmlComponent component(view.engine());
  component.setData(R"(import QtQuick
Item {
    Rectangle {
        width: 200; height: 200; color: "teal"
        NumberAnimation on x { from: 0; to: 1080; duration: 2000; loops: Animation.Infinite }
    }
})",
                    QUrl());
  view.setContent(QUrl(), &component, component.create());
  hearts::FrameMeter meter(view);
  view.show();

  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&meter, &look] {
    if (meter.Swaps() == 0) return;
    look.stop();
    meter.Begin(kMoment);
    QTimer::singleShot(kShownForMs, [&meter] {
      meter.End();
      Report(meter);
      QCoreApplication::quit();
    });
  });
  look.start(kLookEveryMs);
  return QGuiApplication::exec();
}
