#pragma once

// The main window's run-time texts in context "Dialog" that no code of the
// console says yet, for lupdate only: nothing includes this header. Listing
// them here keeps their English translations in mivotra_en.ts finished when
// `cmake --build build --target update_translations` runs (lupdate would
// otherwise mark them vanished and lrelease would leave them out of the .qm).
// Once the console's own code says a text through tr(), it leaves this list.

#include <QtGlobal>

[[maybe_unused]] static const char *const olvRunTimeTexts[] = {
    // Parameter overview: zero button captions, spot-area head and note.
    QT_TRANSLATE_NOOP("Dialog", "归零"),
    QT_TRANSLATE_NOOP("Dialog", "取消归零"),
    QT_TRANSLATE_NOOP("Dialog", "【光斑有效区："),
    QT_TRANSLATE_NOOP("Dialog", ",※ 量程小于12.000mm"),

    // Teaching prompts and failures.
    QT_TRANSLATE_NOOP("Dialog", "请放入第一个测量工件，按确定键设置教导值"),
    QT_TRANSLATE_NOOP("Dialog", "请放入第二个测量工件，按确定键设置教导值!"),
    QT_TRANSLATE_NOOP("Dialog", "请放入第三个测量工件，按确定键设置教导值!"),
    QT_TRANSLATE_NOOP("Dialog", "教导失败"),
    QT_TRANSLATE_NOOP("Dialog", "教导失败：工件1与工件2测量相同！"),
    QT_TRANSLATE_NOOP("Dialog", "参数设置错误"),

    // Optical-axis page.
    QT_TRANSLATE_NOOP("Dialog", "光轴位置："),
    QT_TRANSLATE_NOOP("Dialog", "Question消息框"),
    QT_TRANSLATE_NOOP("Dialog", "光轴未校准，是否继续确认？"),

    // Factory reset, Modbus address and firmware-update dialogs.
    QT_TRANSLATE_NOOP("Dialog", "恢复出厂设置"),
    QT_TRANSLATE_NOOP("Dialog", "恢复出厂设置后，传感器参数将会被设定为出厂默认值，请确认是否继续？"),
    QT_TRANSLATE_NOOP("Dialog", "Modbus设备地址"),
    QT_TRANSLATE_NOOP("Dialog", "请输入新的Modbus设备地址(除170(0xAA)外，0~255):"),
    QT_TRANSLATE_NOOP("Dialog", "Modbus设备地址错误"),
    QT_TRANSLATE_NOOP("Dialog", "请输入正确的设备地址（除170(0xAA)外，0~255)!"),
    QT_TRANSLATE_NOOP("Dialog", "固件升级密码输入框"),
    QT_TRANSLATE_NOOP("Dialog", "请输入固件升级密码"),
    QT_TRANSLATE_NOOP("Dialog", "警告"),
    QT_TRANSLATE_NOOP("Dialog", "密码错误！"),
    QT_TRANSLATE_NOOP("Dialog", "串口未打开！"),
};
