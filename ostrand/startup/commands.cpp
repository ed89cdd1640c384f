// Carries out Ostrand's barcoding menu commands and starts a hand-off run on the timer.
#include "ostrand/startup/commands.h"

#include "ostrand/imb/imb_setup_dlog.h"
#include "ostrand/imb/list_opening.h"
#include "ostrand/imb/single_code_dlog.h"
#include "ostrand/startup/startup.h"

namespace ostrand {

int IMBSetup(State& s) {
    ImbSetupModel model(s);
    model.Tag = 1;
    model.FormShow();
    TImbSetUpDlog dlg(model);
    return s.ui().showModal(dlg);
}

void AddBarcodestoaFile1Click(State& s) {
    const int result = IMBSetup(s);
    if (result == common::platform::mrCancel && s.handoffMode) {
        s.exitCode = 1;
        EndApplication(s);
        return;
    }
    if (result != common::platform::mrOk) return;
    const bool wrote = fileReader(s);
    if (s.handoffMode) {
        // A hand-off run that wrote no barcodes ends with a failure a script can see.
        s.exitCode = wrote ? 0 : 1;
        EndApplication(s);
    }
}

void OneAddressataTime1Click(State& s) {
    SingleCodeModel model(s);
    model.Tag = 1;
    model.FormShow();
    TsingleCodeDlog dlg(model);
    s.ui().showModal(dlg);
}

void Timer1Timer(State& s) {
    if (!s.handoffMode) return;
    s.OstrandPrefsSettings.setDestination(BarcodeDestination::IntoList);  // in memory only
    AddBarcodestoaFile1Click(s);
}

}  // namespace ostrand
