// Watches the screen of an Xvfb server as a player would see it, by reading the frame buffer that
// the server keeps in a file under `-fbdir`. A launch is timed to the first frame on the screen
// that is a picture: not a flat fill, and not what the screen showed before. A part of the picture,
// such as a logo that springs up, can be watched as it grows in.
#pragma once

#include <QFile>
#include <QRect>
#include <QRgb>
#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace hearts {

struct FirstFrames {
  // From the launch: when the first picture began to reach the screen.
  std::optional<double> pictureMs;
  // When a frame that is not the picture covered the screen before it: a flat fill, such as an
  // empty window's clear colour, or a window that is still mostly that.
  std::optional<double> emptyMs;
};

// How a part of the picture grew in, in shares of what it covers once it has settled. Nothing if it
// was not seen to settle.
struct Growth {
  // What the first frame that showed any of it showed.
  std::optional<double> firstShare;
  // The most that it grew from one frame to the next after that.
  double largestStep = 0;
  // Whole frames on the screen, from the first that showed it until it had settled.
  int frames = 0;
};

class ScreenWatch {
 public:
  // `file` is the server's `Xvfb_screen0`.
  explicit ScreenWatch(const QString& file);

  // Why the screen cannot be read, if it cannot.
  const QString& Error() const { return _error; }

  // Calls `launch` and watches the screen from just before it until a picture shows, for at most
  // `timeout`. In a picture, no one colour covers more than `mostOfOneColour` of what changed: by
  // default it is only not a flat fill, which may leave a few pixels of what was there.
  FirstFrames WatchLaunch(const std::function<void()>& launch, std::chrono::milliseconds timeout,
                          double mostOfOneColour = 0.99);

  // Watches the pixels in `region` that `belongs` takes for a part, frame by frame, from the
  // first frame that shows any of them until `settledAfter` later. Only whole frames count: the
  // screen is read again until it holds still, so that a frame still being copied to it does not.
  Growth WatchGrowth(QRect region, const std::function<bool(QRgb)>& belongs,
                     std::chrono::milliseconds settledAfter, std::chrono::milliseconds timeout);

 private:
  using Sample = std::vector<quint32>;

  quint32 PixelAt(int x, int y) const;
  // A grid of pixels across the whole screen.
  Sample Take() const;
  // Every pixel of the region, clipped to the screen.
  Sample Take(QRect region) const;
  // Waits until the screen stops changing, such as when a window that was there is gone.
  Sample Settled() const;

  QFile _file;
  std::span<const uchar> _pixels;
  int _width = 0;
  int _height = 0;
  int _bytesPerLine = 0;
  QString _error;
};

}  // namespace hearts
