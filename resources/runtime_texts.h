#pragma once

// The main window's run-time texts in context "Dialog" that no code of the
// console says yet, for lupdate only: nothing includes this header. Listing
// them here keeps their English translations in mivotra_en.ts finished when
// `cmake --build build --target update_translations` runs (lupdate would
// otherwise mark them vanished and lrelease would leave them out of the .qm).
// Once the console's own code says a text through tr(), it leaves this list.

#include <QtGlobal>

[[maybe_unused]] static const char *const olvRunTimeTexts[] = {
    // Teaching prompts and failures.
    QT_TRANSLATE_NOOP("Dialog", "请放入第一个测量工件，按确定键设置教导值"),
    QT_TRANSLATE_NOOP("Dialog", "请放入第二个测量工件，按确定键设置教导值!"),
    QT_TRANSLATE_NOOP("Dialog", "请放入第三个测量工件，按确定键设置教导值!"),
    QT_TRANSLATE_NOOP("Dialog", "教导失败"),
    QT_TRANSLATE_NOOP("Dialog", "教导失败：工件1与工件2测量相同！"),
    QT_TRANSLATE_NOOP("Dialog", "参数设置错误"),

    // Captions of the live value by measurement kind.
    QT_TRANSLATE_NOOP("Dialog", "测量值:"),
    QT_TRANSLATE_NOOP("Dialog", "顶边缘:"),
    QT_TRANSLATE_NOOP("Dialog", "底边缘:"),
    QT_TRANSLATE_NOOP("Dialog", "间距:"),
    QT_TRANSLATE_NOOP("Dialog", "宽度:"),
};
