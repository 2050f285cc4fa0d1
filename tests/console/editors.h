#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>
#include <QVariant>
#include <QWidget>

// Editors of the setting pages, set and read as the operator sees them, by
// one rule for a whole table of them: a selector takes and shows an index
// (int) or an item text (QString); a spin box a number, or its displayed
// text (QString); a radio button its checked state (bool). A name followed
// by ":enabled" or ":shown" stands for that state of the widget. A map is
// applied in the order of its names.

// Makes the widget hold the value, as an operator's edit would.
inline void setEditor(QWidget *widget, const QVariant &value)
{
    if (auto *selector = qobject_cast<QComboBox *>(widget))
        selector->setCurrentIndex(value.toInt());
    else if (auto *count = qobject_cast<QSpinBox *>(widget))
        count->setValue(value.toInt());
    else if (auto *number = qobject_cast<QDoubleSpinBox *>(widget))
        number->setValue(value.toDouble());
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setChecked(value.toBool());
    else
        qFatal("%s is no editor", qPrintable(widget->objectName()));
}

// What the widget shows, in the form of the expected value.
inline QVariant shownBy(const QWidget *widget, const QString &state, const QVariant &expected)
{
    if (state == QLatin1String("enabled"))
        return widget->isEnabled();
    if (state == QLatin1String("shown"))
        return !widget->isHidden();
    if (expected.typeId() == QMetaType::QString)
        return widget->property(qobject_cast<const QComboBox *>(widget) ? "currentText" : "text");
    if (auto *selector = qobject_cast<const QComboBox *>(widget))
        return selector->currentIndex();
    if (auto *count = qobject_cast<const QSpinBox *>(widget))
        return count->value();
    if (auto *number = qobject_cast<const QDoubleSpinBox *>(widget))
        return number->value();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isChecked();
    qFatal("%s shows nothing to compare", qPrintable(widget->objectName()));
}

inline QWidget *editorIn(const QWidget *window, const QString &name)
{
    auto *widget = window->findChild<QWidget *>(name.section(u':', 0, 0));
    if (!widget)
        qFatal("the window has no %s", qPrintable(name));
    return widget;
}

inline void setEditors(const QWidget *window, const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setEditor(editorIn(window, it.key()), it.value());
}

// The entries of the map that the window does not show, one line each;
// empty when it shows them all.
inline QString differences(const QWidget *window, const QVariantMap &expected)
{
    QString lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant shown = shownBy(editorIn(window, it.key()), it.key().section(u':', 1), it.value());
        if (shown != it.value())
            lines += QStringLiteral("\n  %1: shows %2, expected %3")
                         .arg(it.key(), shown.toString(), it.value().toString());
    }
    return lines;
}
