// Time of the heaviest handler: an All-resolution pick with sixteen rows in use (sixteen budget passes).
#include <benchmark/benchmark.h>

#include "platform/testing/ApplicationScope.h"
#include "ui/VelmoraDlg.h"
#include "ui/resource.h"

namespace {

// Reaches the handler the All resolution combo runs on a user's pick.
class BenchVelmoraDlg : public CVelmoraDlg {
 public:
  void PickAllResolution(int nPos) {
    GetDlgItem(IDC_ALL_RESOLUTION)->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nPos));
    OnAllResolution();
  }
};

void BM_AllResolutionSixteenRows(benchmark::State& state) {
  BenchVelmoraDlg dlg;
  if (!dlg.Create(IDD_MAIN_DIALOG)) {
    state.SkipWithError("the main dialog could not be created");
    return;
  }
  dlg.ShowWindow(SW_SHOW);
  int nPos = 0;
  for (auto _ : state) {
    // Alternate between the smallest and the largest picture so that every pass trims or widens.
    nPos = nPos == 0 ? 2 : 0;
    dlg.PickAllResolution(nPos);
  }
  dlg.DestroyWindow();
}
BENCHMARK(BM_AllResolutionSixteenRows)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  platform::testing::ApplicationScope application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
