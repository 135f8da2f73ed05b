// Loading and unloading a window built from a design table of the runtime's own controls
// (frames holding labels, text boxes, combo boxes and date pickers), with no database work:
// the cost of making and tearing down the controls alone.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "platform/ui/Form.h"
#include "platform/ui/Interaction.h"

namespace {

// Builds 75 entries, three frames each followed by its six rows of four controls; every control
// names its frame as container, and its frame's entry comes first.
ui::Design design() {
    ui::Design d;
    for (int f = 0; f < 3; ++f) {
        // The last frame starts at 120 + 2 * 2400 = 4920 and ends at 7220, inside the form's
        // height of 7500.
        const QString frame = QString("fraPart%1").arg(f);
        d.emplace_back(
            frame, ui::Frame,
            ui::Props{.caption = frame, .left = 120, .top = 120 + f * 2400, .width = 9000, .height = 2300});
        for (int i = 0; i < 6; ++i) {
            // Tops restart in each frame; the sixth row is at 240 + 5 * 330 = 1890, so its
            // 315-high controls end at 2205, within the frame's 2300.
            const int top = 240 + i * 330;
            // f * 6 + i runs from 0 to 17 across the frames, which keeps the control names unique.
            d.emplace_back(QString("lblField%1").arg(f * 6 + i), ui::Label,
                           ui::Props{.caption = "Field",
                                     .left = 120,
                                     .top = top,
                                     .width = 1200,
                                     .height = 255,
                                     .container = frame});
            d.emplace_back(
                QString("txtField%1").arg(f * 6 + i), ui::TextBox,
                ui::Props{.left = 1400, .top = top, .width = 2000, .height = 285, .container = frame});
            d.emplace_back(
                QString("cboField%1").arg(f * 6 + i), ui::ComboBox,
                ui::Props{.left = 3500, .top = top, .width = 2000, .height = 315, .container = frame});
            d.emplace_back(
                QString("dtpField%1").arg(f * 6 + i), ui::DatePicker,
                ui::Props{.left = 5600, .top = top, .width = 2000, .height = 315, .container = frame});
        }
    }
    return d;
}

class Window : public ui::Form {
public:
    Window() : Form("frmBench", ui::FormProps{.caption = "Bench", .width = 9300, .height = 7500}, design()) {}
};

void LoadUnload(benchmark::State& state) {
    // Made once, outside the timed loop, so building the design table isn't measured and each pass
    // loads the same object again.
    Window w;
    for (auto _ : state) {
        w.Load();
        w.Unload();
        // Handles pending events within the timed pass, so their cost counts and they don't pile
        // up over the iterations.
        QCoreApplication::processEvents();
    }
}

BENCHMARK(LoadUnload)->Name("Form/load-unload")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin when constructed; a value already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
