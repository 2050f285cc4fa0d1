#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/rawconsole.h"
#include "tests/support/port_test_main.h"
#include "tests/support/rawframes.h"

#include <qcustomplot.h>

#include <QDir>
#include <QRegularExpression>
#include <QTextEdit>

using namespace olv;
using namespace olv::test::rawframes;

namespace {

// The folder beside the program (this test's own build folder) where the
// console keeps every frame.
QString productDir()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Product data"));
}

void removeProductDir()
{
    if (QFileInfo(productDir()).isDir())
        QDir(productDir()).removeRecursively();
    else
        QFile::remove(productDir());
}

QList<double> graphValues(const Plot *plot, const char *name)
{
    QList<double> values;
    const auto *graphs = plot->findChild<QCustomPlot *>(QLatin1String(name));
    if (graphs && graphs->graphCount() > 0) {
        for (const QCPGraphData &point : *graphs->graph(0)->data())
            values.append(point.value);
    }
    return values;
}

// The frames the waveform window was handed, oldest first, as its two trends
// show them: "value @position".
QStringList received(const Plot *plot)
{
    const QList<double> values = graphValues(plot, "Value");
    const QList<double> positions = graphValues(plot, "subpixel");
    QStringList frames;
    for (qsizetype i = 0; i < qMin(values.size(), positions.size()); ++i)
        frames.append(QStringLiteral("%1 @%2").arg(values[i]).arg(positions[i]));
    return frames;
}

// The per-frame files in the order of their stamps, joined.
QByteArray frameFiles()
{
    QByteArray text;
    const QStringList names = QDir(productDir()).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile file(QDir(productDir()).filePath(name));
        if (name != QStringLiteral("subpixel.txt") && file.open(QIODevice::ReadOnly))
            text += file.readAll();
    }
    return text;
}

// subpixel.txt holds one line per frame, whose stamp names the frame's file
// and whose position is the frame's; empty when all is consistent.
QString subpixelLinesMismatch()
{
    QFile file(QDir(productDir()).filePath(QStringLiteral("subpixel.txt")));
    QByteArray lines;
    if (file.open(QIODevice::ReadOnly))
        lines = file.readAll();
    QByteArray expected;
    static const QRegularExpression position(QStringLiteral("^subpixel_position:(.*)$"), QRegularExpression::MultilineOption);
    const QStringList names = QDir(productDir()).entryList({QStringLiteral("2*.txt")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile frames(QDir(productDir()).filePath(name));
        if (!frames.open(QIODevice::ReadOnly))
            return QStringLiteral("%1 unreadable").arg(name);
        auto matches = position.globalMatch(QString::fromLatin1(frames.readAll()));
        while (matches.hasNext())
            expected += name.chopped(4).toLatin1() + " subpixel:" + matches.next().captured(1).toLatin1() + '\n';
    }
    return lines == expected ? QString() : QString::fromLatin1(lines + "\n instead of\n" + expected);
}

} // namespace

// Raw acquisition through the window and the simulated sensor: the frames
// the waveform window receives, the product files beside the program and the
// requests on the wire.
class TestRawData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void framesAfterARequest_data();
    void framesAfterARequest();
    void loopStops_data();
    void loopStops();
    void backEndsRawMode();
    void productFileFailures_data();
    void productFileFailures();

private:
    std::unique_ptr<RawConsole> mConsole;
    std::unique_ptr<BoxAnswerer> mBoxes;
};

void TestRawData::init()
{
    removeProductDir();
    mConsole = std::make_unique<RawConsole>();
    const QString error = mConsole->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    mBoxes = std::make_unique<BoxAnswerer>();
}

void TestRawData::cleanup()
{
    // Only the product files' failures show boxes.
    const bool unexpectedBox = mBoxes && !mBoxes->boxes().isEmpty()
        && qstrcmp(QTest::currentTestFunction(), "productFileFailures") != 0;
    mBoxes.reset();
    mConsole.reset();
    removeProductDir();
    QVERIFY2(!unexpectedBox, "unexpected box");
}

void TestRawData::framesAfterARequest_data()
{
    QTest::addColumn<QByteArrayList>("chunks"); // the answer to the first request; empty: a notification with nothing to read
    QTest::addColumn<QList<QByteArrayList>>("later"); // the answers to the requests that follow
    QTest::addColumn<QStringList>("frames"); // handed to the waveform window
    QTest::addColumn<QList<double>>("profile"); // the raw profile it shows last
    QTest::addColumn<QByteArray>("files"); // the per-frame product files
    QTest::addColumn<int>("requests");

    const QStringList f3{"12.345 @1024.25"};
    const QList<double> p3{100, -5, 3000};
    const QByteArray t3 = "subpixel_position:1024.25000\nmeasure_value:12.345\n0 100\n1 -5\n2 3000\n";
    const QByteArray tDB = "subpixel_position:3.50000\nmeasure_value:-0.25\n0 1\n1 2\n";
    const QList<QByteArrayList> none;

    QTest::newRow("a whole frame") << QByteArrayList{frame3} << none << f3 << p3 << t3 << 2;
    QTest::newRow("12 34 before the head") << QByteArrayList{hex("12 34") + frame3} << none << f3 << p3 << t3 << 2;
    QTest::newRow("head DB") << QByteArrayList{frameDB} << none << QStringList{"-0.25 @3.5"} << QList<double>{1, 2} << tDB << 2;
    QTest::newRow("a lone 5B, the frame's marker 00 never looked at")
        << QByteArrayList{marker00.first(1), marker00.sliced(1)} << none << QStringList{"0.5 @2"} << QList<double>{7}
        << QByteArray("subpixel_position:2.00000\nmeasure_value:0.5\n0 7\n") << 2;
    QTest::newRow("the head only in the last byte")
        << QByteArrayList{hex("12 34 5B"), frame3.sliced(1)} << none << QStringList{} << QList<double>{} << QByteArray() << 1;
    QTest::newRow("an empty chunk") << QByteArrayList{QByteArray(), frame3} << none << QStringList{} << QList<double>{}
                                    << QByteArray() << 1;
    QTest::newRow("split after two bytes") << QByteArrayList{frame3.first(2), frame3.sliced(2)} << none << f3 << p3 << t3 << 2;
    QTest::newRow("L = 7: no samples") << QByteArrayList{length7} << none << QStringList{"0 @1.5"} << QList<double>{}
                                       << QByteArray("subpixel_position:1.50000\nmeasure_value:0\n") << 2;
    QTest::newRow("L = 8: one sample") << QByteArrayList{length8} << none << QStringList{"0.001 @1.5"} << QList<double>{258}
                                       << QByteArray("subpixel_position:1.50000\nmeasure_value:0.001\n0 258\n") << 2;
    QTest::newRow("measure_value FF FF") << QByteArrayList{minusOneUm} << none << QStringList{"-0.001 @0.5"} << QList<double>{}
                                         << QByteArray("subpixel_position:0.50000\nmeasure_value:-0.001\n") << 2;
    QTest::newRow("sum plus one") << QByteArrayList{withSum(frame3, 0xBD)} << none << QStringList{} << QList<double>{}
                                  << QByteArray() << 1;
    QTest::newRow("sum complemented") << QByteArrayList{withSum(frame3, quint8(~0xBC))} << none << QStringList{}
                                      << QList<double>{} << QByteArray() << 1;
    QTest::newRow("wrong tail") << QByteArrayList{frame3.chopped(1) + hex("66")} << none << QStringList{} << QList<double>{}
                                << QByteArray() << 1;
    QTest::newRow("no head: the frame after it is not raw data")
        << QByteArrayList{hex("12 34 56"), frame3} << none << QStringList{} << QList<double>{} << QByteArray() << 1;
    QTest::newRow("L below 6, sum and tail right") << QByteArrayList{length0} << none << QStringList{} << QList<double>{}
                                                   << QByteArray() << 1;
    QTest::newRow("two frames in one chunk")
        << QByteArrayList{frame3 + frameDB} << none << QStringList{f3.first(), "-0.25 @3.5"} << QList<double>{1, 2}
        << t3 + tDB << 3;
    QTest::newRow("a frame, then bytes without a head")
        << QByteArrayList{frame3 + hex("12 34 5B")} << none << f3 << p3 << t3 << 2;
    // The second request is answered while the end of the second frame
    // waits to write the third.
    QTest::newRow("two frames, the next answer during a wait")
        << QByteArrayList{frame3 + frameDB} << QList<QByteArrayList>{{minusOneUm}}
        << QStringList{f3.first(), "-0.25 @3.5", "-0.001 @0.5"} << QList<double>{} << t3 + tDB
               + "subpixel_position:0.50000\nmeasure_value:-0.001\n"
        << 4;
}

void TestRawData::framesAfterARequest()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QList<QByteArrayList>, later);
    QFETCH(QStringList, frames);
    QFETCH(QList<double>, profile);
    QFETCH(QByteArray, files);
    QFETCH(int, requests);

    test::SimulatedSensor &sensor = mConsole->sensor;
    // The first request is answered below, the later ones by the sensor.
    sensor.answerRawDataWith(QList<QByteArrayList>{{}} + later);
    QVERIFY(mConsole->openAndSettle());
    mConsole->requestRawData();
    QTRY_COMPARE(sensor.rawRequests(), 1);

    QByteArrayList pending;
    for (const QByteArray &chunk : chunks) {
        if (!chunk.isEmpty()) {
            pending.append(chunk);
            continue;
        }
        sensor.sendChunks(pending);
        pending.clear();
        QTRY_VERIFY(sensor.allRead());
        QVERIFY(QMetaObject::invokeMethod(mConsole->window.get(), "on_SerialPort_readyRead"));
    }
    sensor.sendChunks(pending);

    QTRY_COMPARE(sensor.rawRequests(), requests);
    QTRY_VERIFY(sensor.allRead());
    QTest::qWait(400); // and nothing after
    QCOMPARE(sensor.rawRequests(), requests);
    QCOMPARE(received(mConsole->plot()), frames);
    if (!frames.isEmpty())
        QCOMPARE(graphValues(mConsole->plot(), "labelRawData"), profile);
    QCOMPARE(frameFiles(), files);
    const QString mismatch = subpixelLinesMismatch();
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(mConsole->plot()->isVisible());
}

// Every accepted frame asks for the next, until the operator presses STOP or
// BACK in the waveform window. Its frame then still comes in, to the window
// after STOP, and after BACK not at all.
void TestRawData::loopStops_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("framesAfter");
    QTest::newRow("STOP") << "pushButton_stop" << 1;
    QTest::newRow("BACK") << "pushButton_back" << 0;
}

void TestRawData::loopStops()
{
    QFETCH(QString, button);
    QFETCH(int, framesAfter);

    test::SimulatedSensor &sensor = mConsole->sensor;
    sensor.setRawFrame(frame3);
    QVERIFY(mConsole->openAndSettle());
    mConsole->requestRawData();
    QTRY_VERIFY(received(mConsole->plot()).size() >= 3);
    // Between two frames: the request for the next one is written (if
    // perhaps not sent yet) and outstanding.
    const qsizetype frames = received(mConsole->plot()).size();

    mConsole->clickPlot(qPrintable(button));
    QTest::qWait(1500);
    QTRY_VERIFY(sensor.allRead());
    QCOMPARE(sensor.rawRequests(), frames + 1);
    QCOMPARE(received(mConsole->plot()).size(), frames + framesAfter);
    QCOMPARE(frameFiles().count("subpixel_position:"), frames + framesAfter);

    QCOMPARE(mConsole->plot()->isVisible(), button == "pushButton_stop");
    QCOMPARE(mConsole->window->isVisible(), button == "pushButton_back");
    if (button == "pushButton_back") {
        const qsizetype before = sensor.lineIndex();
        QTRY_VERIFY(mConsole->valueRequestsSince(before) >= 5);
        QVERIFY(mConsole->showsMaxminReply());
        // The values are shown again, one log line each.
        auto *log = mConsole->find<QTextEdit>("TdRec");
        log->clear();
        QTRY_VERIFY(log->document()->blockCount() > 3);

        // 原始数据 opens the waveform window again, and frames follow one
        // another as they did at its first opening.
        mConsole->requestRawData();
        QTRY_VERIFY(received(mConsole->plot()).size() >= frames + framesAfter + 3);
        QVERIFY(mConsole->plot()->isVisible());
        QVERIFY(!mConsole->window->isVisible());
    }
}

// BACK while a frame is outstanding: the frame that comes after all is no
// longer raw data. The waveform window stays closed and the main window
// keeps its timers and its replies.
void TestRawData::backEndsRawMode()
{
    test::SimulatedSensor &sensor = mConsole->sensor;
    sensor.answerRawDataWith({{frame3}, {frame3}});
    QVERIFY(mConsole->openAndSettle());
    mConsole->requestRawData();
    QTRY_COMPARE(sensor.rawRequests(), 3);

    mConsole->clickPlot("pushButton_back");
    sensor.sendChunks({frameDB});
    QTRY_VERIFY(sensor.allRead());
    QTest::qWait(500);
    QVERIFY(!mConsole->plot()->isVisible());
    QVERIFY(mConsole->window->isVisible());
    QCOMPARE(received(mConsole->plot()), QStringList({"12.345 @1024.25", "12.345 @1024.25"}));
    QCOMPARE(sensor.rawRequests(), 3);

    const qsizetype before = sensor.lineIndex();
    QTRY_VERIFY(mConsole->valueRequestsSince(before) >= 5);
    QVERIFY(mConsole->showsMaxminReply());
}

// A product file that cannot be written is reported like one that cannot be
// opened; the frame is shown all the same and the next one asked for.
void TestRawData::productFileFailures_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QByteArray>("files");

    QTest::newRow("subpixel.txt on a full disk")
        << "full" << QStringList{"亚像素文件错误！"}
        << QByteArray("subpixel_position:1024.25000\nmeasure_value:12.345\n0 100\n1 -5\n2 3000\n");
    QTest::newRow("a file where the folder belongs") << "file" << QStringList{"错误！", "亚像素文件错误！"} << QByteArray();
}

void TestRawData::productFileFailures()
{
    QFETCH(QString, obstacle);
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, files);

    if (obstacle == "full") {
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        QVERIFY(QDir().mkpath(productDir()));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), QDir(productDir()).filePath(QStringLiteral("subpixel.txt"))));
    } else {
        QFile blocking(productDir());
        QVERIFY(blocking.open(QIODevice::WriteOnly));
    }

    test::SimulatedSensor &sensor = mConsole->sensor;
    sensor.answerRawDataWith({{frame3}});
    QVERIFY(mConsole->openAndSettle());
    mConsole->requestRawData();
    QTRY_COMPARE(sensor.rawRequests(), 2);

    QStringList shown;
    for (const BoxAnswerer::Box &box : mBoxes->boxes()) {
        shown.append(box.text);
        QCOMPARE(box.title, QStringLiteral("警告！"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(!box.hasParent);
    }
    QCOMPARE(shown, boxes);
    QCOMPARE(received(mConsole->plot()), QStringList{"12.345 @1024.25"});
    QCOMPARE(frameFiles(), files);
}

OLV_PORT_TEST_MAIN(TestRawData)

#include "tst_rawdata.moc"
