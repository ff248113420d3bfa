#pragma once
// The program's four windows, created once, in the order fQuellar, fConj,
// fSelectEx, fHelp; each constructor sets its global reference. Only the main
// window's closing ends the program.

#include "qlr_conj.h"
#include "qlr_ex.h"
#include "qlr_help.h"
#include "qlr_main.h"
#include "qlr_model_file.h"

namespace qlr {

struct TWindows {
    // Members are built in this order, which is the program's order. The one
    // model form file cache comes first and is handed to the windows that read it.
    TModelFileCache ModelFileCache;
    TfQuellar Quellar{ModelFileCache};
    TfConj Conj{ModelFileCache};
    TfSelectEx SelectEx{&Quellar};
    TfHelp Help;
};

} // namespace qlr
