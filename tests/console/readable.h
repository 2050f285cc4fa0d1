#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>

// The texts of the window that an operator cannot read in full where they
// stand, each as "object: text (needed > room)"; empty when every text of
// every visible widget fits. A selector counts with every item it offers,
// not only the current one. Measured with the fonts the machine gives the
// widgets: scripts/setup installs the ones the form is laid out for.
inline QStringList unreadableTexts(const QWidget &window)
{
    QStringList unreadable;
    const auto check = [&unreadable](const QWidget *w, const QString &text, QSize needed, QSize room) {
        // A glyph may reach a pixel or two into the line's leading unharmed.
        constexpr int HeightSlack = 2;
        if (needed.width() > room.width() || needed.height() > room.height() + HeightSlack)
            unreadable << QStringLiteral("%1: %2 (%3x%4 > %5x%6)")
                              .arg(w->objectName(), text)
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(room.width())
                              .arg(room.height());
    };

    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        const QFontMetrics fm = w->fontMetrics();
        const QStyle *style = w->style();
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            if (label->text().isEmpty())
                continue;
            const int m = label->margin();
            const QRect room = label->contentsRect().marginsRemoved(QMargins(m, m, m, m));
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            const QSize needed = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, label->text()).size();
            check(w, label->text(), needed, room.size());
        } else if (const auto *button = qobject_cast<const QPushButton *>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            check(w, button->text(), QSize(fm.horizontalAdvance(button->text()), fm.height()), room.size());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
            // Check boxes and radio buttons: indicator, spacing and text.
            check(w, button->text(), QSize(button->sizeHint().width(), 0), button->size());
        } else if (const auto *selector = qobject_cast<const QComboBox *>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(selector);
            option.editable = selector->isEditable();
            option.frame = selector->hasFrame();
            const QRect room =
                style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, selector);
            for (int i = 0; i < selector->count(); ++i)
                check(w, selector->itemText(i), QSize(fm.horizontalAdvance(selector->itemText(i)), 0), room.size());
        } else if (const auto *box = qobject_cast<const QGroupBox *>(w)) {
            if (box->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = box->alignment();
            const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            check(w, box->title(), QSize(title.right() + 1, 0), box->size());
        }
    }
    return unreadable;
}
