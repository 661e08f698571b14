// Feeds every kept case through its fuzz target, so that what the fuzzer once found stays mended.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

#include "fuzz/fuzz_harness.h"
#include "support/source_tree.h"

namespace hearts::fuzz {
namespace {

// GoogleTest evaluates the generator below when it is initialised in main, not during static
// initialisation, so the targets have all registered by then.
std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const auto& [name, target] : Targets()) names.push_back(name);
  return names;
}

class KeptCases : public testing::TestWithParam<std::string> {};

TEST_P(KeptCases, PassThroughTheirReaderWithoutAFault) {
  const QDir folder(SourcePath("tests/fuzz/cases/" + QString::fromStdString(GetParam())));
  const QStringList names = folder.entryList(QDir::Files, QDir::Name);
  // A missing folder also lists as empty, so a target without cases fails here instead of passing
  // with nothing tried.
  ASSERT_FALSE(names.isEmpty()) << "no cases in " << folder.path().toStdString();
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A target returns nothing: a case passes when the call comes back, and Fail would abort the
    // whole test program. The span borrows from bytes, which outlives the call.
    Targets().at(GetParam())({reinterpret_cast<const std::uint8_t*>(bytes.data()),
                              static_cast<std::size_t>(bytes.size())});
  }
}

// Target names can serve as test names because the macro also pastes them into C++ identifiers.
INSTANTIATE_TEST_SUITE_P(Fuzz, KeptCases, testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace hearts::fuzz
