#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "platform/view/picture_provider.h"
#include "platform/view/viewport.h"

namespace hearts {
namespace {

// Pictures of 4 MB each, so that four of them are more than the recent ones may take.
constexpr QSize kLarge(1024, 1024);
constexpr int kCrowd = 4;

class Pictures : public testing::Test {
 protected:
  QString Sprite(int number) {
    const QString file = _folder.filePath(QString("picture_%1.png").arg(number));
    if (!QFile::exists(file)) {
      QImage image(kLarge, QImage::Format_RGB32);
      image.fill(QColor::fromHsv(number * 40 % 360, 200, 200));
      image.save(file);
    }
    return file;
  }

  // The provider's answer, by the address that a view asks for.
  QImage Ask(const QString& sprite, bool kept) {
    const QString url = Viewport::pictureUrl(sprite, kLarge, 1, kept).toString();
    return _provider.requestImage(url.sliced(QString("image://picture/").size()), nullptr, {});
  }

  // Whether the sprite comes back as the very picture it was, after a crowd of others.
  bool Survives(const QString& sprite, bool kept) {
    const qint64 first = Ask(sprite, kept).cacheKey();
    for (int other = 1; other <= kCrowd; ++other) Ask(Sprite(other), false);
    return Ask(sprite, kept).cacheKey() == first;
  }

 private:
  QTemporaryDir _folder;
  PictureProvider _provider;
};

TEST_F(Pictures, AKeptPictureOutlastsACrowdThatPushesARecentOneOut) {
  const QString backdrop = Sprite(0);
  EXPECT_EQ(Ask(backdrop, true).size(), kLarge);
  EXPECT_EQ(Ask(backdrop, true).size(), Ask(backdrop, false).size());

  EXPECT_TRUE(Survives(backdrop, true));
  EXPECT_FALSE(Survives(backdrop, false));
}

}  // namespace
}  // namespace hearts
