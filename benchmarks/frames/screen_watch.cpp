/*
 * Times what appears on a screen by reading pixels straight out of a memory-mapped window dump.
 * The constructor checks the header and sets the pixel span, or leaves an error text on which both
 * watch methods return an empty result. WatchLaunch compares a coarse grid of the screen with one
 * taken before the launch, while WatchGrowth counts matching pixels in one region. Both poll in
 * the calling thread until they have an answer or the timeout passes.
 */
#include "frames/screen_watch.h"

#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <thread>

namespace hearts {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The header of an X window dump, in 32-bit words, most significant byte first.
enum class XwdWord {
  headerSize = 0,
  width = 4,
  height = 5,
  bitsPerPixel = 11,
  bytesPerLine = 12,
  colours = 19,
};
constexpr std::size_t kHeaderWords = 25;
constexpr int kBytesPerColour = 12;
constexpr int kRgbMask = 0xffffff;

// An odd step, so that the grid falls on both colours of a patterned backdrop.
constexpr int kGridStep = 7;
constexpr auto kLookEvery = std::chrono::microseconds(500);
// A share of the grid that the cursor alone never reaches.
constexpr double kChangedShare = 0.01;
constexpr double kCoveringShare = 0.25;

double MsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

}  // namespace

ScreenWatch::ScreenWatch(const QString& file) : _file(file) {
  if (!_file.open(QIODevice::ReadOnly)) {
    _error = QString("%1 cannot be read: %2").arg(file, _file.errorString());
    return;
  }
  // The mapping is shared, so later reads see what the server has drawn since. It lasts no longer
  // than _file, which is why the file is a member.
  const uchar* map = _file.map(0, _file.size());
  const auto size = static_cast<std::size_t>(_file.size());
  if (!map || size < kHeaderWords * sizeof(quint32)) {
    _error = QString("%1 is not a frame buffer").arg(file);
    return;
  }
  const auto word = [map](XwdWord index) {
    return static_cast<int>(
        qFromBigEndian<quint32>(map + static_cast<std::size_t>(index) * sizeof(quint32)));
  };
  _width = word(XwdWord::width);
  _height = word(XwdWord::height);
  _bytesPerLine = word(XwdWord::bytesPerLine);
  // The pixels come after the header and the colour table: a header of 160 bytes with 256 colours
  // puts them at 160 + 256 * 12 = 3232.
  const auto start = static_cast<std::size_t>(word(XwdWord::headerSize) +
                                              word(XwdWord::colours) * kBytesPerColour);
  const auto bytes = static_cast<std::size_t>(_bytesPerLine) * static_cast<std::size_t>(_height);
  if (word(XwdWord::bitsPerPixel) != 32 || _width <= 0 || start + bytes > size) {
    _error = QString("%1 is not a 32-bit frame buffer").arg(file);
    return;
  }
  _pixels = std::span(map + start, bytes);
}

quint32 ScreenWatch::PixelAt(int x, int y) const {
  // Lines are _bytesPerLine apart, which may be more than 4 bytes a pixel. The mask drops the top
  // byte, so that unused bits cannot make equal colours differ. Callers keep x and y on the
  // screen.
  const uchar* line = _pixels.data() + static_cast<std::ptrdiff_t>(y) * _bytesPerLine;
  // The server writes pixels in its own byte order, which is this machine's.
  return qFromUnaligned<quint32>(line + x * 4) & kRgbMask;
}

ScreenWatch::Sample ScreenWatch::Take() const {
  Sample sample;
  sample.reserve(static_cast<std::size_t>((_width / kGridStep + 1) * (_height / kGridStep + 1)));
  // Starts half a step in: 1280 by 720 gives columns 3, 10 and so on, 183 by 103 points in all.
  for (int y = kGridStep / 2; y < _height; y += kGridStep) {
    for (int x = kGridStep / 2; x < _width; x += kGridStep) sample.push_back(PixelAt(x, y));
  }
  return sample;
}

ScreenWatch::Sample ScreenWatch::Take(QRect region) const {
  // A region off the screen becomes empty here and gives an empty sample.
  region &= QRect(0, 0, _width, _height);
  Sample sample;
  sample.reserve(static_cast<std::size_t>(region.width() * region.height()));
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) sample.push_back(PixelAt(x, y));
  }
  return sample;
}

ScreenWatch::Sample ScreenWatch::Settled() const {
  constexpr auto kStillFor = std::chrono::milliseconds(100);
  constexpr int kLongestTries = 50;
  Sample sample = Take();
  // Gives up after 50 waits of 100 ms, about 5 s, so that a screen that keeps moving still gives a
  // baseline.
  for (int tries = 0; tries < kLongestTries; ++tries) {
    std::this_thread::sleep_for(kStillFor);
    Sample again = Take();
    if (again == sample) break;
    sample = std::move(again);
  }
  return sample;
}

FirstFrames ScreenWatch::WatchLaunch(const std::function<void()>& launch,
                                     std::chrono::milliseconds timeout, double mostOfOneColour) {
  FirstFrames first;
  if (!_error.isEmpty()) return first;
  // Taken before the clock starts, so that the wait for a still screen is not counted.
  const Sample before = Settled();
  const auto launched = SteadyClock::now();
  launch();
  while (SteadyClock::now() - launched < timeout) {
    const Sample now = Take();
    QHash<quint32, int> colours;
    int changed = 0;
    for (std::size_t point = 0; point < now.size(); ++point) {
      if (now[point] == before[point]) continue;
      ++changed;
      ++colours[now[point]];
    }
    const auto share = [&now](int points) { return points / static_cast<double>(now.size()); };
    // This also keeps max_element from an empty table. Of 1,000 changed points with a limit of
    // 0.99, 995 of one colour is still a fill, while 980 is a picture.
    if (share(changed) >= kChangedShare) {
      if (*std::ranges::max_element(colours) < mostOfOneColour * changed) {
        first.pictureMs = MsSince(launched);
        break;
      }
      if (!first.emptyMs && share(changed) >= kCoveringShare) first.emptyMs = MsSince(launched);
    }
    std::this_thread::sleep_for(kLookEvery);
  }
  return first;
}

Growth ScreenWatch::WatchGrowth(QRect region, const std::function<bool(QRgb)>& belongs,
                                std::chrono::milliseconds settledAfter,
                                std::chrono::milliseconds timeout) {
  // Far less than a frame at 60 Hz, and far more than the server takes to copy one to the screen.
  constexpr auto kWholeAfter = std::chrono::milliseconds(3);
  Growth growth;
  if (!_error.isEmpty()) return growth;
  // What each whole frame shows of the part, from the first that shows any of it.
  std::vector<int> frames;
  std::optional<SteadyClock::time_point> firstSeen;
  bool settled = false;
  Sample last = Take(region);
  Sample counted;
  auto stillSince = SteadyClock::now();
  for (const auto watched = SteadyClock::now(); SteadyClock::now() - watched < timeout;) {
    if (firstSeen && SteadyClock::now() - *firstSeen >= settledAfter) {
      settled = true;
      break;
    }
    std::this_thread::sleep_for(kLookEvery);
    Sample now = Take(region);
    if (now != last) {
      last = std::move(now);
      stillSince = SteadyClock::now();
      continue;
    }
    // A frame counts after 3 ms without a change, and is not added again while it stays.
    if (SteadyClock::now() - stillSince < kWholeAfter || last == counted) continue;
    counted = last;
    const auto pixels = static_cast<int>(std::ranges::count_if(counted, belongs));
    if (!firstSeen && pixels == 0) continue;
    if (!firstSeen) firstSeen = SteadyClock::now();
    frames.push_back(pixels);
  }
  // Once settled is true there is a first frame for back() to read, and a final count of 0 cannot
  // be divided by. Counts of 20, 110 and 100 give a first share of 0.2, a largest step of 0.9 and
  // 3 frames.
  if (!settled || frames.back() == 0) return growth;
  const auto whole = static_cast<double>(frames.back());
  growth.firstShare = frames.front() / whole;
  growth.frames = static_cast<int>(frames.size());
  for (std::size_t frame = 1; frame < frames.size(); ++frame) {
    growth.largestStep = std::max(growth.largestStep, (frames[frame] - frames[frame - 1]) / whole);
  }
  return growth;
}

}  // namespace hearts
