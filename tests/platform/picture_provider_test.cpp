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

  // The picture that the provider rasterised for it, once it is done.
  static QImage Rasterised(const PictureTexture& texture) {
    EXPECT_TRUE(QTest::qWaitFor([&texture] { return !texture.image().isNull(); }));
    return texture.image();
  }

  // The key of the picture that the provider rasterised for it.
  qint64 PictureOf(const QString& sprite, bool kept) {
    return Rasterised(*Ask(sprite, kept)).cacheKey();
  }

  QString File(const QString& name) const { return _folder.filePath(name); }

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
  EXPECT_EQ(picture->textureSize(), kLarge);
  EXPECT_EQ(Rasterised(*picture).pixel(500, 500), QColor::fromHsv(40, 200, 200).rgb());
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

// A view is given the size at once and the picture later, so the texture of one that is asked for
// and drawn straight away waits for it.
TEST_F(Pictures, AreDrawnWholeWhenTheirTextureIsMadeStraightAway) {
  QQuickWindow window;
  window.resize(40, 40);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isSceneGraphInitialized(); }));

  const auto texture = [&window](const PictureTexture& picture) {
    return std::unique_ptr<QSGTexture>(picture.createTexture(&window));
  };
  for (const bool kept : {false, true}) {
    const auto picture = Ask(Sprite(kept ? 3 : 2), kept);
    ASSERT_TRUE(picture) << kept;
    const auto made = texture(*picture);
    ASSERT_TRUE(made) << kept;
    EXPECT_EQ(made->textureSize(), kLarge) << kept;
  }

  // Its opening tag promises a drawing, but none follows: it is given a size and shows nothing.
  QFile broken(File("broken.svg"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50"><rect)");
  broken.close();
  const auto drawing = Ask(broken.fileName(), false);
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->textureSize(), QSize(1000, 500));
  const auto empty = texture(*drawing);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->textureSize(), QSize(1, 1));
}

}  // namespace
}  // namespace hearts
