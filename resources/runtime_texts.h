#pragma once

// The main window's run-time texts in context "Dialog" that no code of the
// console says yet, for lupdate only: nothing includes this header. Listing
// them here keeps their English translations in mivotra_en.ts finished when
// `cmake --build build --target update_translations` runs (lupdate would
// otherwise mark them vanished and lrelease would leave them out of the .qm).
// Once the console's own code says a text through tr(), it leaves this list.

#include <QtGlobal>

[[maybe_unused]] static const char *const olvRunTimeTexts[] = {
    // Captions of the live value by measurement kind.
    QT_TRANSLATE_NOOP("Dialog", "测量值:"),
    QT_TRANSLATE_NOOP("Dialog", "顶边缘:"),
    QT_TRANSLATE_NOOP("Dialog", "底边缘:"),
    QT_TRANSLATE_NOOP("Dialog", "间距:"),
    QT_TRANSLATE_NOOP("Dialog", "宽度:"),
};
