#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the debug lines written while it lives, for tests of the lines
// the console writes to the debug stream. Warnings and worse go on to the
// handler before it (the test framework's). One at a time.
class DebugLines
{
public:
    DebugLines()
    {
        sCollector = this;
        mPrevious = qInstallMessageHandler(&DebugLines::handle);
    }
    ~DebugLines()
    {
        qInstallMessageHandler(mPrevious);
        sCollector = nullptr;
    }
    DebugLines(const DebugLines &) = delete;
    DebugLines &operator=(const DebugLines &) = delete;

    const QStringList &lines() const { return mLines; }
    qsizetype count(const QString &line) const { return mLines.count(line); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtDebugMsg)
            sCollector->mLines.append(message);
        else if (sCollector->mPrevious)
            sCollector->mPrevious(type, context, message);
    }

    inline static DebugLines *sCollector = nullptr;
    QtMessageHandler mPrevious = nullptr;
    QStringList mLines;
};
