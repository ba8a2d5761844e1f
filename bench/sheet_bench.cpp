// How long a worksheet takes, from the seed to the finished file in memory: generating and
// naming the compounds, the layout, drawing every structure and writing the PDF (every
// page) or the PNG (page 1). Goal: a sheet of 60 compounds with its key well under a
// second; 100 ms or less on one core.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include "tools/common/run_options.h"
#include "tools/draw/sheet_layout.h"
#include "tools/draw/sheet_painter.h"

namespace cyclonym {
namespace {

struct Sheet {
  SheetLayout layout;
  std::vector<SheetCompound> compounds;
};

Sheet MakeSheet(int count, std::uint64_t seed) {
  SheetRequest request;
  request.count = count;
  request.seed = SeedRun(seed);
  request.frame = SheetStructureFrame();
  Sheet sheet;
  sheet.compounds = MakeSheetCompounds(count);
  sheet.layout = LayOutSheet(request);
  return sheet;
}

void BM_SheetPdf(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::uint64_t seed = 0;
  qint64 bytes = 0;
  for (auto _ : state) {
    const Sheet sheet = MakeSheet(count, ++seed);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteSheetPdf(sheet.layout, sheet.compounds, "Name these compounds", buffer)) {
      state.SkipWithError("the PDF was not written");
      break;
    }
    bytes = buffer.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SheetPdf)->Arg(12)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_SheetPng(benchmark::State& state) {
  std::uint64_t seed = 0;
  for (auto _ : state) {
    const Sheet sheet = MakeSheet(12, ++seed);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool saved = SheetPageImage(sheet.layout, sheet.compounds, 0).save(&buffer, "PNG");
    benchmark::DoNotOptimize(saved);
  }
}
BENCHMARK(BM_SheetPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cyclonym

int main(int argc, char** argv) {
  // Drawing needs a QGuiApplication, and no display: the offscreen platform, as the tool.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  QGuiApplication application(qt_argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
