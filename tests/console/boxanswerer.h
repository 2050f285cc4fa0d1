#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "tests/console/eventloopwakes.h"

#include <algorithm>
#include <functional>

// Answers the console's modal message boxes and text input dialogs, which
// would otherwise block a test: looks for one every few ms (its nested event
// loop runs our timer too), records it, keeps it open for holdMs and then
// answers it. A message box gets the button chosen for its title with
// press(), else its default button; an input dialog gets the text chosen for
// its title with type() and OK, else Cancel. A dialog that another one
// covers for a while is recorded once and answered when it is on top again.
// Records what each dialog said and how often the GUI thread's event loop
// woke while it was open.
class BoxAnswerer
{
public:
    struct Box
    {
        QString title;
        QString text; // an input dialog's label
        QMessageBox::StandardButtons buttons; // none for an input dialog
        bool hasParent = false;
        bool input = false; // a text input dialog
        QString initialText; // what an input dialog's line held when it appeared
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        EventLoopWakes open{}; // from the first look at the dialog to its answer
    };

    explicit BoxAnswerer(int holdMs = 0)
        : mHoldMs(holdMs)
    {
        mPoll.setInterval(5);
        QObject::connect(&mPoll, &QTimer::timeout, [this] { poll(); });
        mPoll.start();
    }

    // The button that message boxes with this title get.
    void press(const QString &title, QMessageBox::StandardButton button) { mPresses.insert(title, button); }
    // The text that input dialogs with this title get, then OK.
    void type(const QString &title, const QString &text) { mTexts.insert(title, text); }

    // Runs once when a dialog appears, before it is answered.
    std::function<void(const Box &)> onShown;
    // Runs right after a dialog was answered.
    std::function<void(const Box &)> onAnswered;

    const QList<Box> &boxes() const { return mBoxes; }

private:
    struct Seen
    {
        QPointer<QDialog> dialog;
        qsizetype index = 0;
        qint64 shownAtMs = 0;
        EventLoopWakes open;
    };

    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto *box = qobject_cast<QMessageBox *>(dialog);
        auto *input = qobject_cast<QInputDialog *>(dialog);
        if (!box && !input)
            return;
        if (!mClock.isValid())
            mClock.start();
        auto seen = std::find_if(mSeen.begin(), mSeen.end(), [dialog](const Seen &s) { return s.dialog == dialog; });
        if (seen == mSeen.end()) {
            Box record{dialog->windowTitle(), box ? box->text() : input->labelText(),
                       box ? box->standardButtons() : QMessageBox::StandardButtons(), dialog->parentWidget() != nullptr,
                       input != nullptr, input ? input->textValue() : QString(),
                       input ? input->textEchoMode() : QLineEdit::Normal};
            mBoxes.append(record);
            seen = mSeen.insert(mSeen.end(), {dialog, mBoxes.size() - 1, mClock.elapsed(), {}});
            seen->open.start();
            if (onShown)
                onShown(mBoxes.last());
        }
        if (mClock.elapsed() - seen->shownAtMs < mHoldMs)
            return;
        const qsizetype index = seen->index;
        seen->open.stop();
        mBoxes[index].open = seen->open;
        mSeen.erase(seen);
        if (box)
            answer(box);
        else
            answer(input);
        if (onAnswered)
            onAnswered(mBoxes.at(index));
    }

    void answer(QMessageBox *box) const
    {
        QAbstractButton *button = mPresses.contains(box->windowTitle())
            ? box->button(mPresses.value(box->windowTitle()))
            : box->defaultButton();
        if (!button)
            button = box->buttons().value(0);
        if (button)
            button->click();
    }

    void answer(QInputDialog *input) const
    {
        auto *buttons = input->findChild<QDialogButtonBox *>();
        if (!mTexts.contains(input->windowTitle())) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        input->setTextValue(mTexts.value(input->windowTitle()));
        buttons->button(QDialogButtonBox::Ok)->click();
    }

    int mHoldMs;
    QTimer mPoll;
    QElapsedTimer mClock;
    QList<Seen> mSeen;
    QList<Box> mBoxes;
    QHash<QString, QMessageBox::StandardButton> mPresses;
    QHash<QString, QString> mTexts;
};
