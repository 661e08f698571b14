/*
 * Runs the registered benchmarks headless, with one QGuiApplication alive for as long as they run.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "support/headless.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  hearts::GoHeadless();
  const QGuiApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
