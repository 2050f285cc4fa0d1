#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>

namespace olv {

// The sensor's detection modes by mode number, as source texts of the
// "Dialog" translation context: the items of the mode selector and the
// overview's mode line.
inline constexpr std::array<const char *, 7> DetectModeTexts = {
    QT_TRANSLATE_NOOP("Dialog", "自动边缘检测模式"),
    QT_TRANSLATE_NOOP("Dialog", "边缘检测模式"),
    QT_TRANSLATE_NOOP("Dialog", "宽度检测模式"),
    QT_TRANSLATE_NOOP("Dialog", "内径/间隙检测模式"),
    QT_TRANSLATE_NOOP("Dialog", "指定边缘"),
    QT_TRANSLATE_NOOP("Dialog", "顶边缘x"),
    QT_TRANSLATE_NOOP("Dialog", "底边缘x"),
};

// The edge-detection directions by direction number; never translated.
inline constexpr std::array<const char *, 2> DetectDirectTexts = {"Top", "Bottom"};

// The text for a number the sensor reported, or nullptr for a number the
// table does not hold: a record's byte can be anything.
template<std::size_t N>
constexpr const char *textAt(const std::array<const char *, N> &texts, int index)
{
    return index >= 0 && index < int(N) ? texts[std::size_t(index)] : nullptr;
}

} // namespace olv
