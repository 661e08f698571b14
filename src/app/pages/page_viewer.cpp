/*
 * Loads a packaged page by name when Device asks for it, turns its sections into a list for the
 * view and opens the panel.
 */
#include "app/pages/page_viewer.h"

#include "foundation/reports/print_log.h"
#include "platform/services/device.h"

namespace hearts {
namespace {

struct PageSection {
  Sprite sprite;
  QString heading;
  QString text;

  HEARTS_RECORD(sprite, heading, text)
};

struct Page {
  QString title;
  std::vector<PageSection> sections;

  HEARTS_RECORD(title, sections)
};

}  // namespace

void PageViewer::Show(const QString& name) {
  // A missing file is parsed as empty text, so the one check below catches absent and malformed
  // pages alike. The panel then keeps its former content.
  const auto page = Json::Parse<Page>(Assets::Text("pages/" + name + ".json").value_or(QString()));
  if (!page) {
    PrintLog::Warning("There is no packaged page named " + name);
    return;
  }
  QVariantList shown;
  for (const PageSection& each : page->sections) {
    shown << QVariantMap{{"sprite", each.sprite}, {"heading", each.heading}, {"text", each.text}};
  }
  // The content is set before the panel opens, so that it does not open on the previous page.
  SetTitle(page->title);
  SetSections(shown);
  PagePanel.Open();
}

void PageViewer::OnCreated() {
  Device::Get().OnPackagedPageRequested.Listen(*this, [this](const QString& name) { Show(name); });
}

}  // namespace hearts
