/*
 * Checks how records become JSON text and come back: the order and form of the fields, the
 * agreement of the two ways of writing, and which input is read leniently or refused.
 */
#include "platform/storage/json.h"

#include "support/test_run.h"

namespace hearts {
namespace {

enum class Kind { first, second };

struct Base {
  std::int64_t zebra = 1;
  HEARTS_RECORD(zebra)
};

struct Sample : Base {
  int count = 2;
  float ratio = 0.1F;
  bool flag = false;
  Kind kind = Kind::second;
  QString name = "é";
  std::vector<Base> list;
  HEARTS_DERIVED_RECORD(Base, count, ratio, flag, kind, name, list)
};

TEST(JsonRecords, AreCompactAndInDeclaredOrder) {
  Sample sample;
  // The largest 64-bit integer would lose its last digits if it passed through a double.
  sample.list = {{INT64_MAX}};
  const QString text = R"({"zebra":1,"count":2,"ratio":0.1,"flag":false,"kind":1,"name":"é",)"
                       R"("list":[{"zebra":9223372036854775807}]})";
  EXPECT_EQ(Json::Text(sample), text);
  // Reading the text and writing it again must give the same text, so nothing is lost either way.
  EXPECT_EQ(Json::Text(Json::Parse<Sample>(text).value()), text);
}

struct Everything : Sample {
  std::optional<Base> present = Base{-7};
  std::optional<Base> absent;
  std::uint64_t huge = UINT64_MAX;
  double precise = 1.0 / 3;
  JsonValue raw = JsonValue::parse(R"({"b":[true,null],"a":"x"})");
  std::vector<bool> bits{true, false};
  std::vector<QString> texts{"quote \" back \\ line \n tab \t bell \a", ""};
  HEARTS_DERIVED_RECORD(Sample, present, absent, huge, precise, raw, bits, texts)
};

TEST(JsonRecords, AreWrittenAsTheTreeWouldBe) {
  Everything record;
  record.list = {{INT64_MIN}, {0}};
  // The direct writer and the one that goes through a tree must agree to the last character,
  // including escapes, absent values and extreme numbers.
  EXPECT_EQ(Json::Text(record), Json::Dump(Json::Write(record)));
}

TEST(JsonRecords, ReadWhatTheyCanOfALenientWriter) {
  // Unknown fields, null and an empty string leave the default of 2. A number in quotes is read,
  // 1e30 is held at INT_MAX, and -3.9 loses its fraction.
  const std::pair<const char*, int> cases[] = {
      {R"({"unknown":[1]})", 2}, {R"({"count":null})", 2},       {R"({"count":""})", 2},
      {R"({"count":"7"})", 7},   {R"({"count":1e30})", INT_MAX}, {R"({"count":-3.9})", -3},
  };
  for (const auto& [text, count] : cases) {
    EXPECT_EQ(Json::Parse<Sample>(text).value().count, count) << text;
  }
}

TEST(JsonRecords, RefuseTheWrongShape) {
  // Nests 100,000 arrays under an unknown field; the depth must lead to a refusal, not exhaust the
  // stack.
  const QString deep = R"({"a":)" + QString(100'000, '[') + QString(100'000, ']') + "}";
  for (const QString& text : QStringList{"", "null", "[]", "{", R"({"count":"many"})",
                                         R"({"list":{}})", R"({"list":[3]})", deep}) {
    EXPECT_FALSE(Json::Parse<Sample>(text)) << text.left(20).toStdString();
  }
}

}  // namespace
}  // namespace hearts
