#pragma once

#include "link/catalogue.h"
#include "tests/console/consolefixture.h"
#include "waveform/plot.h"

#include <QApplication>
#include <QPushButton>
#include <QtEndian>

// The console with its waveform window, for raw acquisition. The waveform
// window outlives its main window (the program never deletes it), so the
// fixture deletes it after the main window: each test sees one.
struct RawConsole : ConsoleFixture
{
    ~RawConsole()
    {
        window.reset();
        qDeleteAll(waveformWindows());
    }

    static QList<Plot *> waveformWindows()
    {
        QList<Plot *> plots;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *plot = qobject_cast<Plot *>(widget))
                plots.append(plot);
        }
        return plots;
    }

    Plot *plot() const
    {
        const QList<Plot *> plots = waveformWindows();
        if (plots.size() != 1)
            qFatal("%d waveform windows", int(plots.size()));
        return plots.first();
    }

    void clickPlot(const char *button) const
    {
        auto *found = plot()->findChild<QPushButton *>(QLatin1String(button));
        if (!found)
            qFatal("the waveform window has no %s", button);
        found->click();
    }

    // The main window's 原始数据.
    void requestRawData() const { click("pushButton_raw_data"); }

    // What the main window shows of the sensor's replies: its peak and
    // valley, here after the sensor sends them unasked.
    bool showsMaxminReply()
    {
        QByteArray maxmin(8, '\0');
        qToLittleEndian(2.5f, maxmin.data());
        qToLittleEndian(-0.75f, maxmin.data() + 4);
        sensor.send(olv::MaxminRsp, maxmin, true);
        return QTest::qWaitFor([this] { return text("labelMaxValue") == QStringLiteral("Max:2.500"); });
    }

    qsizetype valueRequestsSince(qsizetype index) const { return receivedSince(index, olv::ValueReq).size(); }
};
