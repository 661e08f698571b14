#include "platform/view/picture_provider.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/view/viewport.h"

namespace hearts {
namespace {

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
  std::unique_ptr<PictureTexture> Ask(const QString& sprite, bool kept) {
    const QString url = Viewport::pictureUrl(sprite, kLarge, 1, kept).toString();
    const QString id = url.sliced(QString("image://picture/").size());
    return std::unique_ptr<PictureTexture>(
        dynamic_cast<PictureTexture*>(_provider.requestTexture(id, nullptr, {})));
  }

  // The key of the picture that the provider rasterised for it.
  qint64 PictureOf(const QString& sprite, bool kept) {
    return Ask(sprite, kept)->image().cacheKey();
  }

 private:
  QTemporaryDir _folder;
  PictureProvider _provider;
};

TEST_F(Pictures, AreLetGoOnceTheirTextureIsMadeAndRasterisedAgainWhenItMustBeMadeAgain) {
  QQuickWindow window;
  window.resize(40, 40);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isSceneGraphInitialized(); }));

  const auto picture = Ask(Sprite(1), false);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->image().pixel(500, 500), QColor::fromHsv(40, 200, 200).rgb());
  EXPECT_EQ(picture->textureSize(), kLarge);
  EXPECT_EQ(picture->textureByteCount(), kLarge.width() * kLarge.height() * 4);

  for (int made = 1; made <= 2; ++made) {
    const std::unique_ptr<QSGTexture> texture(picture->createTexture(&window));
    ASSERT_TRUE(texture) << made;
    EXPECT_EQ(texture->textureSize(), kLarge) << made;
    EXPECT_TRUE(picture->image().isNull()) << made;
  }
}

TEST_F(Pictures, OnlyKeptOnesStayRasterisedAndAMissingOneIsAnError) {
  const QString backdrop = Sprite(0);
  EXPECT_EQ(PictureOf(backdrop, true), PictureOf(backdrop, true));
  EXPECT_NE(PictureOf(backdrop, false), PictureOf(backdrop, false));
  EXPECT_EQ(Ask(backdrop, true)->textureSize(), Ask(backdrop, false)->textureSize());

  EXPECT_FALSE(Ask("Images/none/such", false));
  EXPECT_FALSE(Ask("Images/none/such", true));
}

}  // namespace
}  // namespace hearts
