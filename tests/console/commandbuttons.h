#pragma once

// The thirteen buttons of the main window that follow the port's state.
inline const char *const CommandButtons[] = {
    "BtnAnalogOut", "BtnHighLow", "BtnSensitivity", "BtnReset", "BtnTeach", "BtnPreValue", "InfoBtn",
    "BtnDetectMode", "Btn_init", "BtnCancelSetZero", "BtnSend", "BtnSpeed", "pushButtonBaudSet",
};
