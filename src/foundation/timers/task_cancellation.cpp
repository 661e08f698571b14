/*
 * Keeps a list of live tokens per run, in which a name occurs at most once because New cancels its
 * predecessor first. Copies of a token share one flag, so a cancellation here reaches the task
 * that holds a copy.
 */
#include "foundation/timers/task_cancellation.h"

#include <algorithm>
#include <vector>

#include "foundation/reports/print_log.h"
#include "platform/core/run.h"

namespace hearts {
namespace {

struct NamedToken {
  QString name;
  CancellationToken token;
};

// In the order of creation.
using Tokens = std::vector<NamedToken>;

}  // namespace

CancellationToken TaskCancellation::New(const QString& name) {
  CancelTheToken(name);
  return PerRun<Tokens>().emplace_back(NamedToken{name, {}}).token;
}

void TaskCancellation::CancelTheToken(const QString& name) {
  auto& tokens = PerRun<Tokens>();
  const auto found = std::ranges::find(tokens, name, &NamedToken::name);
  if (found == tokens.end()) return;
  *found->token._cancelled = true;
  tokens.erase(found);
  PrintLog::Log("TaskToken " + name + " Cancelled successfully.");
}

void TaskCancellation::CancelAll() {
  // Walks a copy, because CancelTheToken erases from the list itself.
  for (const NamedToken& each : Tokens(PerRun<Tokens>())) CancelTheToken(each.name);
}

}  // namespace hearts
