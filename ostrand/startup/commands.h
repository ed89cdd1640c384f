#pragma once
// The menu commands of the barcoding subsystem and the start of a hand-off run.

#include "ostrand/state.h"

namespace ostrand {

// Shows the Intelligent Barcode Setup dialog (Tag 1) and returns its modal result.
int IMBSetup(State& s);

// "Add Barcodes to a File of Addresses": setup, list opening and barcoding run. A
// hand-off run ends the program afterwards, or on Cancel.
void AddBarcodestoaFile1Click(State& s);

// "Create a Single Reply Mail Barcode".
void OneAddressataTime1Click(State& s);

// After the splash's 5 seconds: a fresh hand-off starts its run, with the barcodes
// going into the list.
void Timer1Timer(State& s);

}  // namespace ostrand
