#include "platform/view/picture_provider.h"

#include <QImage>
#include <QTemporaryDir>

#include "platform/view/viewport.h"

namespace hearts {
namespace {

// Pictures of 4 MB each: three fit among the recent ones, four do not.
constexpr QSize kLarge(1000, 1000);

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

  // Whether the sprite comes back as the very picture it was, after a crowd of recent others.
  bool Survives(const QString& sprite, bool kept, int crowd) {
    const qint64 first = Ask(sprite, kept).cacheKey();
    for (int other = 1; other <= crowd; ++other) Ask(Sprite(other), false);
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

  EXPECT_TRUE(Survives(backdrop, true, 4));
  EXPECT_FALSE(Survives(backdrop, false, 4));
}

TEST_F(Pictures, KeptPicturesTakeTheirShareOfTheSameBudget) {
  const QString recent = Sprite(0);
  EXPECT_TRUE(Survives(recent, false, 2));
  Ask(Sprite(9), true);
  EXPECT_FALSE(Survives(recent, false, 2));
}

}  // namespace
}  // namespace hearts
