#include <QSet>
#include <QTemporaryDir>

#include "app/app.h"
#include "platform/scene/elements.h"
#include "support/screen.h"

namespace hearts {
namespace {

// Every item under `item`, by the items' own tree.
QList<QQuickItem*> ItemsUnder(const QQuickItem& item) {
  QList<QQuickItem*> items;
  for (QQuickItem* child : item.childItems()) items << child << ItemsUnder(*child);
  return items;
}

QQuickItem* Named(const QQuickItem& item, const QString& name) {
  const QList<QQuickItem*> items = ItemsUnder(item);
  const auto found = std::ranges::find(items, name, &QObject::objectName);
  return found == items.end() ? nullptr : *found;
}

class Start : public testing::Test, public Screen {
 protected:
  Start() : Screen(QDateTime({2025, 3, 3}, {12, 0})) {
    auto window = app.OpenWindow({1280, 720});
    content = window->contentItem();
    SetWindow(std::move(window));
  }
  ~Start() override { SetWindow(nullptr); }

  const QTemporaryDir folder;
  App app{{.dataDir = folder.path(), .seed = 1}, clock};
  QQuickItem* content = nullptr;
};

// The number of colours in a picture, a few hundred pixels of it.
int ColoursOf(const QImage& picture) {
  QSet<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 17) {
    for (int x = 0; x < picture.width(); x += 17) colours.insert(picture.pixel(x, y));
  }
  return static_cast<int>(colours.size());
}

// The window's first frame draws the splash whole, its backdrop in place; what the splash does not
// show is made in the frame after.
TEST_F(Start, TheWindowOpensOnTheSplashAndWhatItDoesNotShowComesAFrameLater) {
  for (const char* part : {"logo", "rays", "spade", "heart", "club", "diamond"}) {
    EXPECT_TRUE(Named(*content, part)) << part;
  }
  // An empty or black window is one colour or two.
  EXPECT_GT(ColoursOf(content->window()->grabWindow()), 200);

  // The fade that leaves the splash, and the privacy panel that the splash opens later.
  for (const char* part : {"FadingImage", "PrivacyPanel"}) {
    EXPECT_FALSE(Named(*content, part)) << part;
  }
  Frame();
  for (const char* part : {"FadingImage", "PrivacyPanel"}) {
    EXPECT_TRUE(Named(*content, part)) << part;
  }
}

// The logo's spring is there to be seen: however long the run goes on before the window's first
// frame reaches the screen, the spring waits for it and then plays from its start.
TEST_F(Start, TheLogoSpringsUpFromTheFirstFrameOnTheScreen) {
  const QQuickItem* art = Named(*content, "logo");
  ASSERT_TRUE(art);
  const auto* logo = qobject_cast<const Element*>(art->property("model").value<QObject*>());
  ASSERT_TRUE(logo);
  // A second of the run in which the window draws nothing.
  for (int frame = 0; frame < 60; ++frame) VirtualTime::Frame();
  EXPECT_EQ(logo->Scale(), 0);

  // The first frame lets the window draw; the spring plays from then on.
  Frame();
  Frame();
  Frame();
  EXPECT_GT(logo->Scale(), 0);
  // A quarter of its area.
  EXPECT_LT(logo->Scale(), 0.5);
  Wait(1);
  EXPECT_EQ(logo->Scale(), 1);
}

}  // namespace
}  // namespace hearts
