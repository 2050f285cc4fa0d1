#pragma once

// The main window's run-time texts in context "Dialog" that no code of the
// console says yet, for lupdate only: nothing includes this header. Listing
// them here keeps their English translations in mivotra_en.ts finished when
// `cmake --build build --target update_translations` runs (lupdate would
// otherwise mark them vanished and lrelease would leave them out of the .qm).
// Once the console's own code says a text through tr(), it leaves this list.

#include <QtGlobal>

[[maybe_unused]] static const char *const olvRunTimeTexts[] = {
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

    // Captions of the live value by measurement kind.
    QT_TRANSLATE_NOOP("Dialog", "测量值:"),
    QT_TRANSLATE_NOOP("Dialog", "顶边缘:"),
    QT_TRANSLATE_NOOP("Dialog", "底边缘:"),
    QT_TRANSLATE_NOOP("Dialog", "间距:"),
    QT_TRANSLATE_NOOP("Dialog", "宽度:"),
};
