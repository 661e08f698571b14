#include <QTemporaryDir>

#include "app/app.h"
#include "platform/view/deferred_view.h"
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

// The window's first frame draws the splash whole, its pictures in place; what the splash does not
// show is made in the frame after.
TEST_F(Start, TheWindowOpensOnTheSplashAndWhatItDoesNotShowComesAFrameLater) {
  for (const char* part : {"logo", "rays", "spade", "heart", "club", "diamond"}) {
    EXPECT_TRUE(Named(*content, part)) << part;
  }
  QList<QQuickItem*> pictures = ItemsUnder(*content);
  pictures.removeIf([](const QQuickItem* item) { return !item->inherits("QQuickImage"); });
  EXPECT_GE(pictures.size(), 7);
  for (const QQuickItem* picture : pictures) {
    EXPECT_EQ(picture->property("status").toInt(), 1)
        << picture->property("source").toString().toStdString();
  }

  QList<DeferredView*> later;
  for (QQuickItem* item : ItemsUnder(*content)) {
    if (auto* view = qobject_cast<DeferredView*>(item)) later << view;
  }
  ASSERT_EQ(later.size(), 2) << "the overlays of the window, and the splash's panels";
  for (const DeferredView* view : later) EXPECT_TRUE(view->childItems().isEmpty());
  EXPECT_FALSE(Named(*content, "PrivacyPanel"));

  Frame();
  for (const DeferredView* view : later) EXPECT_EQ(view->childItems().size(), 1);
  EXPECT_TRUE(Named(*content, "PrivacyPanel"));
}

}  // namespace
}  // namespace hearts
