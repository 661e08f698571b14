/*
 * Tests the way from a translation table to a label: reading the CSV text, choosing a text and its
 * size, filling in a number, and following a change of language. The last tests cover which
 * language is chosen at the start and what happens to an index outside the list.
 */
#include "foundation/privacy/privacy_policy.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"
#include "support/test_run.h"
#include "ui/localization/csv_reader.h"
#include "ui/localization/loc_text.h"

namespace hearts {
namespace {

using LocalizationTest = RunTest;

// Places in the list of languages, as CurrentIndex returns them.
constexpr int kGerman = 2;
constexpr int kRussian = 3;

TEST_F(LocalizationTest, MalformedRowsAreSkippedAndQuotesKeepCommas) {
  // The header names the fields of each row. Dropped are the row with three fields, the empty
  // line, the row with an empty target and the row with one field. Both kinds of line ending are
  // accepted.
  const auto rows =
      CSVReader::ParseCSV("source,target\r\na,b,c\n\n\"x, y\",z\r\nblank,\"\"\nlone\n");
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0], (CSVReader::Row{{"source", "x, y"}, {"target", "z"}}));
  EXPECT_TRUE(CSVReader::ParseCSV(" ").empty());
}

TEST_F(LocalizationTest, ATranslationChoosesItsSizeAndTakesANumber) {
  // The 120 is a percentage for translations without a size of their own: 30 becomes 36. A ~40
  // sets the size outright, and ~80m takes 80 percent of the label's size instead, 24. The later
  // of two rows for plain wins.
  const LanguageScript language(
      {"test", "Test", "Test", "", 120},
      "source,target\nTest,50\nfixed,A~40\nshare,B~80m\nplain,old\nplain,C {{number}}\n");
  EXPECT_EQ(language.text("fixed"), "A");
  EXPECT_EQ(language.sizeOf("fixed", 30), 40);
  EXPECT_EQ(language.sizeOf("share", 30), 24);
  EXPECT_EQ(language.sizeOf("plain", 30), 36);
  EXPECT_EQ(language.sizeOf("missing", 30), 30);
  EXPECT_EQ(language.text("plain", "7"), "C 7");
  EXPECT_EQ(language.text("missing xx", "7"), "missing 7");
  EXPECT_FALSE(language.Find("Test"));
}

TEST_F(LocalizationTest, ALabelKeepsItsKeyFromOneNumberToTheNext) {
  auto& label = Add<LocText>();
  label.SetText("Level xx of a test");
  LocalizationManager::SetDynamicText(label, "1");
  // Has to start from the key again: the shown text, with its 1, has no xx left to fill.
  LocalizationManager::SetDynamicText(label, "2");
  EXPECT_EQ(label.Text(), "Level 2 of a test");
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndHiddenOnesCatchUp) {
  auto& shown = Add<LocText>("Close");
  auto& hidden = Add<LocText>("Close");
  hidden.SetActive(false);
  LocalizationManager::ChangeLnTo(kRussian);
  Frame();
  // The hidden label catches up on being shown, with no further frame.
  hidden.SetActive(true);
  EXPECT_EQ(shown.Text(), "Закрыть");
  EXPECT_EQ(hidden.Text(), "Закрыть");

  shown.SetLocalizedText("In no table");
  EXPECT_EQ(shown.Text(), "In no table");
}

TEST_F(LocalizationTest, TheSystemLanguageIsChosenOnlyUntilThePolicyIsAccepted) {
  Device::Get().systemLanguage = "German";
  Add<LocalizationManager>();
  EXPECT_EQ(LocalizationManager::CurrentIndex(), kGerman);
  PrivacyPolicy::AcceptPrivacyPolicy();

  // The accepted choice outlives the restart, so the new system language is ignored.
  Restart();
  Device::Get().systemLanguage = "Russian";
  Add<LocalizationManager>();
  EXPECT_EQ(LocalizationManager::CurrentIndex(), kGerman);
}

TEST_F(LocalizationTest, AnUnknownLanguageIsEnglish) {
  // An index outside the list reads as English, and choosing one stores 0.
  Preferences::SetInt("current language", -4);
  EXPECT_EQ(Tr("Close"), "Close");
  LocalizationManager::ChangeLnTo(7);
  EXPECT_EQ(Preferences::GetInt("current language", -1), 0);
}

}  // namespace
}  // namespace hearts
