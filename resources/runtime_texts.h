#pragma once

// The main window's run-time texts in context "Dialog", as the console shows
// them, for lupdate only: nothing includes this header. Listing them here
// keeps every English translation in mivotra_en.ts finished when
// `cmake --build build --target update_translations` runs, also for texts
// whose code is not written yet (lupdate would otherwise mark them vanished
// and lrelease would leave them out of the .qm). A text that the console's
// own code says through tr() may stay here too: lupdate merges the two.

#include <QtGlobal>

[[maybe_unused]] static const char *const olvRunTimeTexts[] = {
    // Message boxes for a tracked command the sensor never acknowledged.
    QT_TRANSLATE_NOOP("Dialog", "错误提示"),
    QT_TRANSLATE_NOOP("Dialog", "参数请求失败！"),
    QT_TRANSLATE_NOOP("Dialog", "检测设定失败！"),
    QT_TRANSLATE_NOOP("Dialog", "平均次数设定失败！"),
    QT_TRANSLATE_NOOP("Dialog", "感度设定失败！"),
    QT_TRANSLATE_NOOP("Dialog", "High/Low值设定失败！"),
    QT_TRANSLATE_NOOP("Dialog", "滞后值设定失败！"),
    QT_TRANSLATE_NOOP("Dialog", "公差设定失败！"),
    QT_TRANSLATE_NOOP("Dialog", "预设值设定失败！"),
    QT_TRANSLATE_NOOP("Dialog", "模拟输出设定失败！"),
    QT_TRANSLATE_NOOP("Dialog", "翻转设定失败！"),
    QT_TRANSLATE_NOOP("Dialog", "校准值设定失败！"),
    QT_TRANSLATE_NOOP("Dialog", "基准波形登录失败！"),
    QT_TRANSLATE_NOOP("Dialog", "恢复出厂设置失败！"),
    QT_TRANSLATE_NOOP("Dialog", "脏污等级设置失败！"),
    QT_TRANSLATE_NOOP("Dialog", "标签参数设置失败！"),
    QT_TRANSLATE_NOOP("Dialog", "未知错误！"),

    // Optical-axis states reported by the sensor.
    QT_TRANSLATE_NOOP("Dialog", "光轴偏向Top！"),
    QT_TRANSLATE_NOOP("Dialog", "光轴偏向Bottom！"),
    QT_TRANSLATE_NOOP("Dialog", "光轴已居中！"),
    QT_TRANSLATE_NOOP("Dialog", "有效光斑太小！"),

    // Connection panel and serial-port notices.
    QT_TRANSLATE_NOOP("Dialog", "打开"),
    QT_TRANSLATE_NOOP("Dialog", "断开"),
    QT_TRANSLATE_NOOP("Dialog", "串口出现异常，将影响正常检测工作，请检查！！！"),
    QT_TRANSLATE_NOOP("Dialog", "提示"),
    QT_TRANSLATE_NOOP("Dialog", "波特率已改为%1，串口将重新打开，\r\n若接收数据不正常，请按如下操作：\r\n1.请先关闭串口,\r\n2.请选择正确波特率,\r\n3.重新打开串口！"),

    // Detection modes, in the order of the sensor's mode numbers.
    QT_TRANSLATE_NOOP("Dialog", "自动边缘检测模式"),
    QT_TRANSLATE_NOOP("Dialog", "边缘检测模式"),
    QT_TRANSLATE_NOOP("Dialog", "宽度检测模式"),
    QT_TRANSLATE_NOOP("Dialog", "内径/间隙检测模式"),
    QT_TRANSLATE_NOOP("Dialog", "指定边缘"),
    QT_TRANSLATE_NOOP("Dialog", "顶边缘x"),
    QT_TRANSLATE_NOOP("Dialog", "底边缘x"),

    // Teach types.
    QT_TRANSLATE_NOOP("Dialog", "1点教导"),
    QT_TRANSLATE_NOOP("Dialog", "2点教导"),
    QT_TRANSLATE_NOOP("Dialog", "3点教导"),

    // Trend plot axes.
    QT_TRANSLATE_NOOP("Dialog", "数量"),
    QT_TRANSLATE_NOOP("Dialog", "结果"),

    // Parameter overview: zero button captions, spot-area head and note.
    QT_TRANSLATE_NOOP("Dialog", "归零"),
    QT_TRANSLATE_NOOP("Dialog", "取消归零"),
    QT_TRANSLATE_NOOP("Dialog", "【光斑有效区："),
    QT_TRANSLATE_NOOP("Dialog", ",※ 量程小于12.000mm"),

    // Teaching prompts and failures.
    QT_TRANSLATE_NOOP("Dialog", "公差(mm):"),
    QT_TRANSLATE_NOOP("Dialog", "请放入第一个测量工件，按确定键设置教导值!"),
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

    // Captions of the live value by measurement kind.
    QT_TRANSLATE_NOOP("Dialog", "测量值:"),
    QT_TRANSLATE_NOOP("Dialog", "顶边缘:"),
    QT_TRANSLATE_NOOP("Dialog", "底边缘:"),
    QT_TRANSLATE_NOOP("Dialog", "间距:"),
    QT_TRANSLATE_NOOP("Dialog", "宽度:"),
};
