#pragma once
// The program's four windows, created once, in the order Quellar, Conj,
// SelectEx, Help, each handed references to what it uses; no window is kept
// anywhere else. Only the main window's closing ends the program.

#include "qlr_conj.h"
#include "qlr_ex.h"
#include "qlr_help.h"
#include "qlr_main.h"
#include "qlr_model_file.h"

namespace qlr {

struct TWindows {
    // Members are built in this order, which is the program's order. The one
    // model form file cache comes first and is handed to the windows that read it.
    // The main window only keeps its references to the three built after it:
    // the menu turns to them once the program runs.
    TModelFileCache ModelFileCache;
    TfQuellar Quellar{ModelFileCache, {Conj, SelectEx, Help}};
    TfConj Conj{ModelFileCache};
    TfSelectEx SelectEx{&Quellar};
    TfHelp Help;
};

} // namespace qlr
